/*
 * Declares the accessors for the two folder choosers' layouts.
 */
#pragma once
#include "ui/template.h"

namespace koraie::forms {

const ui::DialogTemplate& FolderDialogTemplate();
const ui::DialogTemplate& OldFolderDialogTemplate();

}  // namespace koraie::forms
