#pragma once
// Texts between the form (system code page, lines as the form keeps them)
// and the system's wide-character windows.
#include <string>

#include "ui/backends/win32/system_ui.h"

namespace koraie::ui::win32 {

// A window's text in the system code page.
std::string WindowText(HWND window);
void SetWindowTextIfChanged(HWND window, const std::string& text);

// Multi-line edit controls break lines at "\r\n" only: a lone "\n" becomes
// "\r\n", a "\r\n" stays.
std::string ToEditLines(const std::string& text);

}  // namespace koraie::ui::win32
