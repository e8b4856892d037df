#pragma once
// The folder of SelectFolder and the outcome of the last folder selection.
#include <cstddef>
#include <string>

namespace koraie::state {

// Room of the host's folder buffer and of every folder buffer a selection
// fills, terminating NUL included: a chosen path must be shorter.
constexpr std::size_t kFolderBufferRoom = 260;

struct SelectionState {
  std::string selectedFolder;     // SelectFolder's folder, in and out
  std::string folderDialogTitle;  // the title given to SelectFolder
  int folderChosen = 0;           // 1 when the last folder selection produced a folder
};

// The one process-wide record.
SelectionState& Selection();

}  // namespace koraie::state
