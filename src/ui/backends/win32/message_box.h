#pragma once
// Message boxes through the system's message box.
#include "ui/backends/win32/system_ui.h"
#include "ui/dialogs.h"

namespace koraie::ui::win32 {

// The icon and button flags of a request.
UINT MessageBoxFlags(const MessageBoxRequest& message);
// The answer of the box's return value; a failed box gets the default.
Answer AnswerOf(int boxResult, Buttons buttons);

Answer ShowMessageBox(const MessageBoxRequest& message, HWND owner);

}  // namespace koraie::ui::win32
