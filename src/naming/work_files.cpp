#include "naming/work_files.h"

#include "naming/fields.h"
#include "platform/files.h"

namespace koraie::naming {

bool WorkFolderShared(const std::string& workFolder) {
  return platform::FolderWritableByOthers(workFolder.empty() ? "/" : workFolder);
}

std::string FilesFolder(const std::string& workFolder) {
  if (!WorkFolderShared(workFolder)) return workFolder;
  const std::string privateFolder = JoinPath(workFolder, "koraie-" + platform::UserKey());
  return platform::MakePrivateFolder(privateFolder) == 0 ? privateFolder : std::string();
}

}  // namespace koraie::naming
