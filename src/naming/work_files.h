#pragma once
// Where the library keeps the files it names in the work folder (batch
// files, logs, temporary parts, generated directives, the selector's
// answer), and their names with a time key.
#include <string>
#include <utility>
#include <vector>

namespace koraie::naming {

// The folder for the library's own files of the current work folder, judged
// by who can change what it holds: the work folder itself when only this
// user (or the administrator) may write to it; when others may write to it
// but it is sticky and belongs to this user or the administrator, as /tmp
// does, a private folder of this user inside it, made when missing and
// checked at every call (a real folder of this user that nobody else may
// write). When the private folder's name is taken by something that fails
// the checks (a link, another user's folder, a folder open to others) a fresh
// private folder is made beside it and used for the rest of the process,
// checked again before each use. Empty when no folder can be trusted: the
// work folder belongs to another user, or others may write to it without the
// sticky bit, or no private folder can be had in it. A missing work folder
// is given as it is (nothing can be made there).
std::string WorkFileFolder();

// The message shown when no folder for the work files can be trusted: the
// work folder is open to other users (or theirs) and no private folder can
// be had in it.
std::string NoPrivateFolderText(const std::string& workFolder);

// Whether the folders that hold `paths` are still the folders WorkFileFolder
// handed out for them: trusted as private and the very same folder, not one
// put in its place since. Paths outside any folder handed out (named by a
// caller elsewhere) and empty paths are not judged here.
bool WorkFoldersUnchanged(const std::vector<std::string>& paths);

// A stem and an extension: "tbat" and ".sh" name tbatKEY.sh.
using WorkFileStem = std::pair<std::string, std::string>;

// Paths WorkFileFolder() + separator + stem + KEY + extension for each stem,
// with one key for all, each created empty and exclusively (readable by this
// user only) as its name is formed, so that no two runs - of this process or
// of another one - ever share a file and nothing already there is written
// through. The key is that of now, or of the next second after it under which
// every name is free; after kWorkFileKeysTried keys a message says that no
// free name was found and the paths are empty. Empty paths too when
// WorkFileFolder() is empty: a file the library cannot keep to itself is not
// made at all. In a folder where nothing can be created (missing, not
// writable) the names of now are given as they are, and the runs that use
// them fail there. The caller removes the files (WorkFileGuard does).
std::vector<std::string> FreshWorkFiles(const std::vector<WorkFileStem>& stems);
std::string FreshWorkFile(const std::string& stem, const std::string& extension = "");

// How many keys FreshWorkFiles tries, one a second from now on.
constexpr long long kWorkFileKeysTried = 3601;

// Whether a work file that FreshWorkFiles made empty has been written since.
bool WorkFileWritten(const std::string& path);

// The message shown when every key tried gives a taken name in `folder`.
std::string NoFreeNameText(const std::string& folder);

// The work files of one run - log, error file, temporary parts, generated
// directives, batch file: named through the guard and deleted when it goes
// out of scope, whichever way the run ends, in the order they were named or
// kept. A file named empty (no private folder could be had) is not kept.
class WorkFileGuard {
 public:
  WorkFileGuard() = default;
  ~WorkFileGuard();
  WorkFileGuard(const WorkFileGuard&) = delete;
  WorkFileGuard& operator=(const WorkFileGuard&) = delete;

  // FreshWorkFiles, kept for deletion.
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
};

}  // namespace koraie::naming
