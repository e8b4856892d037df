/*
 * Parses one answers line into an AnswerLine. The verb word picks a VerbShape from a fixed table.
 * The shape says whether an id and then a second number follow the verb, and whether a value is
 * forbidden, optional or required. Those parts are read in that order, one blank apart. A value
 * starting with a double quote goes through DecodeQuoted; any other value is kept verbatim, blanks
 * included.
 */
#include "ui/backends/answer_line.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace koraie::ui {

namespace {

struct VerbShape {
  Verb verb;
  bool takesId;
  bool takesNumber;
  enum { kNoValue, kOptionalValue, kValue } value;
};

const std::map<std::string, VerbShape>& Verbs() {
  static const std::map<std::string, VerbShape> verbs = {
      {"form", {Verb::Form, true, false, VerbShape::kNoValue}},
      {"set", {Verb::Set, true, false, VerbShape::kOptionalValue}},
      {"click", {Verb::Click, true, false, VerbShape::kNoValue}},
      {"select", {Verb::Select, true, true, VerbShape::kNoValue}},
      {"dblclick", {Verb::DoubleClick, true, false, VerbShape::kOptionalValue}},
      {"header", {Verb::Header, true, true, VerbShape::kNoValue}},
      {"navigate", {Verb::Navigate, true, false, VerbShape::kValue}},
      {"accept", {Verb::Accept, true, false, VerbShape::kNoValue}},
      {"cancel", {Verb::Cancel, false, false, VerbShape::kNoValue}},
      {"answer", {Verb::Answer, false, false, VerbShape::kValue}},
      {"file", {Verb::File, false, false, VerbShape::kValue}},
  };
  return verbs;
}

// Reads a non-negative decimal word at `pos`, moving past it.
bool ReadNumber(const std::string& line, std::size_t& pos, int& number) {
  std::size_t start = pos;
  long long value = 0;
  while (pos < line.size() && std::isdigit(static_cast<unsigned char>(line[pos]))) {
    value = value * 10 + (line[pos] - '0');
    // Checked after each digit, so a word above INT_MAX fails before the long long could overflow.
    if (value > 2147483647LL) return false;
    ++pos;
  }
  if (pos == start) return false;
  // The number must end at a blank or at the end of the line, so "12x" is rejected rather than
  // read as 12.
  if (pos < line.size() && line[pos] != ' ') return false;
  number = static_cast<int>(value);
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool DecodeQuoted(const std::string& quoted, std::string& text) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return false;
  const std::string inner = quoted.substr(1, quoted.size() - 2);
  text.clear();
  for (std::size_t i = 0; i < inner.size(); ++i) {
    char c = inner[i];
    // An unescaped quote inside means the quoted text ended before the line did; for example "a"b"
    // fails.
    if (c == '"') return false;
    if (c != '\\') {
      text.push_back(c);
      continue;
    }
    // A backslash as the last inner character has nothing to escape, so "abc\" fails.
    if (++i >= inner.size()) return false;
    switch (inner[i]) {
      case '\\': text.push_back('\\'); break;
      case '"': text.push_back('"'); break;
      case 'n': text.push_back('\n'); break;
      case 'r': text.push_back('\r'); break;
      case 't': text.push_back('\t'); break;
      case 'x': {
        // Two more characters must follow the x; for example \x41 pushes 4*16+1 = 65.
        if (i + 2 >= inner.size()) return false;
        int high = HexDigit(inner[i + 1]);
        int low = HexDigit(inner[i + 2]);
        if (high < 0 || low < 0) return false;
        text.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

std::optional<AnswerLine> ParseAnswerLine(const std::string& rawLine, std::string& error) {
  std::string line = rawLine;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::size_t pos = line.find(' ');
  const std::string word = line.substr(0, pos);
  auto found = Verbs().find(word);
  if (found == Verbs().end()) {
    error = "unknown action '" + word + "'";
    return std::nullopt;
  }
  const VerbShape& shape = found->second;
  AnswerLine answer;
  answer.verb = shape.verb;
  pos = (pos == std::string::npos) ? line.size() : pos + 1;
  if (shape.takesId && !ReadNumber(line, pos, answer.id)) {
    error = "'" + word + "' needs a control id";
    return std::nullopt;
  }
  // The ++pos steps over the blank where ReadNumber stopped, and the pos < size check makes
  // "select 3" with no index fail.
  if (shape.takesNumber && !(pos < line.size() && ReadNumber(line, ++pos, answer.number))) {
    error = "'" + word + "' needs a number after the id";
    return std::nullopt;
  }
  // VALUE is the rest of the line after one blank; without that blank there
  // is no value at all.
  std::optional<std::string> rest;
  // For verbs with an id, pos sits at the blank after the last number, so the value starts one
  // past it. For example "set 5 abc" gives "abc", "set 5 " gives an empty value and "set 5" gives
  // none.
  if (shape.takesId) {
    if (pos < line.size()) rest = line.substr(pos + 1);
  } else if (pos <= line.size() && word.size() < line.size()) {
    rest = line.substr(pos);
  }
  if (shape.value == VerbShape::kNoValue) {
    if (rest && rest->find_first_not_of(' ') != std::string::npos) {
      error = "'" + word + "' takes no value";
      return std::nullopt;
    }
    return answer;
  }
  if (!rest) {
    if (shape.value == VerbShape::kValue) {
      error = "'" + word + "' needs a value";
      return std::nullopt;
    }
    // A bare set gets an empty value, which differs from no value; dblclick without a value leaves
    // it unset.
    if (shape.verb == Verb::Set) answer.value = std::string();
    return answer;
  }
  if (!rest->empty() && rest->front() == '"') {
    std::string decoded;
    if (!DecodeQuoted(*rest, decoded)) {
      error = "badly quoted value " + *rest;
      return std::nullopt;
    }
    answer.value = decoded;
  } else {
    answer.value = *rest;
  }
  return answer;
}

}  // namespace koraie::ui
