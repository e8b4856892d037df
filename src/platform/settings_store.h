#pragma once
// The per-user settings store: profile values by section and value name,
// kept under the company key: an INI file on POSIX, the registry on Windows.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace koraie::platform {

// What a write of the store came to: error 0 when it was written, else the
// error number (as ErrorText reads it) of why nothing was written.
struct SettingsWrite {
  int error = 0;
  explicit operator bool() const { return error == 0; }
};

// $XDG_CONFIG_HOME/<company>/<application>.ini, with ~/.config where
// XDG_CONFIG_HOME is unset, empty or relative; empty when there is no home
// folder either. On Windows the key Software\<company>\<application> under
// HKEY_CURRENT_USER, each section a key below it (integers as DWORD values).
std::string SettingsStorePath(const std::string& company, const std::string& application);

// One store file. Section and value names match without regard to case;
// values come back as written (one with blanks at its ends is kept in double
// quotes, which reading removes). Every write replaces the whole file
// at once (written aside and renamed), creating its folder when needed, and
// holds an advisory lock on "<store>.lock" from reading the file to replacing
// it, so that writers in other processes never lose each other's values. A
// lock that another process keeps for long is waited for only about two
// seconds; the write then fails and the store keeps what it held. A store
// that is a link stays one (the file it leads to is replaced, keeping its
// permissions); one that is not a regular file (a pipe, a device) is never
// waited on: it reads as unreadable.
class SettingsStore {
 public:
  // The store file at `path`; an empty path stores nothing.
  explicit SettingsStore(std::string path);

  const std::string& path() const { return path_; }

  // The stored text, or `defaultValue` when there is none.
  std::string GetProfileString(std::string_view section, std::string_view entry,
                               std::string_view defaultValue = {}) const;
  // The stored integer, or `defaultValue` when there is none or the stored
  // text is not a whole number in the range of int.
  int GetProfileInt(std::string_view section, std::string_view entry, int defaultValue) const;

  // False, with its error number, when nothing was written: no store path, a
  // name or value that the file cannot hold (line breaks, "]" in a section
  // name, "=" in a value name, a value name that would read as a section or
  // a comment), an existing store that cannot be read, a lock held elsewhere
  // for long, or a failed write.
  SettingsWrite WriteProfileString(std::string_view section, std::string_view entry,
                                   std::string_view value);
  SettingsWrite WriteProfileInt(std::string_view section, std::string_view entry, int value);

  using Values = std::vector<std::pair<std::string, std::string>>;
  // Several values of one section, value name and text, in one replace of
  // the file; nothing is written when one of them cannot be held.
  SettingsWrite WriteProfileStrings(std::string_view section, const Values& values);

 private:
  std::string path_;
};

}  // namespace koraie::platform
