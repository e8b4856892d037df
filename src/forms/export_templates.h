#pragma once
// Layouts of the six export option forms.
#include "ui/template.h"

namespace koraie::forms {

const ui::DialogTemplate& ExportIgesDialogTemplate();
const ui::DialogTemplate& ExportProEDialogTemplate();
const ui::DialogTemplate& ExportDxfDialogTemplate();
const ui::DialogTemplate& ExportVdaDialogTemplate();
const ui::DialogTemplate& ExportPartCopyDialogTemplate();
const ui::DialogTemplate& ExportSatDialogTemplate();

}  // namespace koraie::forms
