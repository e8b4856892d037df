#pragma once
// What paths, programs and batch files look like on this platform.
#include <cstddef>
#include <string_view>

namespace koraie::platform {

#ifdef _WIN32
constexpr char kPathSeparator = '\\';
// Where the library keeps its files when neither tmp nor temp is set.
constexpr const char* kDefaultWorkFolder = "C:";
constexpr const char* kProgramSuffix = ".exe";
constexpr const char* kNullDevice = "NUL";
#else
constexpr char kPathSeparator = '/';
constexpr const char* kDefaultWorkFolder = "/tmp";
constexpr const char* kProgramSuffix = "";
constexpr const char* kNullDevice = "/dev/null";
#endif

// Whether `c` separates path parts: the native separator, and on Windows
// also '/', which the system accepts as well.
constexpr bool IsPathSeparator(char c) { return c == '/' || c == kPathSeparator; }

// Position of the last separator in `path`, or npos.
inline std::size_t LastSeparator(std::string_view path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    if (IsPathSeparator(path[i - 1])) return i - 1;
  }
  return std::string_view::npos;
}

}  // namespace koraie::platform
