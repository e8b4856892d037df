// Layouts of the two folder choosers, in dialog units.
#include "forms/folder_dialog_template.h"

#include "forms/folder_dialog.h"
#include "ui/template_builders.h"

namespace koraie::forms {

namespace {

// Controls of the old-style file dialog that a folder chooser keeps hidden:
// they exist, shrunk to a few units, because the dialog expects them.
constexpr ui::Rect kShrunk = {4, 4, 4, 4};
// These ids belong to hidden file-dialog controls. They appear only in the old-style template, and
// each is given the kShrunk rectangle.
constexpr int kNameLabel = 1090;
constexpr int kNameEdit = 1152;
constexpr int kFileList = 1120;
constexpr int kTypeLabel = 1089;
constexpr int kTypeList = 1136;
constexpr int kHelpButton = 1038;
constexpr int kReadOnlyBox = 1040;
constexpr int kNetworkButton = 1037;

}  // namespace

const ui::DialogTemplate& FolderDialogTemplate() {
  using Dialog = FolderDialog;
  // The title is left empty because FolderDialog's constructor sets it, so this one template
  // serves every caller.
  static const ui::DialogTemplate dialog = ui::Dialog(kFolderDialogId, "", 280, 214).Controls({
      ui::FolderBrowser(Dialog::kFolderView, {7, 7, 266, 150}),
      ui::Label("Selection", {7, 166, 34, 8}),
      ui::Edit(Dialog::kSelectionEdit, {43, 164, 230, 12}).Border().AutoHScroll(),
      ui::PushButton(Dialog::kOkButton, "OK", {163, 188, 52, 14}),
      ui::PushButton(Dialog::kCancelButton, "CANCEL", {221, 188, 52, 14}),
  });
  return dialog;
}

const ui::DialogTemplate& OldFolderDialogTemplate() {
  using Dialog = OldFolderDialog;
  // OK and Cancel here carry ui::kIdOk and ui::kIdCancel, so OK reaches OldFolderDialog::OnOK. The
  // drive list starts empty, and OnInitDialog fills it with the single entry "/".
  static const ui::DialogTemplate dialog =
      ui::Dialog(kOldFolderDialogId, "Open", 214, 134)
          .Font("Helv", 8)
          .Controls({
              ui::Label(kNameLabel, "File &name:", kShrunk).Hidden(),
              ui::Edit(kNameEdit, kShrunk).Hidden().Disabled(),
              ui::ListView(kFileList, kShrunk).Hidden(),
              ui::Label(kTypeLabel, "List files of &type:", kShrunk).Hidden(),
              ui::DropDownList(kTypeList, kShrunk).Hidden(),
              ui::PushButton(kHelpButton, "&Help", kShrunk).Hidden(),
              ui::Label("&Current Folder:", {6, 6, 140, 9}),
              ui::Label(Dialog::kFolderText, "", {6, 18, 140, 9}),
              ui::FolderBrowser(Dialog::kFolderList, {6, 30, 140, 68}),
              ui::Label("Dri&ves:", {6, 102, 140, 9}),
              ui::DropDownList(Dialog::kDriveList, {6, 112, 140, 68}),
              ui::PushButton(ui::kIdOk, "OK", {156, 6, 50, 14}).Default(),
              ui::PushButton(ui::kIdCancel, "Cancel", {156, 24, 50, 14}),
              ui::CheckBox(kReadOnlyBox, "&Read only", {156, 68, 50, 12}).Hidden(),
              // No network drives to connect on this platform.
              ui::PushButton(kNetworkButton, "Net&work...", {156, 112, 50, 14}).Disabled(),
          });
  return dialog;
}

}  // namespace koraie::forms
