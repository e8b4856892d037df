/*
 * Reads the process environment, the working folder and the clock for the rest of the library, and
 * calls the C library directly each time.
 */
#include "platform/environment.h"

#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

extern char** environ;

namespace koraie::platform {

std::optional<std::string> GetEnv(std::string_view name) {
  if (name.empty() || name.find('=') != std::string_view::npos) return std::nullopt;
  const char* folded = nullptr;
  for (char** entry = environ; entry && *entry; ++entry) {
    const char* text = *entry;
    const char* eq = std::strchr(text, '=');
    // Only entries whose name part has exactly the asked length are compared, so "PATH" never
    // matches an entry named "PATHEXT".
    if (!eq || static_cast<size_t>(eq - text) != name.size()) continue;
    if (std::strncmp(text, name.data(), name.size()) == 0) return std::string(eq + 1);
    // An exact-case match returns at once; otherwise the first entry that matches when case is
    // ignored is returned after the scan.
    if (!folded && strncasecmp(text, name.data(), name.size()) == 0) folded = eq + 1;
  }
  if (folded) return std::string(folded);
  return std::nullopt;
}

std::string CurrentDirectory() {
  std::vector<char> buffer(4096);
  // The buffer doubles from 4096 bytes over six tries, up to 131072 bytes; any getcwd failure
  // other than ERANGE gives an empty string.
  for (int attempt = 0; attempt < 6; ++attempt) {
    if (::getcwd(buffer.data(), buffer.size())) return std::string(buffer.data());
    if (errno != ERANGE) return std::string();
    buffer.resize(buffer.size() * 2);
  }
  return std::string();
}

int ChangeDirectory(const std::string& path) {
  if (path.empty()) return ENOENT;
  return ::chdir(path.c_str()) == 0 ? 0 : errno;
}

long long NowSeconds() { return static_cast<long long>(std::time(nullptr)); }

LocalTime LocalTimeOf(long long seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  LocalTime local;
  // A value that does not fit time_t, or that localtime_r rejects, leaves the LocalTime as
  // default-constructed.
  if (static_cast<long long>(time) != seconds || !::localtime_r(&time, &parts)) return local;
  local.year = parts.tm_year + 1900;
  local.month = parts.tm_mon + 1;
  local.day = parts.tm_mday;
  local.hour = parts.tm_hour;
  local.minute = parts.tm_min;
  local.second = parts.tm_sec;
  return local;
}

}  // namespace koraie::platform
