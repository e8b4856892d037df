#pragma once
// The common controls and common dialogs, loaded when the backend starts
// rather than with the library: loading them sets up the desktop, which a
// host that never shows one of our dialogs should not wait for (a second
// for each process under some window layers).
#include "ui/backends/win32/system_ui.h"

namespace koraie::ui::win32 {

struct CommonLibraries {
  BOOL(WINAPI* initCommonControlsEx)(const INITCOMMONCONTROLSEX*) = nullptr;
  BOOL(WINAPI* getOpenFileName)(OPENFILENAMEW*) = nullptr;
  BOOL(WINAPI* getSaveFileName)(OPENFILENAMEW*) = nullptr;
};

// The functions, or null when a library or one of them is missing. Loaded
// once; the libraries stay loaded.
const CommonLibraries* LoadCommonLibraries();

}  // namespace koraie::ui::win32
