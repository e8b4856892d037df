/*
 * Windows versions of the file helpers: tests of what a name is, removing and making files and
 * folder trees, whole-file writes (in place, new only, or through a side file and a rename),
 * status and folder listings, bounded reads, C-runtime descriptors, and private folders and owned
 * files. System errors come back as errno numbers through LastErrno, so callers treat them as on
 * POSIX. KindOf and NotAPlainFile tell devices, folders and links opened as themselves apart from
 * plain disk files before anything is read or written. SideName gives the per-process names that
 * ReplaceFileContent and MakeTemporaryFolder use.
 */
#include "platform/files.h"

#include "platform/win32/windows_api.h"
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <random>

#include "platform/paths.h"
#include "platform/win32/folder_security.h"
#include "platform/win32/wide_text.h"

namespace koraie::platform {

namespace {

constexpr DWORD kNoAttributes = INVALID_FILE_ATTRIBUTES;

DWORD Attributes(const std::string& path) { return ::GetFileAttributesW(win32::Widen(path).c_str()); }

enum class Kind { kMissing, kFolder, kRegular, kSpecial };

// A device name (NUL, CON, COM1, ...) opens as something other than a disk file.
Kind KindOf(const std::string& path) {
  const DWORD attributes = Attributes(path);
  if (attributes == kNoAttributes) return Kind::kMissing;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Kind::kFolder;
  if (attributes & FILE_ATTRIBUTE_DEVICE) return Kind::kSpecial;
  // Attributes alone settle missing names, folders and devices; any other file is opened with no
  // access rights only to ask its type.
  HANDLE file = ::CreateFileW(win32::Widen(path).c_str(), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  // A file that exists but cannot be opened this way is still counted as regular, not missing.
  if (file == INVALID_HANDLE_VALUE) return Kind::kRegular;
  const DWORD type = ::GetFileType(file);
  ::CloseHandle(file);
  return type == FILE_TYPE_DISK ? Kind::kRegular : Kind::kSpecial;
}

long long SecondsSinceEpoch(const FILETIME& time) {
  // FILETIME counts 100 ns steps from 1601-01-01.
  constexpr long long kStepsPerSecond = 10000000LL;
  // The seconds from 1601-01-01 to 1970-01-01: 116444736000000000 steps give 11644473600 seconds,
  // which becomes 0.
  constexpr long long kEpochOffsetSeconds = 11644473600LL;
  const long long steps =
      (static_cast<long long>(time.dwHighDateTime) << 32) | static_cast<long long>(time.dwLowDateTime);
  return steps / kStepsPerSecond - kEpochOffsetSeconds;
}

// A name next to `path` that no other call of this process uses.
std::string SideName(const std::string& path) {
  // The counter is shared by every thread and only grows, so names in one process do not repeat
  // until it wraps; the third call for "a.ini" in process 4242 gives "a.ini.tmp4242-3".
  static std::atomic<unsigned> counter{0};
  return path + ".tmp" + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(++counter);
}

int WriteAll(HANDLE file, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    // Each WriteFile gets at most 1 GiB so the count fits a DWORD; a short write continues from
    // where it stopped.
    const std::size_t chunk = std::min<std::size_t>(content.size() - done, 1u << 30);
    DWORD written = 0;
    if (!::WriteFile(file, content.data() + done, static_cast<DWORD>(chunk), &written, nullptr)) {
      return win32::LastErrno();
    }
    done += written;
  }
  return 0;
}

// Opens `path` for writing with `disposition`; 0 and the handle or the errno.
int OpenForWriting(const std::string& path, DWORD disposition, HANDLE& file) {
  // Other openers may read the file meanwhile but not write or delete it.
  file = ::CreateFileW(win32::Widen(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) return 0;
  const int error = win32::LastErrno();
  // The system says "access denied" for a folder; POSIX tells it apart.
  return error == EACCES && IsDirectory(path) ? EISDIR : error;
}

}  // namespace

bool PathExists(const std::string& path) { return Attributes(path) != kNoAttributes; }

bool IsDirectory(const std::string& path) { return KindOf(path) == Kind::kFolder; }

bool IsRegularFile(const std::string& path) { return KindOf(path) == Kind::kRegular; }

bool IsSpecialFile(const std::string& path) { return KindOf(path) == Kind::kSpecial; }

bool RemoveFile(const std::string& path) {
  if (::DeleteFileW(win32::Widen(path).c_str())) return true;
  // A file that is already gone counts as removed; any other failure gives false.
  return win32::LastErrno() == ENOENT;
}

bool RemoveEmptyFolder(const std::string& path) {
  if (::RemoveDirectoryW(win32::Widen(path).c_str())) return true;
  // As with RemoveFile, a folder that is already gone counts as removed; a folder that still holds
  // entries is not removed and gives false.
  return win32::LastErrno() == ENOENT;
}

int MakeFolder(const std::string& path) {
  return ::CreateDirectoryW(win32::Widen(path).c_str(), nullptr) ? 0 : win32::LastErrno();
}

int MakeFolderTree(const std::string& path) {
  if (path.empty()) return ENOENT;
  // The drive ("C:") or the share ("\\server\share") is where making starts.
  std::size_t next = 0;
  // For "C:\a\b" making starts after "C:"; for "\\server\share\a" after "\\server\share", and a
  // path naming only a share succeeds only when it already is a folder.
  if (path.size() >= 2 && path[1] == ':') {
    next = 2;
  } else if (path.size() >= 2 && IsPathSeparator(path[0]) && IsPathSeparator(path[1])) {
    std::size_t share = path.find_first_of("\\/", 2);
    next = share == std::string::npos ? path.size() : path.find_first_of("\\/", share + 1);
    if (next == std::string::npos) return IsDirectory(path) ? 0 : ENOENT;
  }
  while (next < path.size() && IsPathSeparator(path[next])) ++next;
  // Each prefix up to the next separator is made in turn: "C:\a\b" tries "C:\a", then "C:\a\b".
  while (next < path.size()) {
    next = path.find_first_of("\\/", next);
    const std::string prefix = path.substr(0, next);
    if (!::CreateDirectoryW(win32::Widen(prefix).c_str(), nullptr)) {
      const int error = win32::LastErrno();
      // EEXIST and EACCES are passed over only where the prefix already is a folder; an existing
      // file in the way gives ENOTDIR.
      if (error != EEXIST && error != EACCES) return error;
      if (!IsDirectory(prefix)) return error == EEXIST ? ENOTDIR : error;
    }
    if (next == std::string::npos) break;
    while (next < path.size() && IsPathSeparator(path[next])) ++next;
  }
  return 0;
}

int ReplaceFileContent(const std::string& path, const std::string& content) {
  // The content is written, flushed and closed under a side name before MoveFileExW puts it in
  // place, so `path` is replaced only after the whole content reached the disk; on any failure the
  // side file is deleted and `path` keeps what it held.
  const std::string temporary = SideName(path);
  HANDLE file;
  if (int error = OpenForWriting(temporary, CREATE_NEW, file)) return error;
  int error = WriteAll(file, content);
  if (error == 0 && !::FlushFileBuffers(file)) error = win32::LastErrno();
  ::CloseHandle(file);
  if (error == 0 && !::MoveFileExW(win32::Widen(temporary).c_str(), win32::Widen(path).c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = win32::LastErrno();
  }
  if (error != 0) ::DeleteFileW(win32::Widen(temporary).c_str());
  return error;
}

int WriteFileContent(const std::string& path, const std::string& content) {
  if (IsSpecialFile(path)) return ENXIO;  // a device, not a file to be emptied
  HANDLE file;
  // CREATE_ALWAYS empties an existing file first, so unlike ReplaceFileContent a failed write can
  // leave it partly written.
  if (int error = OpenForWriting(path, CREATE_ALWAYS, file)) return error;
  const int error = WriteAll(file, content);
  ::CloseHandle(file);
  return error;
}

int WriteNewFile(const std::string& path, const std::string& content) {
  HANDLE file;
  // CREATE_NEW fails when the name is taken, so an existing file is never touched; a new file
  // whose write failed is deleted.
  if (int error = OpenForWriting(path, CREATE_NEW, file)) return error;
  const int error = WriteAll(file, content);
  ::CloseHandle(file);
  if (error != 0) ::DeleteFileW(win32::Widen(path).c_str());
  return error;
}

int GetFileStatus(const std::string& path, FileStatus& status) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(win32::Widen(path).c_str(), GetFileExInfoStandard, &data)) {
    return win32::LastErrno();
  }
  // Size and time come from the attribute data; writable follows only the read-only attribute.
  status.size = (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  status.modified = SecondsSinceEpoch(data.ftLastWriteTime);
  status.isDirectory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  status.writable = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0;
  // Folders count as readable; a file counts as readable only if it actually opens for reading.
  status.readable = status.isDirectory;
  if (!status.isDirectory) {
    HANDLE file = ::CreateFileW(win32::Widen(path).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    status.readable = file != INVALID_HANDLE_VALUE;
    if (status.readable) ::CloseHandle(file);
  }
  return 0;
}

namespace {

// The search pattern that finds every entry of folder `path`.
std::string EveryEntryIn(const std::string& path) {
  // "C:\dir" gives "C:\dir\*"; "C:\dir\" or an empty path gets '*' added directly.
  return path.empty() || IsPathSeparator(path.back()) ? path + "*" : path + kPathSeparator + "*";
}

}  // namespace

bool ListFolder(const std::string& path, std::vector<FolderEntry>& entries) {
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileW(win32::Widen(EveryEntryIn(path)).c_str(), &found);
  // ERROR_FILE_NOT_FOUND counts as success with nothing added; any other failure, such as a
  // missing folder, gives false.
  if (search == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
  do {
    const std::wstring name = found.cFileName;
    // Entries are added to what the vector already holds; "." and ".." are left out.
    if (name == L"." || name == L"..") continue;
    entries.push_back({win32::Narrow(name), (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return true;
}

bool ListFolderFiles(const std::string& path, std::vector<FolderFile>& files) {
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileW(win32::Widen(EveryEntryIn(path)).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
  do {
    // Only files are listed; `special` follows the device attribute, and entries add to what
    // `files` already holds.
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    FolderFile file;
    file.name = win32::Narrow(found.cFileName);
    file.size = (static_cast<long long>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    file.modified = SecondsSinceEpoch(found.ftLastWriteTime);
    file.special = (found.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) != 0;
    files.push_back(std::move(file));
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return true;
}

namespace {

// Reads until `limit` bytes or the end of the open file into `bytes`; 0 or
// the error number (then `bytes` stays empty).
int ReadUpTo(HANDLE file, std::size_t limit, std::string& bytes) {
  // The buffer is sized to `limit` first and then cut to what was read; reading stops at `limit`
  // or at a read of zero bytes, the end of the file. A limit of 0 reads nothing and succeeds.
  std::string buffer(limit, '\0');
  std::size_t filled = 0;
  while (filled < limit) {
    DWORD got = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(limit - filled, 1u << 30));
    if (!::ReadFile(file, buffer.data() + filled, chunk, &got, nullptr)) return win32::LastErrno();
    if (got == 0) break;
    filled += got;
  }
  bytes.assign(buffer.data(), filled);
  return 0;
}

}  // namespace

int ReadFileHead(const std::string& path, std::size_t limit, std::string& head) {
  head.clear();
  HANDLE file = ::CreateFileW(win32::Widen(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return win32::LastErrno();
  int error = 0;
  BY_HANDLE_FILE_INFORMATION info{};
  // Only a disk file that is not a folder is read: a device gives ENODEV and a folder, which
  // backup semantics lets open, gives EISDIR.
  if (::GetFileType(file) != FILE_TYPE_DISK) {
    error = ENODEV;
  } else if (!::GetFileInformationByHandle(file, &info)) {
    error = win32::LastErrno();
  } else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    error = EISDIR;
  }
  if (error == 0) error = ReadUpTo(file, limit, head);
  ::CloseHandle(file);
  return error;
}

int EraseFile(const std::string& path) {
  return ::DeleteFileW(win32::Widen(path).c_str()) ? 0 : win32::LastErrno();
}

bool FileNamesAreCaseSensitive() { return false; }

std::FILE* OpenReadStream(const std::string& path, bool text) {
  // A device name opens as something other than a disk file and may never end.
  if (KindOf(path) != Kind::kRegular) return nullptr;
  // Text mode lets the C runtime translate line endings; binary mode reads bytes as stored.
  return ::_wfopen(win32::Widen(path).c_str(), text ? L"r" : L"rb");
}

int OpenFileHandle(const std::string& path, const HandleMode& mode, int& handle) {
  if (IsDirectory(path)) {
    // As on POSIX: a folder opens for reading, and reading it then fails;
    // it never opens for writing.
    if (mode.write) return EISDIR;
    HANDLE folder = ::CreateFileW(win32::Widen(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE) return win32::LastErrno();
    // Once _open_osfhandle succeeds the descriptor owns the handle and closing it closes the
    // handle; only when it fails is the handle closed here.
    const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(folder), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
      ::CloseHandle(folder);
      return EMFILE;
    }
    handle = descriptor;
    return 0;
  }
  // _O_NOINHERIT keeps the descriptor from programs started later and _SH_DENYNO lets others open
  // the file meanwhile; creating and emptying follow `mode`.
  int flags = (mode.write ? _O_RDWR : _O_RDONLY) | _O_BINARY | _O_NOINHERIT;
  if (mode.create) flags |= _O_CREAT;
  if (mode.truncate) flags |= _O_TRUNC;
  int opened = -1;
  const errno_t error =
      ::_wsopen_s(&opened, win32::Widen(path).c_str(), flags, _SH_DENYNO, _S_IREAD | _S_IWRITE);
  // _wsopen_s already returns an errno value, so it is passed on unchanged.
  if (error != 0) return error;
  handle = opened;
  return 0;
}

int ReadFileHandle(int handle, void* buffer, std::size_t size, std::size_t& bytesRead) {
  bytesRead = 0;
  auto* bytes = static_cast<unsigned char*>(buffer);
  while (bytesRead < size) {
    // Reads of at most 1 GiB repeat until `size` bytes or the end; fewer bytes than asked with
    // result 0 means the end was reached.
    const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(size - bytesRead, 1u << 30));
    const int got = ::_read(handle, bytes + bytesRead, chunk);
    if (got < 0) return errno;
    if (got == 0) break;
    bytesRead += static_cast<std::size_t>(got);
  }
  return 0;
}

int SeekFileHandle(int handle, long long offset, bool toEnd) {
  // With `toEnd` the offset is ignored and the position moves to the end.
  if (::_lseeki64(handle, toEnd ? 0 : offset, toEnd ? SEEK_END : SEEK_SET) < 0) return errno;
  return 0;
}

int CloseFileHandle(int handle) { return ::_close(handle) == 0 ? 0 : errno; }

namespace {

// The system's temporary folder as it was at the first call: the system
// takes it from TMP, which names cannot tell apart from the work folder's
// "tmp".
std::string SystemTemporaryFolder() {
  // Worked out once per process; a failure or a path longer than MAX_PATH leaves it empty, and
  // MakeTemporaryFolder then gives an empty name.
  static const std::string folder = [] {
    wchar_t base[MAX_PATH + 1] = L"";
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, base);
    return length == 0 || length > MAX_PATH ? std::string() : win32::Narrow(base);
  }();
  return folder;
}

}  // namespace

std::string MakeTemporaryFolder(const std::string& prefix) {
  const std::string folder = SystemTemporaryFolder();  // ends with a separator
  if (folder.empty()) return std::string();
  // Up to 100 side names are tried; only a name already taken moves on to the next, and any other
  // failure ends the tries with an empty result.
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = SideName(folder + prefix);
    if (::CreateDirectoryW(win32::Widen(candidate).c_str(), nullptr)) return candidate;
    if (::GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  return std::string();
}

namespace {

// What keeps the opened `file` from being a plain file on a disk: a link or
// junction opened as itself (ELOOP), a folder or a device (EINVAL); 0 when
// it is one.
int NotAPlainFile(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file, &info)) return win32::LastErrno();
  // The reparse point is checked first, so a junction to a folder gives ELOOP rather than EINVAL.
  if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return ELOOP;
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || ::GetFileType(file) != FILE_TYPE_DISK) {
    return EINVAL;
  }
  return 0;
}

}  // namespace

int ReadOwnFile(const std::string& path, std::size_t limit, std::string& content) {
  content.clear();
  // A link or junction planted at the name is opened as itself and refused.
  HANDLE file = ::CreateFileW(win32::Widen(path).c_str(), GENERIC_READ | READ_CONTROL,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return win32::LastErrno();
  int error = NotAPlainFile(file);
  // Kind and owner are checked on the same handle that is then read, and only a plain disk file
  // owned by the user or the system is read; ownership failing gives EPERM.
  if (error == 0 && !win32::OwnedByUserOrSystem(file)) error = EPERM;
  if (error == 0) error = ReadUpTo(file, limit, content);
  ::CloseHandle(file);
  return error;
}

namespace {

// The volume and file number of what `path` names.
bool FileIdentity(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
  HANDLE file = ::CreateFileW(win32::Widen(path).c_str(), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool known = ::GetFileInformationByHandle(file, &info) != 0;
  ::CloseHandle(file);
  return known;
}

FolderId IdOf(const BY_HANDLE_FILE_INFORMATION& info) {
  // The volume serial and the 64-bit file index: high 1 and low 2 give index 0x100000002.
  return FolderId{info.dwVolumeSerialNumber,
                  (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

}  // namespace

namespace {

// Opens `path` itself (a link or junction as itself when `asItself`) to read
// its identity and security descriptor.
HANDLE OpenToJudge(const std::string& path, bool asItself) {
  return ::CreateFileW(win32::Widen(path).c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS | (asItself ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr);
}

}  // namespace

// Who may add, remove or rename entries follows the folder's security
// descriptor: a drive's root, where every user may add folders but not
// remove others', is judged as a sticky folder is on POSIX.
FolderTrust JudgeFolder(const std::string& path, FolderId& id) {
  HANDLE folder = OpenToJudge(path, false);
  if (folder == INVALID_HANDLE_VALUE) return FolderTrust::kMissing;
  BY_HANDLE_FILE_INFORMATION info{};
  FolderTrust trust = FolderTrust::kMissing;
  // A name that opens but is not a folder counts as missing, and `id` is set only for a folder.
  if (::GetFileInformationByHandle(folder, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    id = IdOf(info);
    trust = win32::JudgeFolderSecurity(folder);
  }
  ::CloseHandle(folder);
  return trust;
}

int MakePrivateFolder(const std::string& path, FolderId& id) {
  win32::UserOnlyAttributes userOnly;
  // The folder is made with user-only security; one that already exists is accepted only if,
  // opened as itself, it is a real folder and not a link or junction, owned by the user or the
  // system, and judged private. Anything else gives EPERM and leaves `id` unchanged.
  if (!::CreateDirectoryW(win32::Widen(path).c_str(), userOnly.Get()) &&
      ::GetLastError() != ERROR_ALREADY_EXISTS) {
    return win32::LastErrno();
  }
  HANDLE folder = OpenToJudge(path, true);
  if (folder == INVALID_HANDLE_VALUE) return win32::LastErrno();
  BY_HANDLE_FILE_INFORMATION info{};
  int error = 0;
  if (!::GetFileInformationByHandle(folder, &info)) {
    error = win32::LastErrno();
  } else if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
             (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) || !win32::OwnedByUserOrSystem(folder) ||
             win32::JudgeFolderSecurity(folder) != FolderTrust::kPrivate) {
    error = EPERM;
  } else {
    id = IdOf(info);
  }
  ::CloseHandle(folder);
  return error;
}

int ReserveFile(const std::string& path) {
  HANDLE file;
  // CREATE_NEW claims the name, failing when anything is there; the empty file is left for
  // WriteReservedFile to fill.
  if (int error = OpenForWriting(path, CREATE_NEW, file)) return error;
  ::CloseHandle(file);
  return 0;
}

int WriteReservedFile(const std::string& path, const std::string& content) {
  // A link or junction planted at the name is opened as itself and refused.
  HANDLE file = ::CreateFileW(win32::Widen(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return win32::LastErrno();
  int error = NotAPlainFile(file);
  // OPEN_EXISTING keeps the old bytes, so the file is cut at the start position before the content
  // is written.
  if (error == 0 && !::SetEndOfFile(file)) error = win32::LastErrno();
  if (error == 0) error = WriteAll(file, content);
  ::CloseHandle(file);
  return error;
}

bool NameTaken(const std::string& path) { return Attributes(path) != kNoAttributes; }

bool SameFile(const std::string& a, const std::string& b) {
  BY_HANDLE_FILE_INFORMATION first{};
  BY_HANDLE_FILE_INFORMATION second{};
  // A name that cannot be opened makes the answer false; otherwise the volume serial and both
  // halves of the file index must all match.
  if (!FileIdentity(a, first) || !FileIdentity(b, second)) return false;
  return first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
         first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}

std::string MakePrivateFolderIn(const std::string& folder, const std::string& prefix) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = folder + kPathSeparator + prefix;
    // Six characters, each one of the 62 letters and digits, are added to the prefix; as in
    // MakeTemporaryFolder only a taken name leads to another of the 100 tries.
    for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    win32::UserOnlyAttributes userOnly;
    if (::CreateDirectoryW(win32::Widen(name).c_str(), userOnly.Get())) return name;
    if (::GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  return std::string();
}

std::string UserKey() {
  wchar_t name[256 + 1] = L"";
  DWORD size = 256 + 1;
  // The buffer holds 256 characters and the null; a failed lookup gives "user".
  if (!::GetUserNameW(name, &size)) return "user";
  return win32::Narrow(name);
}

}  // namespace koraie::platform
