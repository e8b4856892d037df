/*
 * Converts bytes read as Latin-1 into a JSON string and prints JSON values as one compact line.
 */
#include "ui/json.h"

namespace koraie::ui {

Json JsonText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text.push_back(c);
    } else {  // Latin-1 to UTF-8
      // For example, byte 0xE9 becomes 0xC3 0xA9.
      text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return Json(std::move(text));
}

std::string JsonLine(const Json& value) { return value.dump(); }

}  // namespace koraie::ui
