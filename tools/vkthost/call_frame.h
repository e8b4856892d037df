#pragma once
// The arguments of one export call as the host would hold them: texts in
// buffers of a fixed room, integers passed by value or by address.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vkthost {

enum class Kind {
  kText,       // text read by the library
  kTextOut,    // buffer the library fills
  kTextInOut,  // buffer with a start text that the library may replace
  kInt,        // int by value
  kIntIn,      // const int* read by the library
  kIntOut,     // int* the library writes
  kIntInOut,   // int* with a start value that the library may replace
};

// Room of a text buffer where the host documents none.
constexpr std::size_t kDefaultRoom = 1024;

struct Parameter {
  const char* name;
  Kind kind;
  std::size_t room = kDefaultRoom;  // text buffers only
};

// Whether the parameter takes a value from the command line.
bool TakesArgument(Kind kind);
// Whether its value is printed after the call.
bool IsPrinted(Kind kind);
// "text", "out-text", "inout-text[9]", "int", ...
std::string FormOf(const Parameter& parameter);

// Escapes a text for one "name=value" line: backslash, control characters
// and bytes above 127 are written as \\, \n, \r, \t or \xHH.
std::string Escape(const std::string& text);

class CallFrame {
 public:
  explicit CallFrame(const std::vector<Parameter>& parameters);

  // Fills the parameters that take arguments, in order; an error text when an
  // argument does not fit its parameter.
  std::optional<std::string> Load(const std::vector<std::string>& arguments);

  char* Text(std::size_t index);
  int Int(std::size_t index) const;
  int* IntPtr(std::size_t index);

  // "name=value" lines of the printed parameters, in order.
  std::string Report() const;
  // Names of text buffers written past their room.
  std::vector<std::string> Overruns() const;

 private:
  struct Slot {
    std::vector<char> buffer;  // room, then a guard area
    int number = 0;
  };
  const std::vector<Parameter>& parameters_;
  std::vector<Slot> slots_;
};

}  // namespace vkthost
