#pragma once
// Building a translator command line in its documented form, value by value,
// while noting the first value that the form cannot carry.
//
// A value written inside double quotes must not hold a double quote itself:
// it would end the quoted stretch early and could turn the rest of the value
// into words of its own while the quotes stay balanced. Such a command is
// refused before anything runs (Problem() names the value).
#include <string>
#include <string_view>

namespace koraie::runner {

class CommandText {
 public:
  // The program word: `folder`, the path separator and `program`. A folder
  // that holds a blank is written in double quotes with the program, so
  // that the program word stays one word.
  CommandText(const std::string& folder, std::string_view program);

  // " " + `word`, for the fixed words of a form (switches, t=bta, sn=3).
  CommandText& Word(std::string_view word);
  // " key=\"value\"". `what` names the value for the refusal ("the part name").
  CommandText& Quoted(std::string_view key, std::string_view value, std::string_view what);
  // " key=value", the value in double quotes only when it holds a blank (a
  // path the documented form passes without quotes).
  CommandText& Unquoted(std::string_view key, std::string_view value, std::string_view what);

  // " value" for a path the documented form passes bare, in double quotes
  // only when it holds a blank.
  CommandText& Bare(std::string_view value, std::string_view what);

  const std::string& Text() const { return text_; }
  // Empty when every value fits; else why the command must not run, such as
  // "the part name holds a double quote".
  const std::string& Problem() const { return problem_; }

 private:
  void Check(std::string_view value, std::string_view what);

  std::string text_;
  std::string problem_;
};

}  // namespace koraie::runner
