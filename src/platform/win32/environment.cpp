/*
 * Windows versions of the environment helpers: a variable looked up in the process's environment
 * block, the current directory read and changed through the wide-character calls, and the clock
 * read and split into local calendar parts. Text passes through Widen and Narrow at each system
 * call, and failures come back as errno numbers.
 */
#include "platform/environment.h"

#include "platform/win32/windows_api.h"

#include <ctime>

#include "platform/win32/wide_text.h"

namespace koraie::platform {

// The process's environment block is read directly: names match without
// regard to case, as the system does, and an exact-case match still wins.
std::optional<std::string> GetEnv(std::string_view name) {
  // An entry's name ends at its first '=', so an empty name or one holding '=' can never match.
  if (name.empty() || name.find('=') != std::string_view::npos) return std::nullopt;
  const std::wstring wanted = win32::Widen(std::string(name));
  const int wantedSize = static_cast<int>(wanted.size());
  wchar_t* block = ::GetEnvironmentStringsW();
  if (!block) return std::nullopt;
  std::optional<std::wstring> exact;
  std::optional<std::wstring> folded;
  // The scan ends at the block's final empty string or at the first exact match; only the first
  // case-folded match is kept, and a later exact match still wins over it.
  for (const wchar_t* entry = block; *entry && !exact; entry += wcslen(entry) + 1) {
    // Entries such as "=C:=C:\x" keep per-drive folders; their name starts with '='.
    const wchar_t* equals = wcschr(entry + 1, L'=');
    // Only names of the wanted length are compared: looking for "Path", "PATH=x" is compared while
    // "PATHEXT=y" is skipped.
    if (!equals || equals - entry != wantedSize) continue;
    if (wcsncmp(entry, wanted.c_str(), wanted.size()) == 0) {
      exact = std::wstring(equals + 1);
    } else if (!folded &&
               ::CompareStringOrdinal(entry, wantedSize, wanted.c_str(), wantedSize, TRUE) == CSTR_EQUAL) {
      folded = std::wstring(equals + 1);
    }
  }
  ::FreeEnvironmentStringsW(block);
  if (exact) return win32::Narrow(*exact);
  if (folded) return win32::Narrow(*folded);
  return std::nullopt;
}

std::string CurrentDirectory() {
  // The first call gives the size needed with the null; the second gives the count written without
  // it, so a count not below `length` means the folder grew between the two calls.
  const DWORD length = ::GetCurrentDirectoryW(0, nullptr);
  if (length == 0) return std::string();
  std::wstring folder(length, L'\0');
  const DWORD written = ::GetCurrentDirectoryW(length, folder.data());
  if (written == 0 || written >= length) return std::string();
  folder.resize(written);
  return win32::Narrow(folder);
}

int ChangeDirectory(const std::string& path) {
  if (path.empty()) return ENOENT;
  return ::SetCurrentDirectoryW(win32::Widen(path).c_str()) ? 0 : win32::LastErrno();
}

long long NowSeconds() { return static_cast<long long>(std::time(nullptr)); }

LocalTime LocalTimeOf(long long seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  LocalTime local;
  // Seconds that do not survive the cast to time_t, or that localtime_s rejects, give the default
  // LocalTime; otherwise tm_mon 0 (January) becomes month 1 and tm_year 124 becomes 2024.
  if (static_cast<long long>(time) != seconds || ::localtime_s(&parts, &time) != 0) return local;
  local.year = parts.tm_year + 1900;
  local.month = parts.tm_mon + 1;
  local.day = parts.tm_mday;
  local.hour = parts.tm_hour;
  local.minute = parts.tm_min;
  local.second = parts.tm_sec;
  return local;
}

}  // namespace koraie::platform
