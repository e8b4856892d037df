// Layout of the import browser, in dialog units.
#include "forms/import_browser_template.h"

#include "forms/import_browser_dialog.h"
#include "ui/template_builders.h"

namespace koraie::forms {

// The history drop-down sits between the folder icon button at x 7 and the Reset button at x 420.
// Cancel uses the standard cancel id, so it has no handler of its own in the dialog.
const ui::DialogTemplate& ImportBrowserTemplate() {
  using Dialog = ImportPartDialog;
  static const ui::DialogTemplate dialog =
      ui::Dialog(kImportBrowserId, "IMPORT PART", 520, 272)
          .Controls({
              ui::PushButton(Dialog::kCancelButton, "Cancel", {463, 7, 50, 14}),
              ui::IconButton(Dialog::kFolderButton, Dialog::kFolderIcon, {7, 7, 19, 14}),
              ui::ListView(Dialog::kFileList, {7, 27, 506, 232}).MultiSelect().Border(),
              ui::DropDownList(Dialog::kHistoryList, {31, 7, 375, 210}).VScroll(),
              ui::PushButton(Dialog::kResetButton, "Reset", {420, 7, 27, 14}),
          });
  return dialog;
}

}  // namespace koraie::forms
