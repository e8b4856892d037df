#include "naming/work_files.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <map>
#include <optional>

#include "naming/fields.h"
#include "naming/time_key.h"
#include "platform/files.h"
#include "state/environment_state.h"
#include "ui/dialogs.h"

namespace koraie::naming {

namespace {

std::string PrivateFolderStem() { return "koraie-" + platform::UserKey(); }

// Whether `path` names an entry directly inside `folder`.
bool DirectlyInside(const std::string& path, const std::string& folder) {
  const std::string prefix = JoinPath(folder, "");
  return path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
         path.find(kPathSeparator, prefix.size()) == std::string::npos;
}

// The folder whose entries a work folder's files become: an empty one names
// the root, as a drive ("C:") names its root.
std::string Examined(const std::string& folder) {
  if (folder.empty() || folder.back() == ':') return folder + kPathSeparator;
  return folder;
}

// The folders handed out for work files, as named, with the identity each
// had then: a run goes ahead only while its folders are still these.
std::map<std::string, platform::FolderId>& HandedOutFolders() {
  static std::map<std::string, platform::FolderId> folders;
  return folders;
}

std::string HandOut(const std::string& folder, const platform::FolderId& id) {
  HandedOutFolders()[folder] = id;
  return folder;
}

// The fresh private folders this process made: removed when it ends, once
// nothing is left in them (a file handed to the host keeps its folder).
class MadeFolders {
 public:
  MadeFolders() = default;
  MadeFolders(const MadeFolders&) = delete;
  MadeFolders& operator=(const MadeFolders&) = delete;
  ~MadeFolders() {
    for (const std::string& folder : folders_) platform::RemoveEmptyFolder(folder);
  }
  void Add(const std::string& folder) { folders_.push_back(folder); }

 private:
  std::vector<std::string> folders_;
};

MadeFolders& FoldersMadeHere() {
  static MadeFolders made;
  return made;
}

// This user's private folder `folder`, made when missing; empty when what
// has the name fails the checks.
std::string PrivateFolder(const std::string& folder) {
  platform::FolderId id;
  if (platform::MakePrivateFolder(folder, id) != 0) return std::string();
  return HandOut(folder, id);
}

// This user's private folder inside the sticky `workFolder`: the usual one,
// or when someone else holds its name, a fresh one beside it.
std::string PrivateFolderIn(const std::string& workFolder) {
  const std::string usual = PrivateFolder(JoinPath(workFolder, PrivateFolderStem()));
  if (!usual.empty()) return usual;
  std::string& fresh = state::Environment().privateWorkFolder;
  if (DirectlyInside(fresh, workFolder)) {
    const std::string again = PrivateFolder(fresh);
    if (!again.empty()) return again;
  }
  fresh = platform::MakePrivateFolderIn(workFolder, PrivateFolderStem() + "-");
  if (fresh.empty()) return fresh;
  FoldersMadeHere().Add(fresh);
  fresh = PrivateFolder(fresh);
  return fresh;
}

// The folder for the work files; nothing when no folder can be trusted.
std::optional<std::string> UsableFolder() {
  // The names go into commands: a folder that begins with "-" must not make
  // them look like options.
  const std::string workFolder = NotAnOption(state::Environment().workFolder);
  platform::FolderId id;
  switch (platform::JudgeFolder(Examined(workFolder), id)) {
    case platform::FolderTrust::kMissing:
      return workFolder;
    case platform::FolderTrust::kPrivate:
      return HandOut(workFolder, id);
    case platform::FolderTrust::kUnsafe:
      return std::nullopt;
    case platform::FolderTrust::kSticky:
      break;
  }
  const std::string folder = PrivateFolderIn(workFolder);
  if (folder.empty()) return std::nullopt;
  return folder;
}

// Creates every one of `paths`; false, with none of them left, when one of
// the names is taken. A name that cannot be created for another reason is
// left to fail where it is used.
bool Reserve(const std::vector<std::string>& paths) {
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (platform::ReserveFile(paths[i]) != EEXIST) continue;
    for (std::size_t made = 0; made < i; ++made) platform::RemoveFile(paths[made]);
    return false;
  }
  return true;
}

}  // namespace

std::string WorkFileFolder() { return UsableFolder().value_or(std::string()); }

std::string NoPrivateFolderText(const std::string& workFolder) {
  return "The work folder " + workFolder +
         " is open to other users, and no private folder of yours could be made in it.\n";
}

std::string NoFreeNameText(const std::string& folder) {
  return "Every name the library tried for its work files in " + Examined(folder) +
         " is taken; nothing was run.\n";
}

bool WorkFoldersUnchanged(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    for (const auto& [folder, id] : HandedOutFolders()) {
      if (!DirectlyInside(path, folder)) continue;
      platform::FolderId now;
      if (platform::JudgeFolder(Examined(folder), now) != platform::FolderTrust::kPrivate ||
          !(now == id)) {
        return false;
      }
    }
  }
  return true;
}

std::vector<std::string> FreshWorkFiles(const std::vector<WorkFileStem>& stems) {
  std::vector<std::string> paths(stems.size());
  const std::optional<std::string> folder = UsableFolder();
  if (!folder) return paths;
  const long long now = static_cast<long long>(std::time(nullptr));
  for (long long ahead = 0; ahead < kWorkFileKeysTried; ++ahead) {
    const std::string key = TimeKeyFor(now + ahead);
    for (std::size_t i = 0; i < stems.size(); ++i) {
      paths[i] = JoinPath(*folder, stems[i].first + key + stems[i].second);
    }
    if (Reserve(paths)) return paths;
  }
  ui::ShowMessage(NoFreeNameText(*folder), ui::Icon::Stop);
  return std::vector<std::string>(stems.size());
}

std::string FreshWorkFile(const std::string& stem, const std::string& extension) {
  return FreshWorkFiles({{stem, extension}}).front();
}

bool WorkFileWritten(const std::string& path) {
  platform::FileStatus status;
  return platform::GetFileStatus(path, status) == 0 && !status.isDirectory && status.size > 0;
}

WorkFileGuard::~WorkFileGuard() {
  for (const std::string& path : paths_) platform::RemoveFile(path);
}

std::vector<std::string> WorkFileGuard::Name(const std::vector<WorkFileStem>& stems) {
  std::vector<std::string> paths = FreshWorkFiles(stems);
  for (const std::string& path : paths) Keep(path);
  return paths;
}

std::string WorkFileGuard::Name(const std::string& stem, const std::string& extension) {
  return Name({{stem, extension}}).front();
}

void WorkFileGuard::Keep(const std::string& path) {
  if (!path.empty()) paths_.push_back(path);
}

void WorkFileGuard::Release(const std::string& path) {
  paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
}

}  // namespace koraie::naming
