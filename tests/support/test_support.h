#pragma once
// Helpers shared by the test programs.
#include <map>
#include <optional>
#include <string>
#include <vector>

// Ends a test on Windows, which lacks what it checks (signals, pipes and
// links in the file system, file modes, /bin/sh); `reason` says which.
#ifdef _WIN32
#define KORAIE_SKIP_ON_WINDOWS(reason) GTEST_SKIP() << "POSIX only: " << (reason)
#else
#define KORAIE_SKIP_ON_WINDOWS(reason) static_cast<void>(0)
#endif

namespace koraie::test {

#ifdef _WIN32
constexpr char kNativeSeparator = '\\';
#else
constexpr char kNativeSeparator = '/';
#endif

// `path` with every "/" made the native separator.
std::string Native(std::string path);
// `path` with every native separator made "/", as paths are handed back to
// the host.
std::string Forward(std::string path);

// A fresh folder under the system's temporary folder, removed with
// everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  // `name` inside the folder, joined by the native separator as the library
  // joins paths.
  std::string File(const std::string& name) const { return path_ + kNativeSeparator + name; }

 private:
  std::string path_;
};

// Sets or removes environment variables and restores them at the end.
class EnvGuard {
 public:
  EnvGuard() = default;
  ~EnvGuard();
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;
  void Set(const std::string& name, const std::string& value);
  void Unset(const std::string& name);

 private:
  void Remember(const std::string& name);
  std::map<std::string, std::optional<std::string>> saved_;
};

// Brings back the process's current directory at the end.
class CurrentDirectoryGuard {
 public:
  CurrentDirectoryGuard();
  ~CurrentDirectoryGuard();
  CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
  CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;

 private:
  std::string saved_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);
std::vector<std::string> ReadLines(const std::string& path);

// POSIX file system objects for the tests that need them; false (or 0) on
// Windows, where such tests are skipped first.
bool MakeFifo(const std::string& path);
bool MakeSymlink(const std::string& target, const std::string& link);
bool SetMode(const std::string& path, unsigned mode);
// The permission bits of `path` itself (a link is not followed).
unsigned ModeOf(const std::string& path);

// Holds the lock of the settings store at `storePath` (its folder made when
// missing) through an open of its own, as another process holds it, until
// Release() or the end of its life. Not held on Windows, whose store has no
// such lock.
class HeldStoreLock {
 public:
  explicit HeldStoreLock(const std::string& storePath);
  ~HeldStoreLock() { Release(); }
  HeldStoreLock(const HeldStoreLock&) = delete;
  HeldStoreLock& operator=(const HeldStoreLock&) = delete;
  bool Held() const { return fd_ >= 0; }
  void Release();

 private:
  int fd_ = -1;
};

// Seconds since the epoch of a time given in UTC.
long long UtcSeconds(int year, int month, int day, int hour, int minute);
// Sets the time `path` was last modified; false when it cannot be set.
bool SetModifiedTime(const std::string& path, long long seconds);

// A path that exists but is neither a file nor a folder: a new fifo in
// `folder` on POSIX (reading it without a writer would never end), the NUL
// device on Windows.
std::string MakeSpecialFile(const TempFolder& folder);

// The folder holding the stand-in translators' host tree (bin/, vkt/).
std::string HostTree();

// Makes `tree` a host tree like HostTree()'s, with bin/ linking to the
// stand-ins (copies of them on Windows), except that `program` is a shell
// script with `script` as its body (POSIX only), or is missing when `script`
// is empty.
void MakeHostTreeWith(const std::string& tree, const std::string& program,
                      const std::string& script);

}  // namespace koraie::test
