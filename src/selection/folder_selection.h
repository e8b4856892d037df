#pragma once
// Choosing a folder: the folder form of the dialog layer, or the external
// selector `pathpick`. Each way fills one of the shared folder buffers; a
// selection into the import browser's or the export forms' folder is titled
// by the buffer, SelectFolder's by the host.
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
// The title of a selection into the import browser's or the export forms'
// folder.
std::string FolderTitle(FolderBuffer buffer);

// Both show `title`, start at the buffer's content and leave the chosen
// folder in it; true when one was chosen. Both end by copying SelectFolder's
// folder into the start folder and making it the current directory.
bool SelectFolderByDialog(FolderBuffer buffer, const std::string& title);
bool SelectFolderByPicker(FolderBuffer buffer, const std::string& title);

// The import browser's or the export forms' folder, chosen the way the
// platform's major version asks for (5: the external selector, else the
// dialog); true when a folder was chosen.
bool SelectFolderInto(FolderBuffer buffer);

// The same as a value: the buffer starts at `start`; the folder chosen, or
// nothing.
std::optional<std::string> ChooseFolderFrom(FolderBuffer buffer, const std::string& start);

// SelectFolder's choice under `title`, the same way. It starts at
// `hostFolder` without its leading white space and with native separators,
// which becomes SelectFolder's folder (kept for the selections that follow)
// and takes the chosen folder. The chosen folder, or nothing.
std::optional<std::string> ChooseFolderForHost(const std::string& title, std::string hostFolder);

}  // namespace koraie::selection
