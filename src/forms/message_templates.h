/*
 * Declares the layouts of the error, text view and save prompt forms.
 */
#pragma once
#include "ui/template.h"

namespace koraie::forms {

const ui::DialogTemplate& ErrorDialogTemplate();
const ui::DialogTemplate& TextViewDialogTemplate();
const ui::DialogTemplate& SavePromptDialogTemplate();

}  // namespace koraie::forms
