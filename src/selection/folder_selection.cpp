#include "selection/folder_selection.h"

#include "forms/folder_dialog.h"
#include "platform/environment.h"
#include "platform/module.h"
#include "selection/picker.h"
#include "state/environment_state.h"
#include "state/selection_state.h"
#include "state/translation_settings.h"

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

void Choose(FolderBuffer buffer, const std::optional<std::string>& chosen) {
  if (!chosen) return;
  FolderBufferText(buffer) = *chosen;
  state::Selection().folderChosen = 1;
}

}  // namespace

std::string& FolderBufferText(FolderBuffer buffer) {
  switch (buffer) {
    case FolderBuffer::Selected: return state::Selection().selectedFolder;
    case FolderBuffer::Source: return state::Settings().sourceFolder;
    case FolderBuffer::Destination: break;
  }
  return state::Settings().destinationFolder;
}

std::string FolderTitle(FolderBuffer buffer) {
  switch (buffer) {
    case FolderBuffer::Selected: return state::Selection().folderDialogTitle;
    case FolderBuffer::Source: return "Select Import From  Folder";
    case FolderBuffer::Destination: break;
  }
  return "Select Export To Folder";
}

void SelectFolderByDialog(FolderBuffer buffer) {
  state::Selection().folderChosen = 0;
  const std::string start = FolderBufferText(buffer);
  if (platform::MajorVersion() == platform::kOldStyleDialogVersion) {
    forms::OldFolderDialog dialog(FolderTitle(buffer), start);
    dialog.DoModal();
    Choose(buffer, dialog.Chosen());
  } else {
    forms::FolderDialog dialog(FolderTitle(buffer), start);
    dialog.DoModal();
    Choose(buffer, dialog.Chosen());
  }
  FinishSelection();
}

void SelectFolderByPicker(FolderBuffer buffer) {
  state::Selection().folderChosen = 0;
  std::string& text = FolderBufferText(buffer);
  const std::optional<std::string> answer =
      RunPicker({"/s dir", "/t " + FolderTitle(buffer), "/d " + text}, state::kFolderBufferRoom - 1);
  // Choosing the start folder again, or answering nothing, chooses nothing.
  if (answer && !answer->empty() && *answer != text) Choose(buffer, answer);
  FinishSelection();
}

bool SelectFolderInto(FolderBuffer buffer) {
  if (platform::UseExternalSelector()) {
    SelectFolderByPicker(buffer);
  } else {
    SelectFolderByDialog(buffer);
  }
  return state::Selection().folderChosen == 1;
}

std::optional<std::string> ChooseFolderFrom(FolderBuffer buffer, const std::string& start) {
  FolderBufferText(buffer) = start;
  if (!SelectFolderInto(buffer)) return std::nullopt;
  return FolderBufferText(buffer);
}

}  // namespace koraie::selection
