#pragma once
// A form's template as the in-memory dialog template the system's dialog
// functions take: a header, then one item per control, each DWORD-aligned,
// in dialog units as the template gives them.
#include <string>
#include <vector>

#include "ui/backends/win32/system_ui.h"
#include "ui/controls.h"
#include "ui/template.h"

namespace koraie::ui::win32 {

// How one control is made: its window class and styles.
struct NativeControl {
  const wchar_t* className = L"";  // a registered class name
  WORD atom = 0;                   // or one of the predefined class atoms
  DWORD style = 0;
  DWORD exStyle = 0;
};

NativeControl NativeControlFor(const ControlState& state);

// The dialog id of control `id`; static texts without an id get the
// conventional -1.
WORD DialogItemId(int id);

// The template in WORDs; the vector's storage is DWORD-aligned, as the
// dialog functions require.
std::vector<WORD> BuildDialogTemplate(const DialogTemplate& dialog,
                                      const std::vector<ControlState>& controls,
                                      const std::string& title);

}  // namespace koraie::ui::win32
