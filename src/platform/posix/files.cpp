/*
 * Wraps POSIX file calls for the library: type checks, folder creation and listing, whole-file
 * writes, bounded reads and raw handles, reporting failure as an errno value or false. Opens that
 * could meet a pipe or device use O_NONBLOCK and check the type with fstat, so the open never
 * waits on another process. ReplaceFileContent writes a sibling temporary file and renames it over
 * the target, so readers see either the old content or the new content whole. JudgeFolder,
 * MakePrivateFolder, ReserveFile and WriteReservedFile check owner, type and write bits before a
 * folder or file is used as the effective user's own.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace koraie::platform {

bool PathExists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsRegularFile(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// True for anything that exists and is neither a regular file nor a folder, such as a pipe, socket
// or device; stat follows links, so a dangling link gives false.
bool IsSpecialFile(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

// A missing file counts as removed, so a second call still reports success.
bool RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) == 0) return true;
  return errno == ENOENT;
}

// As with RemoveFile, a folder that is already gone counts as removed; a non-empty folder fails.
bool RemoveEmptyFolder(const std::string& path) {
  if (::rmdir(path.c_str()) == 0) return true;
  return errno == ENOENT;
}

int MakeFolder(const std::string& path) {
  // The 0777 mode is narrowed by the process umask.
  if (::mkdir(path.c_str(), 0777) == 0) return 0;
  return errno;
}

int MakeFolderTree(const std::string& path) {
  if (path.empty()) return ENOENT;
  // Each prefix that ends before a '/' is made from the top down: for "a//b/" it makes "a", then
  // "a//b", and stops at the trailing separator. An existing prefix is accepted only if it is a
  // folder.
  std::size_t next = path.find_first_not_of('/');
  while (true) {
    next = path.find('/', next);
    const std::string prefix = path.substr(0, next);
    if (::mkdir(prefix.c_str(), 0777) != 0) {
      const int error = errno;
      if (error != EEXIST) return error;
      if (!IsDirectory(prefix)) return ENOTDIR;
    }
    if (next == std::string::npos) return 0;
    next = path.find_first_not_of('/', next);
    if (next == std::string::npos) return 0;  // trailing separators
  }
}

namespace {

// Loops because write may store fewer bytes than asked; EINTR retries, and any other failure
// returns its errno with the part already written left in place.
int WriteAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(written);
  }
  return 0;
}

void SyncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // The trailing slash is kept, so "/a/b.ini" opens "/a/" and a bare name opens "."; the sync
  // makes the renamed entry reach the disk.
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename itself already happened
  ::close(fd);
}

}  // namespace

int ReplaceFileContent(const std::string& link, const std::string& content) {
  // A link stays a link: the file it leads to is the one replaced.
  std::string path = link;
  // realpath fails for a missing file, and the name is then used as given.
  if (char* resolved = ::realpath(link.c_str(), nullptr)) {
    path = resolved;
    std::free(resolved);
  }
  // mkstemp replaces the six X's in place and creates the file next to the target, so the rename
  // stays within one file system.
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return errno;
  int error = 0;
  struct stat replaced {};
  // An existing target's permission bits, including setuid and sticky bits, are copied to the
  // temporary; a new file keeps the 0600 that mkstemp gives.
  if (::stat(path.c_str(), &replaced) == 0 && ::fchmod(fd, replaced.st_mode & 07777) != 0) error = errno;
  if (error == 0) error = WriteAll(fd, content);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  // The rename runs only after the data is synced and the file closed; on any failure the
  // temporary is removed and the target stays as it was.
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return error;
  }
  SyncFolderOf(path);
  return 0;
}

int WriteFileContent(const std::string& path, const std::string& content) {
  // Opened without waiting, so that a pipe with no reader fails at once; the
  // writes themselves then block as usual.
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  const int flags = ::fcntl(fd, F_GETFL);
  int error = 0;
  // Blocking mode is restored before writing; if that fails, the descriptor is still closed.
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) error = errno;
  if (error == 0) error = WriteAll(fd, content);
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// O_EXCL fails with EEXIST when the name is taken, even by a dangling link; after a failed write
// the new file is removed.
int WriteNewFile(const std::string& path, const std::string& content) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  int error = WriteAll(fd, content);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) ::unlink(path.c_str());
  return error;
}

int GetFileStatus(const std::string& path, FileStatus& status) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return errno;
  status.size = static_cast<long long>(info.st_size);
  status.modified = static_cast<long long>(info.st_mtime);
  status.isDirectory = S_ISDIR(info.st_mode);
  // access checks the real user's rights, not the effective user's.
  status.readable = ::access(path.c_str(), R_OK) == 0;
  status.writable = ::access(path.c_str(), W_OK) == 0;
  return 0;
}

bool ListFolder(const std::string& path, std::vector<FolderEntry>& entries) {
  DIR* dir = ::opendir(path.c_str());
  if (!dir) return false;
  while (struct dirent* entry = ::readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    FolderEntry item;
    item.name = entry->d_name;
    // d_type is not filled by every file system; for DT_UNKNOWN and for links, stat decides, so a
    // link to a folder counts as a folder.
    if (entry->d_type == DT_DIR) {
      item.isDirectory = true;
    } else if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      item.isDirectory = IsDirectory(path + "/" + item.name);
    }
    entries.push_back(std::move(item));
  }
  ::closedir(dir);
  return true;
}

bool ListFolderFiles(const std::string& path, std::vector<FolderFile>& files) {
  DIR* dir = ::opendir(path.c_str());
  if (!dir) return false;
  const int folder = ::dirfd(dir);
  while (struct dirent* entry = ::readdir(dir)) {
    if (entry->d_type == DT_DIR) continue;
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    struct stat info;
    // fstatat follows links relative to the open folder; entries that have vanished or turn out to
    // be folders are skipped, and special marks pipes, devices and sockets.
    if (::fstatat(folder, entry->d_name, &info, 0) != 0 || S_ISDIR(info.st_mode)) continue;
    FolderFile file;
    file.name = entry->d_name;
    file.size = static_cast<long long>(info.st_size);
    file.modified = static_cast<long long>(info.st_mtime);
    file.special = !S_ISREG(info.st_mode);
    files.push_back(std::move(file));
  }
  ::closedir(dir);
  return true;
}

// A folder gives EISDIR and any other file that is not regular gives ENODEV; after a read error
// head is left empty.
int ReadFileHead(const std::string& path, std::size_t limit, std::string& head) {
  head.clear();
  int fd;
  do {
    // Without waiting, so that a file replaced by a pipe since it was listed
    // cannot hold the open.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  struct stat info;
  int error = 0;
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else if (S_ISDIR(info.st_mode)) {
    error = EISDIR;
  } else if (!S_ISREG(info.st_mode)) {
    error = ENODEV;
  }
  if (error == 0) {
    // The buffer is sized to limit, then cut to what was read: a 10-byte file with a limit of 4096
    // ends with size 10.
    head.resize(limit);
    std::size_t got = 0;
    error = ReadFileHandle(fd, head.data(), limit, got);
    head.resize(error == 0 ? got : 0);
  }
  ::close(fd);
  return error;
}

int EraseFile(const std::string& path) {
  if (::unlink(path.c_str()) == 0) return 0;
  return errno;
}

bool FileNamesAreCaseSensitive() { return true; }

namespace {

// Opens `path` without waiting on a device or a pipe; only a regular file, or
// a folder when `folders` allows it, stays open, in blocking mode again. The
// descriptor, or -1 with errno set.
int OpenWithoutWaiting(const std::string& path, int flags, bool folders) {
  int fd;
  do {
    // The S_IRUSR|S_IWUSR mode matters only with O_CREAT, giving a new file 0600 before umask.
    fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat info {};
  int error = 0;
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else if (!S_ISREG(info.st_mode) && !(folders && S_ISDIR(info.st_mode))) {
    error = S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
  } else {
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) error = errno;
  }
  if (error == 0) return fd;
  ::close(fd);
  // errno is set after close, so close cannot overwrite it.
  errno = error;
  return -1;
}

}  // namespace

// The bool is ignored here; if fdopen fails the descriptor is closed, otherwise the stream owns
// it.
std::FILE* OpenReadStream(const std::string& path, bool) {
  const int fd = OpenWithoutWaiting(path, O_RDONLY, false);
  if (fd < 0) return nullptr;
  std::FILE* stream = ::fdopen(fd, "rb");
  if (!stream) ::close(fd);
  return stream;
}

int OpenFileHandle(const std::string& path, const HandleMode& mode, int& handle) {
  // write opens read-write, and create and truncate map to O_CREAT and O_TRUNC; folders may be
  // opened as well.
  int flags = mode.write ? O_RDWR : O_RDONLY;
  if (mode.create) flags |= O_CREAT;
  if (mode.truncate) flags |= O_TRUNC;
  const int opened = OpenWithoutWaiting(path, flags, true);
  if (opened < 0) return errno;
  handle = opened;
  return 0;
}

int ReadFileHandle(int handle, void* buffer, std::size_t size, std::size_t& bytesRead) {
  bytesRead = 0;
  auto* bytes = static_cast<unsigned char*>(buffer);
  // Reading continues until size bytes or end of file, so a short count means end of file was
  // reached.
  while (bytesRead < size) {
    ssize_t got = ::read(handle, bytes + bytesRead, size - bytesRead);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) break;
    bytesRead += static_cast<std::size_t>(got);
  }
  return 0;
}

int SeekFileHandle(int handle, long long offset, bool toEnd) {
  // With toEnd the offset is ignored and the position moves to the end of the file.
  if (::lseek(handle, toEnd ? 0 : static_cast<off_t>(offset), toEnd ? SEEK_END : SEEK_SET) < 0) return errno;
  return 0;
}

int CloseFileHandle(int handle) {
  if (::close(handle) == 0) return 0;
  return errno;
}

std::string MakeTemporaryFolder(const std::string& prefix) {
  const char* base = std::getenv("TMPDIR");
  // An unset or empty TMPDIR falls back to /tmp; mkdtemp creates the folder with mode 0700, and
  // failure gives an empty string.
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "XXXXXX";
  if (!::mkdtemp(pattern.data())) return std::string();
  return pattern;
}

bool NameTaken(const std::string& path) {
  struct stat info {};
  // lstat is used, so a dangling link still counts as a taken name.
  return ::lstat(path.c_str(), &info) == 0;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  // Compares device and inode after following links; gives false when either path cannot be
  // stat'ed.
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// O_NOFOLLOW refuses a link as the final name part; the file must be regular and owned by the
// effective user. content is set only when no error occurred.
int ReadOwnFile(const std::string& path, std::size_t limit, std::string& content) {
  content.clear();
  // Non-blocking, so that a pipe planted at the name is never waited on.
  int handle = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) return errno;
  struct stat info {};
  int error = 0;
  if (::fstat(handle, &info) != 0) {
    error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    error = EINVAL;
  } else if (info.st_uid != ::geteuid()) {
    error = EPERM;
  }
  std::vector<char> buffer(limit);
  std::size_t filled = 0;
  // A limit of 0 reads nothing and yields empty content.
  while (error == 0 && filled < limit) {
    ssize_t got = ::read(handle, buffer.data() + filled, limit - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error = errno;
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
  }
  ::close(handle);
  if (error == 0) content.assign(buffer.data(), filled);
  return error;
}

namespace {

FolderId IdOf(const struct stat& info) {
  return FolderId{static_cast<unsigned long long>(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino)};
}

bool OwnedByUserOrAdministrator(const struct stat& info) {
  return info.st_uid == ::geteuid() || info.st_uid == 0;
}

}  // namespace

// kPrivate when owned by the effective user or root with no group or other write bit; with such a
// bit, only the sticky bit gives kSticky. id is set for any folder found, even an unsafe one.
FolderTrust JudgeFolder(const std::string& path, FolderId& id) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return FolderTrust::kMissing;
  id = IdOf(info);
  const bool othersMayWrite = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
  if (!OwnedByUserOrAdministrator(info)) return FolderTrust::kUnsafe;
  if (!othersMayWrite) return FolderTrust::kPrivate;
  return (info.st_mode & S_ISVTX) != 0 ? FolderTrust::kSticky : FolderTrust::kUnsafe;
}

int MakePrivateFolder(const std::string& path, FolderId& id) {
  // An existing entry is accepted only if lstat shows a folder that is not a link, owned by the
  // effective user, with no group or other write bits.
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return errno;
  const bool safe = S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
                    (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
  if (!safe) return EPERM;
  id = IdOf(info);
  return 0;
}

// Claims the name with O_EXCL and mode 0600 and leaves the file empty for WriteReservedFile to
// fill.
int ReserveFile(const std::string& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

int WriteReservedFile(const std::string& path, const std::string& content) {
  int fd;
  do {
    // There is no O_CREAT, so the file must already exist, as ReserveFile leaves it; O_NOFOLLOW
    // and O_NONBLOCK keep a link or pipe at the name from being followed or waited on.
    fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  struct stat info {};
  int error = 0;
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    error = EINVAL;
  } else if (info.st_uid != ::geteuid()) {
    error = EPERM;
  } else if (::ftruncate(fd, 0) != 0) {
    error = errno;
  }
  if (error == 0) error = WriteAll(fd, content);
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// The effective user id as decimal text, such as "1000".
std::string UserKey() { return std::to_string(static_cast<unsigned long>(::geteuid())); }

// The parent folder is given by the caller, unlike MakeTemporaryFolder, which uses TMPDIR; failure
// gives an empty string.
std::string MakePrivateFolderIn(const std::string& folder, const std::string& prefix) {
  std::string pattern = folder + "/" + prefix + "XXXXXX";
  if (!::mkdtemp(pattern.data())) return std::string();
  return pattern;
}

}  // namespace koraie::platform
