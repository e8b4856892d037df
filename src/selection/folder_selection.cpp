#include "selection/folder_selection.h"

#include <utility>

#include "forms/folder_dialog.h"
#include "naming/fields.h"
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

// Puts the chosen folder, if any, into the buffer; whether there was one.
bool Choose(FolderBuffer buffer, const std::optional<std::string>& chosen) {
  if (!chosen) return false;
  FolderBufferText(buffer) = *chosen;
  return true;
}

bool SelectFolderTitled(FolderBuffer buffer, const std::string& title) {
  if (platform::UseExternalSelector()) return SelectFolderByPicker(buffer, title);
  return SelectFolderByDialog(buffer, title);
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
  if (buffer == FolderBuffer::Source) return "Select Import From  Folder";
  return "Select Export To Folder";
}

bool SelectFolderByDialog(FolderBuffer buffer, const std::string& title) {
  const std::string start = FolderBufferText(buffer);
  bool chosen = false;
  if (platform::MajorVersion() == platform::kOldStyleDialogVersion) {
    forms::OldFolderDialog dialog(title, start);
    dialog.DoModal();
    chosen = Choose(buffer, dialog.Chosen());
  } else {
    forms::FolderDialog dialog(title, start);
    dialog.DoModal();
    chosen = Choose(buffer, dialog.Chosen());
  }
  FinishSelection();
  return chosen;
}

bool SelectFolderByPicker(FolderBuffer buffer, const std::string& title) {
  const std::string& text = FolderBufferText(buffer);
  const std::optional<std::string> answer =
      RunPicker({"/s dir", "/t " + title, "/d " + text}, state::kFolderBufferRoom - 1);
  // Choosing the start folder again, or answering nothing, chooses nothing.
  const bool chosen = answer && !answer->empty() && *answer != text && Choose(buffer, answer);
  FinishSelection();
  return chosen;
}

bool SelectFolderInto(FolderBuffer buffer) {
  return SelectFolderTitled(buffer, FolderTitle(buffer));
}

std::optional<std::string> ChooseFolderForHost(const std::string& title, std::string hostFolder) {
  hostFolder.erase(0, hostFolder.find_first_not_of(" \t\n\v\f\r"));
  naming::ToBackslashes(hostFolder);
  std::string& folder = state::Selection().selectedFolder;
  folder = std::move(hostFolder);
  if (!SelectFolderTitled(FolderBuffer::Selected, title)) return std::nullopt;
  return folder;
}

std::optional<std::string> ChooseFolderFrom(FolderBuffer buffer, const std::string& start) {
  FolderBufferText(buffer) = start;
  if (!SelectFolderInto(buffer)) return std::nullopt;
  return FolderBufferText(buffer);
}

}  // namespace koraie::selection
