#pragma once
// Just enough JSON writing for the transcript.
#include <string>
#include <string_view>

namespace koraie::ui {

// The bytes read as Latin-1, as a quoted JSON string (always valid UTF-8).
std::string JsonString(std::string_view bytes);

// Builds one JSON object, member by member.
class JsonObject {
 public:
  JsonObject& Raw(std::string_view name, std::string_view json);
  JsonObject& Text(std::string_view name, std::string_view bytes);
  JsonObject& Number(std::string_view name, long long value);
  JsonObject& Bool(std::string_view name, bool value);
  std::string Close() const { return body_ + "}"; }

 private:
  std::string body_ = "{";
};

}  // namespace koraie::ui
