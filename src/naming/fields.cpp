/*
 * Builds fixed-width blank-padded text fields, swaps path separators, and forms file and program
 * paths whose first word cannot start with "-".
 */
#include "naming/fields.h"

#include <algorithm>

namespace koraie::naming {

std::string PadWithBlanks(std::string_view text, std::size_t width) {
  // Cutting before resizing means width 4 turns "abcdef" into "abcd" and "ab" into "ab  ".
  std::string field(text.substr(0, std::min(text.size(), width)));
  field.resize(width, ' ');
  return field;
}

std::string TrimTrailingBlanks(std::string_view field, std::size_t width) {
  std::string_view view = field.substr(0, std::min(field.size(), width));
  std::size_t end = view.find_last_not_of(' ');
  // An empty or all-blank field yields an empty string.
  if (end == std::string_view::npos) return std::string();
  return std::string(view.substr(0, end + 1));
}

namespace {
void Replace(std::string& path, char from, char to) {
  // Where the native separator is "/", both conversions are no-ops.
  if (from == to) return;
  std::replace(path.begin(), path.end(), from, to);
}
}  // namespace

void ToBackslashes(std::string& path) { Replace(path, '/', kPathSeparator); }

void ToForwardSlashes(std::string& path) { Replace(path, kPathSeparator, '/'); }

std::string JoinPath(const std::string& folder, const std::string& name) {
  return folder + kPathSeparator + name;
}

std::string NotAnOption(const std::string& path) {
  // With "/" as separator, "-x.stl" becomes "./-x.stl".
  if (path.empty() || path.front() != '-') return path;
  return std::string(".") + kPathSeparator + path;
}

std::string ProgramPath(const std::string& folder, const std::string& name) {
  return NotAnOption(JoinPath(folder, name + platform::kProgramSuffix));
}

}  // namespace koraie::naming
