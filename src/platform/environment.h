#pragma once
// Process environment and current directory.
#include <optional>
#include <string>
#include <string_view>

namespace koraie::platform {

// Value of an environment variable. Names are matched without regard to
// case; an exact-case match wins over the others.
std::optional<std::string> GetEnv(std::string_view name);

// The process's current directory, or an empty text when it cannot be read.
std::string CurrentDirectory();

// Makes `path` the process's current directory; 0 or the system error number.
int ChangeDirectory(const std::string& path);

// Seconds since 1970-01-01 00:00 UTC.
long long NowSeconds();

}  // namespace koraie::platform
