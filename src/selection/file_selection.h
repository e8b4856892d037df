#pragma once
// Choosing one file: the platform's file dialog, or the external selector
// `pathpick` in its file mode.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "koraie/koraie.h"

namespace koraie::selection {

// The selector works as an open dialog or as a save dialog.
enum class PickerVariant { Open, Save };

struct FilePickRequest {
  std::string title;
  std::string startFolder;
  std::string pattern;  // such as "*.txt"
  bool mustExist = false;
  // The longest path the caller can take; a longer answer is no choice.
  std::size_t maxLength = KORAIE_PATH_SIZE - 1;
};

// Runs the selector in file mode. `buffer` holds the current text on entry;
// it receives the chosen path when the selector exits 0 and answers a path
// that fits. Returns true only then (an unchanged answer counts as chosen).
bool SelectFileByPicker(const FilePickRequest& request, PickerVariant variant, std::string& buffer);

// SelectFile's standard open dialog: the request's title and start folder,
// two filter entries (the pattern described by itself, and "All Files"),
// the must-exist option when asked. The chosen path, or nothing.
std::optional<std::string> ChooseFileByDialog(const FilePickRequest& request);

// SelectFile's choice, the way the platform's major version asks (5: the
// selector as an open dialog, else the standard dialog). Both start at the
// environment's start folder: the dialog way first runs `prepareEnvironment`
// (the entry frame's check, which refreshes that folder), the selector does
// without it. A path longer than `maxLength` is no choice. The chosen path,
// or nothing.
std::optional<std::string> ChooseFileForHost(const std::string& title, const std::string& pattern,
                                             bool mustExist, std::size_t maxLength,
                                             const std::function<void()>& prepareEnvironment);

// The "Directives File" button of the option forms, both ways by platform
// version: the chosen existing text file, or nothing.
std::optional<std::string> ChooseDirectivesPath();

// The results window's Save, both ways by platform version: the chosen path,
// or nothing (cancel writes nothing).
std::optional<std::string> ChooseResultsSavePath();

}  // namespace koraie::selection
