#include "naming/work_files.h"

#include <algorithm>
#include <ctime>

#include "naming/fields.h"
#include "naming/time_key.h"
#include "platform/files.h"
#include "state/environment_state.h"

namespace koraie::naming {

namespace {

// Seconds ahead of now that are tried for a key under which no name is taken.
constexpr long long kKeysTried = 3600;

bool InsideFolder(const std::string& path, const std::string& folder) {
  return path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0 &&
         path[folder.size()] == kPathSeparator &&
         path.find(kPathSeparator, folder.size() + 1) == std::string::npos;
}

}  // namespace

std::string WorkFileFolder() {
  state::EnvironmentState& env = state::Environment();
  const std::string& work = env.workFolder;
  if (!platform::FolderWritableByOthers(work)) return work;
  std::string& own = env.privateWorkFolder;
  if (!InsideFolder(own, work) || platform::EnsurePrivateFolder(own) != 0) {
    own = JoinPath(work, platform::PrivateFolderName());
    if (platform::EnsurePrivateFolder(own) != 0) {
      own = platform::MakePrivateFolderIn(work, platform::PrivateFolderName() + "-");
      if (own.empty() || platform::EnsurePrivateFolder(own) != 0) {
        own.clear();
        return work;
      }
    }
  }
  return own;
}

std::vector<std::string> FreshWorkFiles(const std::vector<WorkFileStem>& stems) {
  const std::string folder = WorkFileFolder();
  const long long now = static_cast<long long>(std::time(nullptr));
  std::vector<std::string> paths;
  for (long long ahead = 0; ahead <= kKeysTried; ++ahead) {
    const std::string key = TimeKeyFor(now + ahead);
    paths.clear();
    for (const WorkFileStem& stem : stems) {
      paths.push_back(JoinPath(folder, stem.first + key + stem.second));
    }
    if (std::none_of(paths.begin(), paths.end(), platform::NameTaken)) break;
  }
  return paths;
}

std::string FreshWorkFile(const std::string& stem, const std::string& extension) {
  return FreshWorkFiles({{stem, extension}}).front();
}

}  // namespace koraie::naming
