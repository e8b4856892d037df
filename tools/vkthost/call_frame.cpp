/*
 * Holds the arguments of one call into a library, with one slot per declared parameter: a text
 * buffer or an integer that the call can use in place. Calls go in this order: construct from the
 * parameter list, Load the command-line arguments, and take pointers with Text and IntPtr or
 * values with Int for the call. After the call, Report reads the results back and Overruns checks
 * the buffers. Every text buffer is followed by guard bytes, so a write past the room shows up
 * after the call.
 */
#include "call_frame.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vkthost {

namespace {

// Bytes after every text buffer that the library must leave alone.
constexpr std::size_t kGuardSize = 64;
// Fill value of the guard bytes; any other value found there after the call counts as an overrun.
constexpr char kGuardByte = '\x5a';

bool IsText(Kind kind) {
  return kind == Kind::kText || kind == Kind::kTextOut || kind == Kind::kTextInOut;
}

// Stricter than strtol alone: the first character must be a digit or a sign, so " 5" and "" are
// refused. The whole text must be used, and the value must fit in an int.
std::optional<int> ParseInt(const std::string& text) {
  if (text.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX ||
      !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '+')) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace

// Output-only kinds take no argument; every other kind consumes one, in parameter order.
bool TakesArgument(Kind kind) { return kind != Kind::kTextOut && kind != Kind::kIntOut; }

// Only the kinds the call can write are printed by Report.
bool IsPrinted(Kind kind) {
  return kind == Kind::kTextOut || kind == Kind::kTextInOut || kind == Kind::kIntOut ||
         kind == Kind::kIntInOut;
}

std::string FormOf(const Parameter& parameter) {
  switch (parameter.kind) {
    case Kind::kText:
      return "text";
    case Kind::kTextOut:
      return "out-text[" + std::to_string(parameter.room) + "]";
    case Kind::kTextInOut:
      return "inout-text[" + std::to_string(parameter.room) + "]";
    case Kind::kInt:
      return "int";
    case Kind::kIntIn:
      return "in-int*";
    case Kind::kIntOut:
      return "out-int*";
    case Kind::kIntInOut:
      return "inout-int*";
  }
  return "?";
}

// Backslash, newline, carriage return and tab get two-character escapes. Other bytes below 0x20 or
// from 0x7f up become a four-character hex escape, so byte 0x7f prints as \x7f.
std::string Escape(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        out += "\\\\";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\t':
        out += "\\t";
        continue;
      default:
        break;
    }
    if (byte < 0x20 || byte >= 0x7f) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", byte);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

CallFrame::CallFrame(const std::vector<Parameter>& parameters)
    : parameters_(parameters), slots_(parameters.size()) {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (!IsText(parameters[i].kind)) continue;
    std::vector<char>& buffer = slots_[i].buffer;
    // room bytes of zeros followed by kGuardSize guard bytes, so an output text starts empty.
    buffer.assign(parameters[i].room + kGuardSize, kGuardByte);
    std::fill(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(parameters[i].room),
              '\0');
  }
}

std::optional<std::string> CallFrame::Load(const std::vector<std::string>& arguments) {
  std::size_t next = 0;
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    const Parameter& parameter = parameters_[i];
    if (!TakesArgument(parameter.kind)) continue;
    if (next == arguments.size()) return std::string("too few arguments");
    const std::string& argument = arguments[next++];
    if (IsText(parameter.kind)) {
      std::vector<char>& buffer = slots_[i].buffer;
      // A read-only text too long for its room gets a new buffer of exactly its length plus
      // terminator and guard, so its pointer changes: take Text pointers only after Load. Other
      // text kinds need one byte for the terminator, so with room 8 an 8-character argument is
      // refused.
      if (parameter.kind == Kind::kText && argument.size() >= parameter.room) {
        // A text the library only reads gets the room it needs.
        buffer.assign(argument.size() + 1 + kGuardSize, kGuardByte);
        buffer[argument.size()] = '\0';
      } else if (argument.size() >= parameter.room) {
        return std::string(parameter.name) + " does not fit in " + std::to_string(parameter.room) +
               " bytes";
      }
      // The argument is copied without a terminator. The zero after it comes from the initial fill
      // or, for a regrown buffer, from the explicit terminator set above.
      std::copy(argument.begin(), argument.end(), buffer.begin());
    } else {
      const std::optional<int> value = ParseInt(argument);
      // Load stops at the first bad argument; slots filled before it keep their new values.
      if (!value) return std::string(parameter.name) + " is not an integer: \"" + argument + "\"";
      slots_[i].number = *value;
    }
  }
  // The number of arguments must match the number of parameters that take one.
  if (next != arguments.size()) return std::string("too many arguments");
  return std::nullopt;
}

char* CallFrame::Text(std::size_t index) { return slots_[index].buffer.data(); }

int CallFrame::Int(std::size_t index) const { return slots_[index].number; }

int* CallFrame::IntPtr(std::size_t index) { return &slots_[index].number; }

std::string CallFrame::Report() const {
  std::string lines;
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    const Parameter& parameter = parameters_[i];
    if (!IsPrinted(parameter.kind)) continue;
    std::string value;
    if (IsText(parameter.kind)) {
      const std::vector<char>& buffer = slots_[i].buffer;
      // The printed text ends at the first zero within room; if there is none, all room bytes are
      // shown.
      const auto end = buffer.begin() + static_cast<std::ptrdiff_t>(parameter.room);
      value = Escape(std::string(buffer.begin(), std::find(buffer.begin(), end, '\0')));
    } else {
      value = std::to_string(slots_[i].number);
    }
    lines += std::string(parameter.name) + "=" + value + "\n";
  }
  return lines;
}

std::vector<std::string> CallFrame::Overruns() const {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (!IsText(parameters_[i].kind)) continue;
    const std::vector<char>& buffer = slots_[i].buffer;
    // The guard is always the last kGuardSize bytes, which also holds for a buffer that Load
    // regrew.
    const auto guard = buffer.end() - static_cast<std::ptrdiff_t>(kGuardSize);
    if (std::any_of(guard, buffer.end(), [](char c) { return c != kGuardByte; })) {
      names.push_back(parameters_[i].name);
    }
  }
  return names;
}

}  // namespace vkthost
