#include "selection/folder_selection.h"

#include <utility>

#include "forms/folder_dialog.h"
#include "naming/fields.h"
#include "platform/environment.h"
#include "platform/module.h"
#include "selection/picker.h"
#include "state/environment_state.h"
#include "state/selection_state.h"

namespace koraie::selection {

namespace {

// Every folder selection ends here, whichever buffer it filled and also when
// the selector could not be asked: SelectFolder's folder becomes the start
// folder and the current directory (a failure to change is of no concern).
void FinishSelection() {
  const std::string& folder = state::Selection().selectedFolder;
  state::Environment().startFolder = folder;
  platform::ChangeDirectory(folder);
}

// Puts the chosen folder, if any, into `folder`; whether there was one.
bool Choose(std::string& folder, const std::optional<std::string>& chosen) {
  if (!chosen) return false;
  folder = *chosen;
  return true;
}

bool SelectFolderTitled(std::string& folder, const std::string& title) {
  if (platform::UseExternalSelector()) return SelectFolderByPicker(folder, title);
  return SelectFolderByDialog(folder, title);
}

}  // namespace

std::string FolderTitle(FolderPurpose purpose) {
  if (purpose == FolderPurpose::Import) return "Select Import From  Folder";
  return "Select Export To Folder";
}

bool SelectFolderByDialog(std::string& folder, const std::string& title) {
  const std::string start = folder;
  bool chosen = false;
  if (platform::MajorVersion() == platform::kOldStyleDialogVersion) {
    forms::OldFolderDialog dialog(title, start);
    dialog.DoModal();
    chosen = Choose(folder, dialog.Chosen());
  } else {
    forms::FolderDialog dialog(title, start);
    dialog.DoModal();
    chosen = Choose(folder, dialog.Chosen());
  }
  FinishSelection();
  return chosen;
}

bool SelectFolderByPicker(std::string& folder, const std::string& title) {
  const std::optional<std::string> answer =
      RunPicker({"/s dir", "/t " + title, "/d " + folder}, state::kFolderBufferRoom - 1);
  // Choosing the start folder again, or answering nothing, chooses nothing.
  const bool chosen = answer && !answer->empty() && *answer != folder && Choose(folder, answer);
  FinishSelection();
  return chosen;
}

std::optional<std::string> ChooseFolderFor(FolderPurpose purpose, const std::string& start) {
  std::string folder = start;
  if (!SelectFolderTitled(folder, FolderTitle(purpose))) return std::nullopt;
  return folder;
}

std::optional<std::string> ChooseFolderForHost(const std::string& title, std::string hostFolder) {
  hostFolder.erase(0, hostFolder.find_first_not_of(" \t\n\v\f\r"));
  naming::ToBackslashes(hostFolder);
  std::string& folder = state::Selection().selectedFolder;
  folder = std::move(hostFolder);
  if (!SelectFolderTitled(folder, title)) return std::nullopt;
  return folder;
}

}  // namespace koraie::selection
