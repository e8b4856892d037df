// Placeholder until the selection subsystem lands: nothing is chosen. To be
// replaced by the real folder and file selection.
#include "selection/file_selection.h"
#include "selection/folder_selection.h"
#include "state/selection_state.h"

namespace koraie::selection {

bool SelectFolderInto(FolderBuffer) {
  state::Selection().folderChosen = 0;
  return false;
}

std::optional<std::string> ChooseDirectivesPath() { return std::nullopt; }

std::optional<std::string> ChooseResultsSavePath() { return std::nullopt; }

}  // namespace koraie::selection
