// Stands in for the folder selection until it lands on main: no folder is
// ever chosen. Delete this file when merging the real selection.
#include "selection/folder_selection.h"

namespace koraie::selection {

bool SelectFolderInto(FolderBuffer) { return false; }

}  // namespace koraie::selection
