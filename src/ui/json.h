#pragma once
// JSON for the transcript and the stand-ins' argument records, written with
// nlohmann/json; an object's members keep the order they were added in.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace koraie::ui {

using Json = nlohmann::ordered_json;

// The bytes read as Latin-1, as a JSON string (its text always valid UTF-8).
Json JsonText(std::string_view bytes);

// `value` as compact JSON on one line.
std::string JsonLine(const Json& value);

}  // namespace koraie::ui
