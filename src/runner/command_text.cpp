/*
 * Builds a translator command line by appending to text_, one blank before each word, after the
 * program word the constructor sets. Values pass through Check, which records in problem_ only the
 * first value holding a double quote or NUL. Appending goes on regardless, so a caller must test
 * Problem() before running Text().
 */
#include "runner/command_text.h"

#include "naming/fields.h"

namespace koraie::runner {

namespace {

constexpr char kQuote = '"';
constexpr char kBlank = ' ';

bool HoldsBlank(std::string_view text) { return text.find(kBlank) != std::string_view::npos; }

}  // namespace

CommandText::CommandText(const std::string& folder, std::string_view program) {
  Check(folder, "the translator folder");
  std::string word = naming::ProgramPath(folder, std::string(program));
  // Only the folder is tested for a blank, and the quotes wrap folder and program together as one
  // word.
  text_ = HoldsBlank(folder) ? kQuote + word + kQuote : word;
}

CommandText& CommandText::Word(std::string_view word) {
  text_ += kBlank;
  text_ += word;
  return *this;
}

CommandText& CommandText::Quoted(std::string_view key, std::string_view value,
                                 std::string_view what) {
  Check(value, what);
  text_ += kBlank;
  text_ += key;
  text_ += '=';
  text_ += kQuote;
  text_ += value;
  text_ += kQuote;
  return *this;
}

CommandText& CommandText::Unquoted(std::string_view key, std::string_view value,
                                   std::string_view what) {
  // Delegating lets Quoted run Check, so the value is checked exactly once either way.
  if (HoldsBlank(value)) return Quoted(key, value, what);
  Check(value, what);
  text_ += kBlank;
  text_ += key;
  text_ += '=';
  text_ += value;
  return *this;
}

CommandText& CommandText::Bare(std::string_view value, std::string_view what) {
  Check(value, what);
  text_ += kBlank;
  if (HoldsBlank(value)) {
    text_ += kQuote;
    text_ += value;
    text_ += kQuote;
  } else {
    text_ += value;
  }
  return *this;
}

void CommandText::Check(std::string_view value, std::string_view what) {
  // The first reason stays; later values cannot overwrite it.
  if (!problem_.empty()) return;
  if (value.find(kQuote) != std::string_view::npos) {
    problem_ = std::string(what) + " holds a double quote";
  } else if (value.find('\0') != std::string_view::npos) {
    problem_ = std::string(what) + " holds a NUL character";
  }
}

}  // namespace koraie::runner
