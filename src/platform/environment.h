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

struct LocalTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;   // 0 to 23
  int minute = 0;
  int second = 0;
};
// `seconds` since the epoch in the local time zone; the epoch itself when
// the time cannot be converted.
LocalTime LocalTimeOf(long long seconds);

}  // namespace koraie::platform
