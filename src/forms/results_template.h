/*
 * Declares the shared, built-once layout of the results window.
 */
#pragma once
#include "ui/template.h"

namespace koraie::forms {

const ui::DialogTemplate& ResultsDialogTemplate();

}  // namespace koraie::forms
