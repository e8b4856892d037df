#pragma once
// The system's open and save dialogs.
#include <optional>
#include <string>

#include "ui/backends/win32/system_ui.h"
#include "ui/dialogs.h"

namespace koraie::ui::win32 {

// "Description|pattern|...||" as the dialogs take it: every '|' a NUL, the
// whole ended by two NULs.
std::wstring DialogFilter(const std::string& filter);
// The OFN_ flags of the request's option words.
DWORD DialogOptions(const FileDialogRequest& dialog);

// The chosen path, or nothing when the user cancelled.
std::optional<std::string> ShowFileChooser(const FileDialogRequest& dialog, HWND owner);

}  // namespace koraie::ui::win32
