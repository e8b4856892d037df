#pragma once
// Where the library keeps the files it names in the work folder (batch
// files, logs, temporary parts, generated directives, the selector's
// answer), and their names with a time key.
#include <string>
#include <utility>
#include <vector>

namespace koraie::naming {

// The folder for the library's own files of the current work folder: the
// work folder itself, or - when other users may write to it, as to /tmp - a
// private folder of this user inside it, made when missing and checked at
// every call (a real folder of this user that nobody else may write). When
// the private folder's name is taken by something that fails the checks (a
// link, another user's folder, a folder open to others) a fresh private
// folder is made beside it and used for the rest of the process, checked
// again before each use. Empty only when no private folder can be had.
std::string WorkFileFolder();

// The message shown when the work folder is open to other users and no
// private folder can be had in it.
std::string NoPrivateFolderText(const std::string& workFolder);

// A stem and an extension: "tbat" and ".sh" name tbatKEY.sh.
using WorkFileStem = std::pair<std::string, std::string>;

// Paths WorkFileFolder() + separator + stem + KEY + extension for each stem,
// with one key for all: the key of now, or of the next second after it
// under which none of the names is taken - on disk, or held by a guard of
// this process that has not made its file yet - so that nothing already
// there is ever written through. Empty paths when WorkFileFolder() is empty:
// a file the library cannot keep to itself is not made at all.
std::vector<std::string> FreshWorkFiles(const std::vector<WorkFileStem>& stems);
std::string FreshWorkFile(const std::string& stem, const std::string& extension = "");

// The work files of one run - log, error file, temporary parts, generated
// directives, batch file: named through the guard and deleted when it goes
// out of scope, whichever way the run ends, in the order they were named or
// kept. A file named empty (no private folder could be had) is not kept.
// The names a guard forms are held for it until it goes, so that runs on
// other threads never get them, even within the same second.
class WorkFileGuard {
 public:
  WorkFileGuard() = default;
  ~WorkFileGuard();
  WorkFileGuard(const WorkFileGuard&) = delete;
  WorkFileGuard& operator=(const WorkFileGuard&) = delete;

  // FreshWorkFiles, kept for deletion and held for this guard.
  std::vector<std::string> Name(const std::vector<WorkFileStem>& stems);
  // FreshWorkFile, kept for deletion.
  std::string Name(const std::string& stem, const std::string& extension = "");
  // Keeps `path` for deletion too (a file named elsewhere, such as the
  // host's part file that an export consumes).
  void Keep(const std::string& path);
  // Lets go of `path`: it outlives the guard (a file handed to the host).
  void Release(const std::string& path);

 private:
  std::vector<std::string> paths_;
  std::vector<std::string> held_;  // formed here, held from other guards
};

}  // namespace koraie::naming
