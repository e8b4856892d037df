#pragma once
// Blank-padded fields and path separators.
#include <string>
#include <string_view>

#include "platform/paths.h"

namespace koraie::naming {

// Separator between path parts on this platform.
constexpr char kPathSeparator = platform::kPathSeparator;

// The text as a field of `width` characters: cut at the width, blanks after.
std::string PadWithBlanks(std::string_view text, std::size_t width);

// The first `width` characters of the field up to its last non-blank one.
std::string TrimTrailingBlanks(std::string_view field, std::size_t width);

// Turns "/" into the native separator (nothing changes where "/" is native).
void ToBackslashes(std::string& path);

// Turns the native separator into "/" (nothing changes where "/" is native).
void ToForwardSlashes(std::string& path);

// folder + separator + name, as the library names files in a folder: the
// folder is used exactly as given.
std::string JoinPath(const std::string& folder, const std::string& name);

// `path` as a word that no program takes for an option: a relative path
// that begins with "-" gets "." and a separator before it.
std::string NotAnOption(const std::string& path);

// The program `name` in `folder`, with the platform's suffix for programs
// (".exe" on Windows); a folder that begins with "-" is made NotAnOption.
std::string ProgramPath(const std::string& folder, const std::string& name);

}  // namespace koraie::naming
