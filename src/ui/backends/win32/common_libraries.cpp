/*
 * Looks up the common-control and common-dialog entry points by name at run time. The lambda runs
 * once, on the first call, as the local static is initialised. Its result is either the filled
 * table, or null when any library or function is missing. That result is returned on every later
 * call, so a failure is never retried.
 */
#include "ui/backends/win32/common_libraries.h"

namespace koraie::ui::win32 {

namespace {

template <typename Function>
bool Find(HMODULE module, const char* name, Function& function) {
  // A library that failed to load yields a null pointer without a lookup.
  FARPROC address = module ? ::GetProcAddress(module, name) : nullptr;
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(address));
  return function != nullptr;
}

}  // namespace

const CommonLibraries* LoadCommonLibraries() {
  static const CommonLibraries* loaded = [] () -> const CommonLibraries* {
    static CommonLibraries libraries;
    HMODULE controls = ::LoadLibraryW(L"comctl32.dll");
    HMODULE dialogs = ::LoadLibraryW(L"comdlg32.dll");
    // The && chain stops at the first missing function.
    const bool found = Find(controls, "InitCommonControlsEx", libraries.initCommonControlsEx) &&
                       Find(dialogs, "GetOpenFileNameW", libraries.getOpenFileName) &&
                       Find(dialogs, "GetSaveFileNameW", libraries.getSaveFileName);
    return found ? &libraries : nullptr;
  }();
  return loaded;
}

}  // namespace koraie::ui::win32
