#pragma once
// Layouts of the five import option forms.
#include "ui/template.h"

namespace koraie::forms {

const ui::DialogTemplate& ImportIgesDialogTemplate();
const ui::DialogTemplate& ImportDxfDialogTemplate();
const ui::DialogTemplate& ImportVdaDialogTemplate();
const ui::DialogTemplate& ImportPartCopyDialogTemplate();
const ui::DialogTemplate& ImportSatDialogTemplate();

}  // namespace koraie::forms
