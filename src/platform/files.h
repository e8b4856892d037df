#pragma once
// File system services beyond what C streams give.
#include <string>
#include <vector>

namespace koraie::platform {

bool PathExists(const std::string& path);
bool IsDirectory(const std::string& path);
bool IsRegularFile(const std::string& path);
// Deletes a file; true when it is gone afterwards.
bool RemoveFile(const std::string& path);
// Creates one folder (not its parents); 0 or the system error number.
int MakeFolder(const std::string& path);
// Creates a folder and whatever parents it lacks; 0 (also when it already
// exists as a folder) or the system error number.
int MakeFolderTree(const std::string& path);

// Replaces a file's content as a whole: the content goes to a new file in the
// same folder, is flushed to disk and renamed over `path`, so a crash leaves
// the old content or the new one, never a mix. 0 or the system error number.
int ReplaceFileContent(const std::string& path, const std::string& content);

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

// A folder that only this process uses, made under the system's temporary
// folder; empty when none could be made.
std::string MakeTemporaryFolder(const std::string& prefix);

}  // namespace koraie::platform
