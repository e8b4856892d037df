#pragma once
// Choosing a folder: the folder form of the dialog layer, or the external
// selector `pathpick`. Each way fills one of the shared folder buffers, whose
// identity also picks the title shown.
#include <optional>
#include <string>

namespace koraie::selection {

enum class FolderBuffer {
  Selected,     // SelectFolder's folder (state::Selection().selectedFolder)
  Source,       // the import browser's folder (state::Settings().sourceFolder)
  Destination,  // the export forms' folder (state::Settings().destinationFolder)
};

// The buffer's text, in and out of a selection.
std::string& FolderBufferText(FolderBuffer buffer);
// The title of the selection that fills `buffer`.
std::string FolderTitle(FolderBuffer buffer);

// Both start at the buffer's content and leave the chosen folder in it;
// state::Selection().folderChosen tells whether one was chosen. Both end by
// copying SelectFolder's folder into the start folder and making it the
// current directory.
void SelectFolderByDialog(FolderBuffer buffer);
void SelectFolderByPicker(FolderBuffer buffer);

// The way the platform's major version asks for (5: the external selector,
// else the dialog); true when a folder was chosen.
bool SelectFolderInto(FolderBuffer buffer);

// The same as a value: the buffer starts at `start`; the folder chosen, or
// nothing.
std::optional<std::string> ChooseFolderFrom(FolderBuffer buffer, const std::string& start);

}  // namespace koraie::selection
