#pragma once
// A small JSON reader for checking transcripts in tests.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace koraie::test {

struct JsonValue {
  enum Type { Null, Bool, Number, String, Array, Object } type = Null;
  bool boolean = false;
  double number = 0;
  std::string string;
  std::vector<JsonValue> array;
  std::map<std::string, JsonValue> object;

  bool Has(const std::string& key) const { return object.count(key) != 0; }
  const JsonValue& operator[](const std::string& key) const;
  const JsonValue& operator[](std::size_t index) const { return array.at(index); }
  int Int() const { return static_cast<int>(number); }
};

// Parses one JSON text; throws std::runtime_error when it is not valid.
JsonValue ParseJson(const std::string& text);

// The events of a transcript file, one per line.
std::vector<JsonValue> ReadTranscript(const std::string& path);

// A transcript text back as the library's bytes: transcripts carry each byte
// as the Latin-1 character of its value, written in UTF-8.
std::string LibraryBytes(const std::string& transcriptText);

// The control with `id` in an open/close event's "controls".
const JsonValue& ControlIn(const JsonValue& event, int id);

}  // namespace koraie::test
