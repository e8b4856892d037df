/*
 * Runs the two folder choosers and records the folder the user accepts. In the tree chooser, each
 * change of folder in the view copies its path into the Selection field. OK and Enter check the
 * field's text for length, existence and being a folder before accepting it, while confirming
 * inside the view checks only the length. The old-style chooser takes its list's current folder on
 * OK, after the same length check. Both start at the folder given to the constructor, which
 * OnInitDialog sets, and Chosen stays empty unless a folder is accepted.
 */
#include "forms/folder_dialog.h"

#include <utility>

#include "forms/folder_dialog_template.h"
#include "platform/files.h"
#include "ui/dialogs.h"

namespace koraie::forms {

namespace {

constexpr const char* kNotExistingText =
    "The selection is not an existing folder.\n\nA path to an existing folder must be entered.\n";
constexpr const char* kNotFolderText =
    "The selection is not a folder.\n\nA path to a folder must be entered.\n";

// A path that fits the buffers; otherwise the user is told and nothing fits.
bool Fits(const std::string& path) {
  // A path of exactly 254 characters still fits; one of 255 is refused with a message that names
  // the limit.
  if (path.size() <= kSelectionLimit) return true;
  ui::ShowMessage(PathTooLongText(path, kSelectionLimit), ui::Icon::Stop);
  return false;
}

}  // namespace

std::string PathTooLongText(const std::string& path, std::size_t maxLength) {
  return "The path is too long (at most " + std::to_string(maxLength) + " characters):\n" + path +
         "\n";
}

FolderDialog::FolderDialog(std::string title, std::string startFolder)
    : ui::Form(FolderDialogTemplate()), startFolder_(std::move(startFolder)) {
  SetTitle(std::move(title));
  // The field follows the tree, so anything typed into it is replaced as soon as the tree moves.
  On(kFolderView, ui::Notify::FolderChanged,
     [this](const ui::Event&) { SetText(kSelectionEdit, Text(kFolderView)); });
  On(kFolderView, ui::Notify::Accepted, [this](const ui::Event&) { AcceptUnchecked(); });
  On(kOkButton, ui::Notify::Clicked, [this](const ui::Event&) { AcceptChecked(); });
  On(kCancelButton, ui::Notify::Clicked, [this](const ui::Event&) { EndDialog(ui::kResultCancel); });
}

void FolderDialog::OnInitDialog() {
  ui::Form::OnInitDialog();
  SetText(kFolderView, startFolder_);
  SetText(kSelectionEdit, startFolder_);
}

void FolderDialog::OnOK() { AcceptChecked(); }

void FolderDialog::AcceptChecked() {
  const std::string selection = Text(kSelectionEdit);
  if (!Fits(selection)) return;
  // Existence is tested before folder-ness, so a missing path gets the not-existing message. After
  // either message the dialog stays open for another try.
  if (!platform::PathExists(selection)) {
    ui::ShowMessage(kNotExistingText, ui::Icon::Stop);
  } else if (!platform::IsDirectory(selection)) {
    ui::ShowMessage(kNotFolderText, ui::Icon::Stop);
  } else {
    Accept(selection);
  }
}

// Confirming inside the folder view takes the field as it stands.
void FolderDialog::AcceptUnchecked() {
  const std::string selection = Text(kSelectionEdit);
  if (Fits(selection)) Accept(selection);
}

void FolderDialog::Accept(const std::string& folder) {
  chosen_ = folder;
  EndDialog(ui::kResultOk);
}

OldFolderDialog::OldFolderDialog(std::string title, std::string startFolder)
    : ui::Form(OldFolderDialogTemplate()), startFolder_(std::move(startFolder)) {
  SetTitle(std::move(title));
  On(kFolderList, ui::Notify::FolderChanged,
     [this](const ui::Event&) { SetText(kFolderText, Text(kFolderList)); });
}

void OldFolderDialog::OnInitDialog() {
  ui::Form::OnInitDialog();
  SetText(kFolderList, startFolder_);
  SetText(kFolderText, startFolder_);
  AddItem(kDriveList, "/");
  SelectItem(kDriveList, 0);
}

// The dialog answers its current folder.
void OldFolderDialog::OnOK() {
  const std::string folder = Text(kFolderList);
  if (!Fits(folder)) return;
  chosen_ = folder;
  EndDialog(ui::kResultOk);
}

}  // namespace koraie::forms
