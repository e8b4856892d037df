#pragma once
// File system services beyond what C streams give.
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace koraie::platform {

bool PathExists(const std::string& path);
bool IsDirectory(const std::string& path);
bool IsRegularFile(const std::string& path);
// Exists but is neither a regular file nor a folder (a device, a pipe, a
// socket): reading it may never end.
bool IsSpecialFile(const std::string& path);
// Deletes a file; true when it is gone afterwards.
bool RemoveFile(const std::string& path);
// Deletes a folder when it is empty; true when it is gone afterwards.
bool RemoveEmptyFolder(const std::string& path);
// Creates one folder (not its parents); 0 or the system error number.
int MakeFolder(const std::string& path);
// Creates a folder and whatever parents it lacks; 0 (also when it already
// exists as a folder) or the system error number.
int MakeFolderTree(const std::string& path);

// Replaces a file's content as a whole: the content goes to a new file in the
// same folder, is flushed to disk and renamed over `path`, so a crash leaves
// the old content or the new one, never a mix. When `path` is a link, the
// file it leads to is replaced and the link stays; the file keeps its
// permissions. 0 or the system error number.
int ReplaceFileContent(const std::string& path, const std::string& content);

// Creates `path` or empties it, and writes `content` byte for byte. A pipe
// that nobody reads is refused (ENXIO) instead of waited for. 0 or the system
// error number.
int WriteFileContent(const std::string& path, const std::string& content);

// Creates `path`, which must not exist yet (a file or link already there is
// never written through), and writes `content`; on failure nothing is left
// behind. 0 or the system error number (EEXIST when the name is taken).
int WriteNewFile(const std::string& path, const std::string& content);

struct FileStatus {
  long long size = 0;
  long long modified = 0;  // seconds since the epoch
  bool isDirectory = false;
  bool readable = false;
  bool writable = false;
};
// 0 and the status, or the system error number.
int GetFileStatus(const std::string& path, FileStatus& status);

struct FolderEntry {
  std::string name;
  bool isDirectory = false;
};
// Entries of a folder without "." and ".."; false when it cannot be read.
bool ListFolder(const std::string& path, std::vector<FolderEntry>& entries);

struct FolderFile {
  std::string name;
  long long size = 0;      // bytes
  long long modified = 0;  // seconds since the epoch
  bool special = false;    // a device, a pipe or a socket
};
// The entries of a folder that are not folders, with their status (links
// followed), in the order the system lists them. An entry that vanishes or
// whose status cannot be read is left out. False when the folder cannot be
// read.
bool ListFolderFiles(const std::string& path, std::vector<FolderFile>& files);

// Reads at most `limit` bytes from the start of a regular file into `head`.
// Never waits on a device or a pipe: anything but a regular file is refused
// (ENODEV, or EISDIR for a folder) without reading. 0 or the system error
// number.
int ReadFileHead(const std::string& path, std::size_t limit, std::string& head);

// Opens a regular file for reading as a C stream (`text`: in text mode where
// the platform has one). Never waits on a device or a pipe, not even one put
// in the file's place since it was looked at: the open does not block, and
// anything but a regular file is closed again and refused. Null when it
// cannot be opened or is not a regular file.
std::FILE* OpenReadStream(const std::string& path, bool text = false);

// Deletes a file; 0 or the system error number.
int EraseFile(const std::string& path);

// Whether this platform's file systems tell names apart by letter case.
bool FileNamesAreCaseSensitive();

// Raw file handles, for code that reads files as words at given positions.
struct HandleMode {
  bool write = false;     // read-write instead of read-only
  bool create = false;    // create when missing, readable and writable by the owner only
  bool truncate = false;  // empty the file on opening
};
// 0 and the handle, or the system error number. The open never waits: a
// device or a pipe (anything but a regular file or a folder) is refused with
// ENODEV.
int OpenFileHandle(const std::string& path, const HandleMode& mode, int& handle);
// Reads until `size` bytes or the end of the file (a read interrupted by a
// signal is repeated); 0 and the number of bytes read, or the error number.
int ReadFileHandle(int handle, void* buffer, std::size_t size, std::size_t& bytesRead);
// Moves to `offset` bytes from the start, or to the end of the file when
// `toEnd` is set; 0 or the error number.
int SeekFileHandle(int handle, long long offset, bool toEnd);
// 0, or the error number (EBADF for a handle that is not open).
int CloseFileHandle(int handle);

// Reads at most `limit` bytes of a file that is a regular file owned by this
// user, opened without following a link at `path`. 0 and the bytes, or the
// system error number (ELOOP for a link, EPERM for a file of another user,
// EINVAL for anything but a regular file).
int ReadOwnFile(const std::string& path, std::size_t limit, std::string& content);

// Who can change what a folder holds, and so whether the library's own files
// may go there.
enum class FolderTrust {
  kMissing,  // nothing at the path is a folder (or it cannot be examined)
  kPrivate,  // owned by this user or the administrator, nobody else may write to it
  kSticky,   // others may write to it, but only the owner of an entry may remove or
             // rename it, and the folder belongs to this user or the administrator (as /tmp)
  kUnsafe,   // anyone else may swap its entries: owned by another user, or open to
             // others without the sticky bit
};

// The identity of a folder, to tell it from another one put in its place.
struct FolderId {
  unsigned long long volume = 0;
  unsigned long long node = 0;
  bool operator==(const FolderId& other) const {
    return volume == other.volume && node == other.node;
  }
};

// Judges the folder at `path` (a link at `path` is followed: the folder it
// leads to is judged) and gives its identity in `id`.
FolderTrust JudgeFolder(const std::string& path, FolderId& id);

// Makes folder `path` (mode 0700) when it is missing, then checks that it is
// a real folder (not a link), owned by this user and writable by nobody
// else, and gives its identity. 0, or the system error number (EPERM when
// the checks fail).
int MakePrivateFolder(const std::string& path, FolderId& id);

// Creates `path` empty and readable by its owner only, when the name is
// free: a file, folder or link already there (a dangling link too) gives
// EEXIST and is left as it is. 0 or the system error number.
int ReserveFile(const std::string& path);

// Replaces the content of a file made by ReserveFile: the existing entry at
// `path` is opened without following a link and without waiting, and written
// only when it is a regular file of this user. 0, or the system error number
// (ELOOP for a link, EPERM for a file of another user, EINVAL for anything
// but a regular file).
int WriteReservedFile(const std::string& path, const std::string& content);

// A text that tells this user apart from the others on the machine.
std::string UserKey();

// A folder that only this process uses, made under the system's temporary
// folder (on Windows the one of the first call); empty when none could be
// made.
std::string MakeTemporaryFolder(const std::string& prefix);

// Whether anything, a dangling link included, has this name.
bool NameTaken(const std::string& path);

// Whether two paths reach one and the same existing file, however they are
// written (links, "..", doubled separators).
bool SameFile(const std::string& a, const std::string& b);

// A new private folder named `prefix` and six random characters inside
// `folder`; empty when none could be made.
std::string MakePrivateFolderIn(const std::string& folder, const std::string& prefix);

}  // namespace koraie::platform
