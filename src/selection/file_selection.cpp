/*
 * Lets the user choose one file, either through the external selector in file mode or through the
 * platform's file dialog, as platform::UseExternalSelector decides. Each choice travels as a
 * FilePickRequest. On the selector path the switches are built and RunPicker checks the answer's
 * length itself. On the dialog path, Fitting turns a path longer than the caller's room into no
 * choice. The directives and results choices pass one less than their room, so 499 and 299
 * characters are the longest paths they accept.
 */
#include "selection/file_selection.h"

#include <vector>

#include "forms/folder_dialog.h"
#include "platform/module.h"
#include "selection/picker.h"
#include "state/environment_state.h"
#include "ui/dialogs.h"

namespace koraie::selection {

namespace {

constexpr const char* kDirectivesTitle = "Select Directives File";
// The longest directives path accepted is one less than this room: 499.
constexpr std::size_t kDirectivesRoom = 500;
constexpr const char* kResultsTitle = "Save Translation Results as";
constexpr std::size_t kResultsRoom = 300;

// A path from a file dialog that fits where it must go; a longer one is told
// and counts as no choice.
std::optional<std::string> Fitting(const std::optional<std::string>& path, std::size_t maxLength) {
  // A missing choice passes through unchanged; only a real path over the limit brings the message,
  // such as 501 characters against 499.
  if (path && path->size() > maxLength) {
    ui::ShowMessage(forms::PathTooLongText(*path, maxLength), ui::Icon::Stop);
    return std::nullopt;
  }
  return path;
}

}  // namespace

bool SelectFileByPicker(const FilePickRequest& request, PickerVariant variant, std::string& buffer) {
  // The selector answers into tmp (else temp): look there, from now on.
  state::RefreshWorkFolder(state::Environment());
  // Each switch is one argument; /x and /o carry y or n, so a save request with mustExist false
  // gives "/x n" and "/o n".
  const std::vector<std::string> switches = {
      "/s file",
      "/t " + request.title,
      "/d " + request.startFolder,
      "/e " + request.pattern,
      std::string("/x ") + (request.mustExist ? "y" : "n"),
      std::string("/o ") + (variant == PickerVariant::Open ? "y" : "n"),
  };
  const std::optional<std::string> answer =
      RunPicker(switches, request.maxLength);
  // An empty answer counts as cancelled, and buffer then keeps the text it had on entry.
  if (!answer || answer->empty()) return false;
  buffer = *answer;
  return true;
}

std::optional<std::string> ChooseFileByDialog(const FilePickRequest& request) {
  ui::FileDialogRequest dialog;
  dialog.title = request.title;
  dialog.folder = request.startFolder;
  // For "*.txt" the filter is "*.txt|*.txt|All Files|*.*||": the pattern serves as both
  // description and match.
  dialog.filter = request.pattern + "|" + request.pattern + "|All Files|*.*||";
  dialog.options = {"overwriteprompt", "hidereadonly", "nochangedir"};
  if (request.mustExist) dialog.options.push_back("filemustexist");
  return Fitting(ui::ShowFileDialog(dialog), request.maxLength);
}

std::optional<std::string> ChooseFileForHost(const std::string& title, const std::string& pattern,
                                             bool mustExist, std::size_t maxLength,
                                             const std::function<void()>& prepareEnvironment) {
  // The start folder stays empty here because the dialog path may read it only after
  // prepareEnvironment has run.
  FilePickRequest request{title, "", pattern, mustExist, maxLength};
  if (platform::UseExternalSelector()) {
    request.startFolder = state::Environment().startFolder;
    std::string answer;
    if (!SelectFileByPicker(request, PickerVariant::Open, answer)) return std::nullopt;
    return answer;
  }
  prepareEnvironment();
  request.startFolder = state::Environment().startFolder;
  return ChooseFileByDialog(request);
}

std::optional<std::string> ChooseDirectivesPath() {
  if (platform::UseExternalSelector()) {
    std::string path;
    // The limit of 499 is checked inside RunPicker, so this path needs no Fitting.
    const FilePickRequest request{kDirectivesTitle, "", "*.txt", true, kDirectivesRoom - 1};
    if (!SelectFileByPicker(request, PickerVariant::Open, path)) return std::nullopt;
    return path;
  }
  ui::FileDialogRequest dialog;
  dialog.title = kDirectivesTitle;
  dialog.filter = "Text files (*.txt)|*.txt|All files (*.*)|*.*||";
  dialog.options = {"filemustexist", "pathmustexist", "nochangedir"};
  return Fitting(ui::ShowFileDialog(dialog), kDirectivesRoom - 1);
}

std::optional<std::string> ChooseResultsSavePath() {
  if (platform::UseExternalSelector()) {
    // The selector starts at "results"; a cancel leaves no path at all, so
    // nothing named "results" is ever written unasked.
    std::string path = "results";
    const FilePickRequest request{kResultsTitle, "", "*.txt", false, kResultsRoom - 1};
    if (!SelectFileByPicker(request, PickerVariant::Save, path)) return std::nullopt;
    return path;
  }
  ui::FileDialogRequest dialog;
  dialog.save = true;
  dialog.title = kResultsTitle;
  dialog.name = "results";
  dialog.filter = "Text file (.txt)||";
  dialog.defaultExtension = "txt";
  // The dialog opens with the name "results"; a path over 299 characters is still turned down.
  return Fitting(ui::ShowFileDialog(dialog), kResultsRoom - 1);
}

}  // namespace koraie::selection
