#pragma once
// Choosing a folder: the folder form of the dialog layer, or the external
// selector `pathpick`. A selection starts at a folder and hands back the one
// chosen; the import browser's and the export forms' selections are titled
// by their purpose, SelectFolder's by the host.
#include <optional>
#include <string>

namespace koraie::selection {

// Whose folder a selection chooses; it picks the title.
enum class FolderPurpose {
  Import,  // the import browser's
  Export,  // an export form's
};

// The title of a selection for `purpose`.
std::string FolderTitle(FolderPurpose purpose);

// Both show `title`, start at `folder` and leave the chosen folder in it;
// true when one was chosen. Both end by making SelectFolder's folder the
// start folder and the current directory.
bool SelectFolderByDialog(std::string& folder, const std::string& title);
bool SelectFolderByPicker(std::string& folder, const std::string& title);

// A folder for `purpose`, chosen the way the platform's major version asks
// for (5: the external selector, else the dialog), starting at `start`; the
// folder chosen, or nothing.
std::optional<std::string> ChooseFolderFor(FolderPurpose purpose, const std::string& start);

// SelectFolder's choice under `title`, the same way. It starts at
// `hostFolder` without its leading white space and with native separators,
// which becomes SelectFolder's folder (kept for the selections that follow)
// and takes the chosen folder. The chosen folder, or nothing.
std::optional<std::string> ChooseFolderForHost(const std::string& title, std::string hostFolder);

}  // namespace koraie::selection
