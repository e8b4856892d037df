#include "naming/work_files.h"

#include <algorithm>
#include <ctime>
#include <mutex>
#include <set>

#include "naming/fields.h"
#include "naming/time_key.h"
#include "platform/files.h"
#include "state/environment_state.h"

namespace koraie::naming {

namespace {

// Seconds ahead of now that are tried for a key under which no name is taken.
constexpr long long kKeysTried = 3600;

std::string PrivateFolderStem() { return "koraie-" + platform::UserKey(); }

// Whether `path` names an entry directly inside `folder`.
bool DirectlyInside(const std::string& path, const std::string& folder) {
  const std::string prefix = JoinPath(folder, "");
  return path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
         path.find(kPathSeparator, prefix.size()) == std::string::npos;
}

// Whether other users may write to `workFolder`.
bool WorkFolderShared(const std::string& workFolder) {
  return platform::FolderWritableByOthers(workFolder.empty() ? std::string(1, kPathSeparator) : workFolder);
}

// The work folder itself, or this user's private folder inside a shared one;
// empty when that folder's name is taken by something unsafe.
std::string FilesFolder(const std::string& workFolder) {
  if (!WorkFolderShared(workFolder)) return workFolder;
  const std::string privateFolder = JoinPath(workFolder, PrivateFolderStem());
  return platform::MakePrivateFolder(privateFolder) == 0 ? privateFolder : std::string();
}

// The names guards of this process have formed and not let go of yet: a
// name is taken from the moment it is formed, before its file exists.
struct HeldNames {
  std::mutex mutex;
  std::set<std::string> names;
};

HeldNames& Held() {
  static HeldNames held;
  return held;
}

bool NameHeld(const std::string& path) { return Held().names.count(path) != 0; }

// The names of `stems` under the first free key from now on; with `hold`
// they are held until LetGo, chosen and held in one step.
std::vector<std::string> FormWorkFiles(const std::vector<WorkFileStem>& stems, bool hold) {
  const std::string folder = WorkFileFolder();
  std::vector<std::string> paths(stems.size());
  if (folder.empty() && WorkFolderShared(state::Environment().workFolder)) return paths;
  const long long now = static_cast<long long>(std::time(nullptr));
  HeldNames& held = Held();
  std::lock_guard<std::mutex> lock(held.mutex);
  for (long long ahead = 0; ahead <= kKeysTried; ++ahead) {
    const std::string key = TimeKeyFor(now + ahead);
    for (std::size_t i = 0; i < stems.size(); ++i) {
      paths[i] = JoinPath(folder, stems[i].first + key + stems[i].second);
    }
    const bool taken = std::any_of(paths.begin(), paths.end(), [](const std::string& path) {
      return NameHeld(path) || platform::NameTaken(path);
    });
    if (!taken) break;
  }
  if (hold) {
    for (const std::string& path : paths) {
      if (!path.empty()) held.names.insert(path);
    }
  }
  return paths;
}

void LetGo(const std::vector<std::string>& paths) {
  HeldNames& held = Held();
  std::lock_guard<std::mutex> lock(held.mutex);
  for (const std::string& path : paths) held.names.erase(path);
}

}  // namespace

std::string WorkFileFolder() {
  state::EnvironmentState& env = state::Environment();
  const std::string folder = FilesFolder(env.workFolder);
  if (!folder.empty()) return folder;
  if (!WorkFolderShared(env.workFolder)) return folder;
  // Someone else holds the usual name: a fresh folder beside it.
  std::string& fresh = env.privateWorkFolder;
  if (DirectlyInside(fresh, env.workFolder) && platform::MakePrivateFolder(fresh) == 0) {
    return fresh;
  }
  fresh = platform::MakePrivateFolderIn(env.workFolder, PrivateFolderStem() + "-");
  if (fresh.empty() || platform::MakePrivateFolder(fresh) != 0) fresh.clear();
  return fresh;
}

std::string NoPrivateFolderText(const std::string& workFolder) {
  return "The work folder " + workFolder +
         " is open to other users, and no private folder of yours could be made in it.\n";
}

std::vector<std::string> FreshWorkFiles(const std::vector<WorkFileStem>& stems) {
  return FormWorkFiles(stems, false);
}

std::string FreshWorkFile(const std::string& stem, const std::string& extension) {
  return FreshWorkFiles({{stem, extension}}).front();
}

WorkFileGuard::~WorkFileGuard() {
  for (const std::string& path : paths_) platform::RemoveFile(path);
  // Only once the files are gone may another guard form their names again.
  LetGo(held_);
}

std::vector<std::string> WorkFileGuard::Name(const std::vector<WorkFileStem>& stems) {
  std::vector<std::string> paths = FormWorkFiles(stems, true);
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    held_.push_back(path);
    Keep(path);
  }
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
