#pragma once
// The folder chooser: a folder tree with a "Selection" field that follows it
// and can be typed into, checked when the user presses "OK"; and the
// old-style chooser of platform version 3, a folder list whose current folder
// is the answer.
#include <optional>
#include <string>

#include "ui/form.h"

namespace koraie::forms {

constexpr int kFolderDialogId = 2003;
constexpr int kOldFolderDialogId = 2007;

// A path longer than this is refused: the buffers it goes into hold 260 bytes.
constexpr std::size_t kSelectionLimit = 254;

// The message shown when a path longer than `maxLength` must go where it
// does not fit.
std::string PathTooLongText(const std::string& path, std::size_t maxLength);

class FolderDialog : public ui::Form {
 public:
  static constexpr int kFolderView = 1119;
  static constexpr int kSelectionEdit = 2057;
  static constexpr int kOkButton = 2029;
  static constexpr int kCancelButton = 2032;

  FolderDialog(std::string title, std::string startFolder);

  // The accepted folder; nothing after "CANCEL".
  const std::optional<std::string>& Chosen() const { return chosen_; }

 protected:
  void OnInitDialog() override;
  // Enter: the same checks as "OK".
  void OnOK() override;

 private:
  void AcceptChecked();
  void AcceptUnchecked();
  void Accept(const std::string& folder);

  std::string startFolder_;
  std::optional<std::string> chosen_;
};

class OldFolderDialog : public ui::Form {
 public:
  static constexpr int kFolderText = 1088;
  static constexpr int kFolderList = 1121;
  static constexpr int kDriveList = 1137;

  OldFolderDialog(std::string title, std::string startFolder);

  const std::optional<std::string>& Chosen() const { return chosen_; }

 protected:
  void OnInitDialog() override;
  void OnOK() override;

 private:
  std::string startFolder_;
  std::optional<std::string> chosen_;
};

}  // namespace koraie::forms
