// Layout of the results window, in dialog units.
#include "forms/results_template.h"

#include "forms/results_dialog.h"
#include "ui/template_builders.h"

namespace koraie::forms {

// Builds the template on the first call and returns the same static object afterwards, so callers
// may keep the reference.
const ui::DialogTemplate& ResultsDialogTemplate() {
  // Dismiss and Save share the right column 18 units apart; the edit ends at 51 + 256 = 307, which
  // leaves the 7-unit margin to the 314 height.
  static const ui::DialogTemplate dialog =
      ui::Dialog(kResultsDialogId, "Translation Results", 336, 314)
          .Controls({
              ui::PushButton(ResultsDialog::kDismissButton, "Dismiss", {279, 7, 50, 14}).Default(),
              ui::PushButton(ResultsDialog::kSaveButton, "Save", {279, 25, 50, 14}),
              ui::Label(ResultsDialog::kHeadingControl, "", {21, 22, 243, 8}).Center(),
              ui::Edit(ResultsDialog::kTextControl, {7, 51, 326, 256})
                  .MultiLine()
                  .ReadOnly()
                  .Border()
                  .VScroll()
                  .HScroll(),
          });
  return dialog;
}

}  // namespace koraie::forms
