/*
 * Reads JSON by recursive descent into JsonValue trees, and turns transcript files of one JSON
 * text per line into event lists. Parser walks the text with one position, pos_: Value dispatches
 * on the first character after whitespace and recurses for nested members, and Document insists
 * that only whitespace follows. Every error throws std::runtime_error with the reason, position
 * and whole text.
 */
#include "support/json_value.h"

#include <cstdlib>
#include <stdexcept>

#include "support/test_support.h"

namespace koraie::test {

namespace {

class Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}

  JsonValue Document() {
    JsonValue value = Value();
    Skip();
    if (pos_ != text_.size()) Fail("trailing characters");
    return value;
  }

 private:
  [[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error("bad JSON (" + why + ") at " + std::to_string(pos_) + ": " + text_);
  }
  void Skip() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' ||
                                   text_[pos_] == '\r' || text_[pos_] == '\t'))
      ++pos_;
  }
  // Skips whitespace first, so callers need not; on a mismatch pos_ stays just after that
  // whitespace.
  bool Take(char c) {
    Skip();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  void Expect(char c) {
    if (!Take(c)) Fail(std::string("expected ") + c);
  }
  // Unlike Take it skips no whitespace, as Value already has; it matches a prefix only, so "trueX"
  // takes "true" and leaves X to fail later.
  bool Word(const char* word) {
    std::string w(word);
    if (text_.compare(pos_, w.size(), w) == 0) {
      pos_ += w.size();
      return true;
    }
    return false;
  }

  void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }

  std::string String() {
    Expect('"');
    std::string out;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      char c = text_[pos_++];
      if (static_cast<unsigned char>(c) < 0x20) Fail("control character in string");
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      if (pos_ >= text_.size()) Fail("cut escape");
      char e = text_[pos_++];
      switch (e) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '/': out.push_back('/'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'u': {
          if (pos_ + 4 > text_.size()) Fail("cut \\u");
          AppendUtf8(out, static_cast<unsigned>(std::strtoul(text_.substr(pos_, 4).c_str(), nullptr, 16)));
          pos_ += 4;
          break;
        }
        default: Fail("unknown escape");
      }
    }
    Expect('"');
    return out;
  }

  JsonValue Value() {
    Skip();
    JsonValue value;
    if (pos_ >= text_.size()) Fail("missing value");
    char c = text_[pos_];
    if (c == '{') {
      ++pos_;
      value.type = JsonValue::Object;
      // An empty object returns at once, before the loop that needs at least one member; the array
      // branch does the same.
      if (Take('}')) return value;
      do {
        Skip();
        std::string key = String();
        Expect(':');
        value.object[key] = Value();
      } while (Take(','));
      Expect('}');
    } else if (c == '[') {
      ++pos_;
      value.type = JsonValue::Array;
      if (Take(']')) return value;
      do {
        value.array.push_back(Value());
      } while (Take(','));
      Expect(']');
    } else if (c == '"') {
      value.type = JsonValue::String;
      value.string = String();
    } else if (Word("true")) {
      value.type = JsonValue::Bool;
      value.boolean = true;
    } else if (Word("false")) {
      value.type = JsonValue::Bool;
    } else if (Word("null")) {
      value.type = JsonValue::Null;
    } else {
      char* end = nullptr;
      // strtod takes as many characters from pos_ as form a number; end at the start means none
      // was found, otherwise pos_ moves to end.
      value.number = std::strtod(text_.c_str() + pos_, &end);
      if (end == text_.c_str() + pos_) Fail("unknown value");
      pos_ = static_cast<std::size_t>(end - text_.c_str());
      value.type = JsonValue::Number;
    }
    return value;
  }

  const std::string& text_;
  std::size_t pos_ = 0;
};

}  // namespace

// Throws std::out_of_range for a missing key instead of adding one, since the object is const
// here.
const JsonValue& JsonValue::operator[](const std::string& key) const {
  auto found = object.find(key);
  if (found == object.end()) throw std::out_of_range("no member " + key);
  return found->second;
}

JsonValue ParseJson(const std::string& text) { return Parser(text).Document(); }

std::vector<JsonValue> ReadTranscript(const std::string& path) {
  std::vector<JsonValue> events;
  // Each line from ReadLines is parsed on its own, so an empty one throws as a missing value.
  for (const std::string& line : ReadLines(path)) events.push_back(ParseJson(line));
  return events;
}

const JsonValue& ControlIn(const JsonValue& event, int id) {
  for (const JsonValue& control : event["controls"].array) {
    // Ids are compared after Int truncates the number; the first match wins, and an event without
    // "controls" throws from operator[].
    if (control["id"].Int() == id) return control;
  }
  throw std::out_of_range("no control " + std::to_string(id));
}

std::string LibraryBytes(const std::string& transcriptText) {
  std::string bytes;
  for (std::size_t i = 0; i < transcriptText.size(); ++i) {
    const auto lead = static_cast<unsigned char>(transcriptText[i]);
    // Only two-byte UTF-8 sequences are folded into one byte, e.g. C3 A9 gives
    // ((0xC3&0x1F)<<6)|(0xA9&0x3F) = 0xE9; any other byte, and a lead byte at the very end, is
    // copied as is.
    if ((lead & 0xE0) == 0xC0 && i + 1 < transcriptText.size()) {
      const auto next = static_cast<unsigned char>(transcriptText[++i]);
      bytes.push_back(static_cast<char>(((lead & 0x1F) << 6) | (next & 0x3F)));
    } else {
      bytes.push_back(static_cast<char>(lead));
    }
  }
  return bytes;
}

}  // namespace koraie::test
