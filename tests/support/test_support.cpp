/*
 * Implements the helpers shared by the tests: separator conversion, guards that remove a temporary
 * folder and restore environment variables and the current directory, and whole-file reads and
 * writes. POSIX file system calls (fifos, links, modes, an flock-held lock file) are real on POSIX
 * and fail or do nothing on Windows. It also turns a UTC time into epoch seconds, sets
 * modification times, and builds a copy of the host tree in which one program is replaced by a
 * shell script or left out.
 */
#include "support/test_support.h"

#ifdef _WIN32
#include <sys/utime.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <ctime>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/environment.h"
#include "platform/files.h"
#include "portable.h"

namespace koraie::test {

std::string Native(std::string path) {
  for (char& c : path) {
    // On POSIX the native separator is already '/', so Native and Forward hand back the path
    // unchanged there.
    if (c == '/') c = kNativeSeparator;
  }
  return path;
}

std::string Forward(std::string path) {
  for (char& c : path) {
    if (c == kNativeSeparator) c = '/';
  }
  return path;
}

TempFolder::TempFolder() : path_(platform::MakeTemporaryFolder("koraie-test-")) {}

TempFolder::~TempFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor; an empty
  // path is skipped.
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

EnvGuard::~EnvGuard() {
  // Each name goes back to the value it had before its first change here; a name that had none is
  // passed null.
  for (const auto& [name, value] : saved_) {
    portable::SetVariable(name, value ? value->c_str() : nullptr);
  }
}

void EnvGuard::Remember(const std::string& name) {
  // Only the first change of a name is recorded: Set("X","a") then Set("X","b") still restores X's
  // value from before "a".
  if (saved_.count(name)) return;
  const char* value = std::getenv(name.c_str());
  saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
}

void EnvGuard::Set(const std::string& name, const std::string& value) {
  Remember(name);
  portable::SetVariable(name, value.c_str());
}

void EnvGuard::Unset(const std::string& name) {
  Remember(name);
  portable::SetVariable(name, nullptr);
}

CurrentDirectoryGuard::CurrentDirectoryGuard() : saved_(platform::CurrentDirectory()) {}

CurrentDirectoryGuard::~CurrentDirectoryGuard() {
  // An empty saved directory skips the restore.
  if (!saved_.empty()) platform::ChangeDirectory(saved_);
}

std::string ReadFile(const std::string& path) {
  // Binary mode keeps CR LF bytes as stored; a file that cannot be opened yields an empty string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void WriteFile(const std::string& path, const std::string& content) {
  // trunc replaces any earlier content instead of appending.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

#ifdef _WIN32
bool MakeFifo(const std::string&) { return false; }
bool MakeSymlink(const std::string&, const std::string&) { return false; }
bool SetMode(const std::string&, unsigned) { return false; }
unsigned ModeOf(const std::string&) { return 0; }
HeldStoreLock::HeldStoreLock(const std::string&) {}
void HeldStoreLock::Release() {}
#else
bool MakeFifo(const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }
bool MakeSymlink(const std::string& target, const std::string& link) {
  return ::symlink(target.c_str(), link.c_str()) == 0;
}
bool SetMode(const std::string& path, unsigned mode) {
  return ::chmod(path.c_str(), static_cast<mode_t>(mode)) == 0;
}
unsigned ModeOf(const std::string& path) {
  struct stat info {};
  // lstat reports a link itself; the 07777 mask keeps the permission, setuid, setgid and sticky
  // bits, and a failed lstat gives 0.
  return ::lstat(path.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_mode & 07777) : 0;
}
HeldStoreLock::HeldStoreLock(const std::string& storePath) {
  std::filesystem::create_directories(std::filesystem::path(storePath).parent_path());
  // The lock is the store path plus ".lock"; O_CLOEXEC keeps the descriptor out of programs
  // started later.
  fd_ = ::open((storePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // LOCK_EX waits until the lock is granted; if flock fails the descriptor is closed, so Held()
  // reports false.
  if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) Release();
}
void HeldStoreLock::Release() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  fd_ = -1;
}
#endif

long long UtcSeconds(int year, int month, int day, int hour, int minute) {
  std::tm parts{};
  // std::tm counts years from 1900 and months from 0: year Y becomes Y-1900 and month 1 becomes 0.
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
#ifdef _WIN32
  return static_cast<long long>(::_mkgmtime64(&parts));
#else
  // timegm reads the fields as UTC, where mktime would use the local time zone.
  return static_cast<long long>(::timegm(&parts));
#endif
}

bool SetModifiedTime(const std::string& path, long long seconds) {
#ifdef _WIN32
  // Access and modification times are both set to `seconds`.
  struct __utimbuf64 times = {seconds, seconds};
  return ::_utime64(path.c_str(), &times) == 0;
#else
  struct timespec times[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
  // Flags 0 make utimensat follow a link and set the target's times.
  return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
#endif
}

std::string MakeSpecialFile(const TempFolder& folder) {
#ifdef _WIN32
  static_cast<void>(folder);
  return "NUL";
#else
  const std::string fifo = folder.File("fifo");
  // MakeFifo's result is not checked; the path is returned either way.
  MakeFifo(fifo);
  return fifo;
#endif
}

std::string HostTree() {
  const char* tree = std::getenv("KORAIE_HOST_TREE");
  // The environment variable, when set, wins over the compiled-in default.
  return tree ? tree : KORAIE_HOST_TREE_DEFAULT;
}

void MakeHostTreeWith(const std::string& tree, const std::string& program,
                      const std::string& script) {
  namespace fs = std::filesystem;
  const fs::path bin = fs::path(tree) / "bin";
  // Removing `tree` first keeps nothing from an earlier build of it.
  fs::remove_all(tree);
  fs::create_directories(bin);
  for (const auto& entry : fs::directory_iterator(fs::path(HostTree()) / "bin")) {
    const std::string name = entry.path().filename().string();
    // The replaced program is skipped whether its entry carries the platform's program suffix or
    // not.
    if (name == program || name == program + portable::kProgramSuffix) continue;
#ifdef _WIN32  // links need rights that a user seldom has
    fs::copy_file(entry.path(), bin / entry.path().filename());
#else
    fs::create_symlink(entry.path(), bin / entry.path().filename());
#endif
  }
  // An empty script leaves `program` absent from bin/.
  if (script.empty()) return;
  WriteFile((bin / program).string(), "#!/bin/sh\n" + script + "\n");
  // owner_all sets owner read, write and execute so the script can be run, and clears the group
  // and other bits.
  fs::permissions(bin / program, fs::perms::owner_all);
}

}  // namespace koraie::test
