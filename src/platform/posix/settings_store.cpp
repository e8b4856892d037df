#include "platform/settings_store.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "platform/environment.h"
#include "platform/files.h"

namespace koraie::platform {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string Join(const std::string& folder, const std::string& name) { return folder + "/" + name; }

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

bool IsComment(std::string_view trimmed) {
  return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

// The section named by a "[name]" line.
std::optional<std::string_view> SectionOf(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') return std::nullopt;
  return Trim(trimmed.substr(1, trimmed.size() - 2));
}

struct Entry {
  std::string_view name;
  std::string_view value;
};

// The value name and value of a "name=value" line.
std::optional<Entry> EntryOf(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (IsComment(trimmed)) return std::nullopt;
  const std::size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return Entry{Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1))};
}

// A value with blanks at its ends, or one that begins with a double quote,
// is stored in double quotes: the blanks around "=" are not part of a value,
// and a stored value in double quotes loses them when read.
std::string StoredForm(std::string_view value) {
  const bool quote = !value.empty() && (value != Trim(value) || value.front() == '"');
  return quote ? "\"" + std::string(value) + "\"" : std::string(value);
}

std::string_view ValueOf(std::string_view stored) {
  if (stored.size() >= 2 && stored.front() == '"' && stored.back() == '"') {
    return stored.substr(1, stored.size() - 2);
  }
  return stored;
}

bool ValidSectionName(std::string_view section) {
  return !Trim(section).empty() && section == Trim(section) && !HasLineBreak(section) &&
         section.find(']') == std::string_view::npos;
}

bool ValidEntryName(std::string_view entry) {
  const std::string_view trimmed = Trim(entry);
  return !trimmed.empty() && entry == trimmed && !HasLineBreak(entry) &&
         entry.find('=') == std::string_view::npos && entry.front() != '[' && !IsComment(entry);
}

// The store's lines; nullopt, and why in `error`, when it exists but cannot
// be read. A store that is not a regular file (a pipe, a device) cannot be
// read: it is never waited on.
std::optional<std::vector<std::string>> ReadLines(const std::string& path, int& error) {
  std::vector<std::string> lines;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(OpenReadStream(path), std::fclose);
  if (!in) {
    error = errno != 0 ? errno : EIO;
    if (NameTaken(path)) return std::nullopt;
    return lines;
  }
  std::string content;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) content.append(buffer, got);
  if (std::ferror(in.get())) {
    error = EIO;
    return std::nullopt;
  }
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Index of the line that holds `entry` in `section`, and where the section's
// last value line is (for appending); npos when absent.
struct Location {
  std::size_t section = std::string::npos;
  std::size_t entry = std::string::npos;
  std::size_t lastInSection = std::string::npos;
};

Location Find(const std::vector<std::string>& lines, std::string_view section,
              std::string_view entry) {
  Location found;
  bool inside = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (std::optional<std::string_view> name = SectionOf(lines[i])) {
      if (found.section != std::string::npos && inside) break;  // first match only
      inside = SameName(*name, section);
      if (inside) found.section = found.lastInSection = i;
      continue;
    }
    if (!inside) continue;
    if (!Trim(lines[i]).empty()) found.lastInSection = i;
    std::optional<Entry> value = EntryOf(lines[i]);
    if (value && found.entry == std::string::npos &&
        SameName(value->name, entry)) {
      found.entry = i;
    }
  }
  return found;
}

std::optional<int> ParseInt(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// How long a write waits for the store's lock: kLockTries pauses.
constexpr int kLockTries = 100;
constexpr useconds_t kLockPauseMicroseconds = 20000;

// Holds an exclusive advisory lock on the store's lock file while it lives.
// The store itself cannot carry the lock: every write replaces its file.
class StoreLock {
 public:
  explicit StoreLock(const std::string& storePath) {
    const std::string path = storePath + ".lock";
    do {
      fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) {
      error_ = errno;
      return;
    }
    // Another process holds the lock only while it rewrites the store; one
    // that holds it for longer is not waited for: the write fails instead.
    int locked = -1;
    for (int tries = 0; tries < kLockTries; ++tries) {
      locked = ::flock(fd_, LOCK_EX | LOCK_NB);
      if (locked == 0) break;
      error_ = errno;  // EWOULDBLOCK when the wait runs out
      if (error_ != EWOULDBLOCK && error_ != EINTR) break;
      ::usleep(kLockPauseMicroseconds);
    }
    if (locked != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~StoreLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  bool Held() const { return fd_ >= 0; }
  // Why the lock is not held.
  int Error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

}  // namespace

std::string SettingsStorePath(const std::string& company, const std::string& application) {
  std::string base;
  std::optional<std::string> config = GetEnv("XDG_CONFIG_HOME");
  if (config && !config->empty() && config->front() == '/') {
    base = *config;
  } else if (std::optional<std::string> home = GetEnv("HOME"); home && !home->empty()) {
    base = Join(*home, ".config");
  } else {
    return std::string();
  }
  return Join(Join(base, company), application + ".ini");
}

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {}

std::string SettingsStore::GetProfileString(std::string_view section, std::string_view entry,
                                            std::string_view defaultValue) const {
  if (path_.empty()) return std::string(defaultValue);
  int error = 0;
  std::optional<std::vector<std::string>> lines = ReadLines(path_, error);
  if (!lines) return std::string(defaultValue);
  const Location found = Find(*lines, section, entry);
  if (found.entry == std::string::npos) return std::string(defaultValue);
  return std::string(ValueOf(EntryOf((*lines)[found.entry])->value));
}

int SettingsStore::GetProfileInt(std::string_view section, std::string_view entry,
                                 int defaultValue) const {
  const std::string text = GetProfileString(section, entry);
  return ParseInt(Trim(text)).value_or(defaultValue);
}

SettingsWrite SettingsStore::WriteProfileString(std::string_view section, std::string_view entry,
                                       std::string_view value) {
  return WriteProfileStrings(section, {{std::string(entry), std::string(value)}});
}

SettingsWrite SettingsStore::WriteProfileStrings(std::string_view section, const Values& values) {
  if (path_.empty()) return {ENOENT};
  if (!ValidSectionName(section)) return {EINVAL};
  for (const auto& [entry, value] : values) {
    if (!ValidEntryName(entry) || HasLineBreak(value)) return {EINVAL};
  }
  const std::string folder = FolderOf(path_);
  if (!folder.empty()) {
    if (const int error = MakeFolderTree(folder); error != 0) return {error};
  }
  const StoreLock lock(path_);
  if (!lock.Held()) return {lock.Error()};

  int readError = 0;
  std::optional<std::vector<std::string>> lines = ReadLines(path_, readError);
  if (!lines) return {readError};
  for (const auto& [entry, value] : values) {
    const Location found = Find(*lines, section, entry);
    if (found.entry != std::string::npos) {
      const std::string storedName(EntryOf((*lines)[found.entry])->name);
      (*lines)[found.entry] = storedName + "=" + StoredForm(value);
    } else if (found.section != std::string::npos) {
      lines->insert(lines->begin() + static_cast<std::ptrdiff_t>(found.lastInSection + 1),
                    entry + "=" + StoredForm(value));
    } else {
      if (!lines->empty() && !Trim(lines->back()).empty()) lines->emplace_back();
      lines->push_back("[" + std::string(section) + "]");
      lines->push_back(entry + "=" + StoredForm(value));
    }
  }

  std::string content;
  for (const std::string& line : *lines) content += line + "\n";
  return {ReplaceFileContent(path_, content)};
}

SettingsWrite SettingsStore::WriteProfileInt(std::string_view section, std::string_view entry, int value) {
  return WriteProfileString(section, entry, std::to_string(value));
}

}  // namespace koraie::platform
