#pragma once
// Icons of the forms, drawn rather than loaded: icon 2004 is a folder, a
// short tab at the upper left above a wide body, outlined in black, filled
// yellow at 32 pixels and light grey at 16, transparent elsewhere.
#include <QIcon>
#include <QPixmap>

namespace koraie::ui::qt {

constexpr int kFolderIconId = 2004;

QPixmap DrawFolder(int size);
// The icon for a template's icon id; a null icon for ids we do not know.
QIcon TemplateIcon(int iconId);

}  // namespace koraie::ui::qt
