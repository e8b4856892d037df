/*
 * Declares the shared, built-once layout of the new-features window.
 */
#pragma once
#include "ui/template.h"

namespace koraie::forms {

const ui::DialogTemplate& ReleaseInfoDialogTemplate();

}  // namespace koraie::forms
