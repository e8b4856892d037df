#include "ui/json.h"

#include <cstdio>

namespace koraie::ui {

std::string JsonString(std::string_view bytes) {
  std::string out = "\"";
  out.reserve(bytes.size() + 2);
  for (char c : bytes) {
    unsigned char byte = static_cast<unsigned char>(c);
    switch (byte) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", byte);
          out += escape;
        } else if (byte < 0x80) {
          out.push_back(c);
        } else {  // Latin-1 to UTF-8
          out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
          out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
  }
  out.push_back('"');
  return out;
}

JsonObject& JsonObject::Raw(std::string_view name, std::string_view json) {
  if (body_.size() > 1) body_.push_back(',');
  body_ += JsonString(name);
  body_.push_back(':');
  body_ += json;
  return *this;
}

JsonObject& JsonObject::Text(std::string_view name, std::string_view bytes) {
  return Raw(name, JsonString(bytes));
}

JsonObject& JsonObject::Number(std::string_view name, long long value) {
  return Raw(name, std::to_string(value));
}

JsonObject& JsonObject::Bool(std::string_view name, bool value) {
  return Raw(name, value ? "true" : "false");
}

}  // namespace koraie::ui
