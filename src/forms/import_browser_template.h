/*
 * Declares one function that hands out a dialog layout by const reference.
 */
#pragma once
#include "ui/template.h"

namespace koraie::forms {

const ui::DialogTemplate& ImportBrowserTemplate();

}  // namespace koraie::forms
