#pragma once
// The folder of SelectFolder, which every later folder selection makes the
// start folder and the current directory.
#include <cstddef>
#include <string>

#include "koraie/koraie.h"

namespace koraie::state {

// Room of the host's folder buffer and of every folder buffer a selection
// fills, terminating NUL included: a chosen path must be shorter.
constexpr std::size_t kFolderBufferRoom = KORAIE_PATH_SIZE;

struct SelectionState {
  std::string selectedFolder;  // SelectFolder's folder, in and out
};

// The one process-wide record.
SelectionState& Selection();

}  // namespace koraie::state
