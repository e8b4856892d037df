// Layout of the results window, in dialog units.
#include "forms/results_template.h"

#include "forms/results_dialog.h"

namespace koraie::forms {

using ui::ControlKind;

const ui::DialogTemplate& ResultsDialogTemplate() {
  static const ui::DialogTemplate dialog{
      kResultsDialogId, "Translation Results", 336, 314, "MS Sans Serif", 8, true,
      {
          {ResultsDialog::kDismissButton, ControlKind::PushButton, "Dismiss", {279, 7, 50, 14},
           ui::kStyleDefault},
          {ResultsDialog::kSaveButton, ControlKind::PushButton, "Save", {279, 25, 50, 14},
           ui::kStyleNone},
          {ResultsDialog::kHeadingControl, ControlKind::Label, "", {21, 22, 243, 8},
           ui::kStyleCenter},
          {ResultsDialog::kTextControl, ControlKind::Edit, "", {7, 51, 326, 256},
           ui::kStyleMultiLine | ui::kStyleReadOnly | ui::kStyleBorder | ui::kStyleVScroll |
               ui::kStyleHScroll},
      }};
  return dialog;
}

}  // namespace koraie::forms
