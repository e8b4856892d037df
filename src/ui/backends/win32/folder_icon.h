#pragma once
// Icons of the forms, drawn rather than loaded: icon 2004 is a folder, a
// short tab at the upper left above a wide body, outlined in black, filled
// yellow at 32 pixels and light grey at 16, transparent elsewhere.
#include "ui/backends/win32/system_ui.h"

namespace koraie::ui::win32 {

constexpr int kFolderIconId = 2004;

// A new icon of `size` pixels for a template's icon id, or null for ids we
// do not know. The caller destroys it.
HICON MakeTemplateIcon(int iconId, int size);

}  // namespace koraie::ui::win32
