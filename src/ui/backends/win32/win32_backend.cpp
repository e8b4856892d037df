#include "ui/backends/win32/win32_backend.h"

#include "platform/module.h"
#include "ui/backends/win32/common_libraries.h"
#include "ui/backends/win32/file_dialog.h"
#include "ui/backends/win32/form_dialog.h"
#include "ui/backends/win32/message_box.h"
#include "ui/form.h"
#include "ui/transcript.h"

namespace koraie::ui {

std::unique_ptr<Backend> MakeWin32Backend() {
  // Where no window can be made (no desktop to show it on), the dialog
  // functions would fail at once: another backend answers instead.
  if (!platform::DisplayAvailable()) return nullptr;
  const win32::CommonLibraries* libraries = win32::LoadCommonLibraries();
  if (!libraries) return nullptr;
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES | ICC_STANDARD_CLASSES;
  if (!libraries->initCommonControlsEx(&controls)) return nullptr;
  return std::make_unique<win32::Win32Backend>();
}

namespace win32 {

void Win32Backend::RunModal(Form& form, bool&) {
  FormDialog dialog(form);
  // Over the window the user works in: the host's, or the form that opened
  // this one.
  if (!dialog.Run(::GetActiveWindow())) {
    ActiveTranscript().Error("the dialog of form " + std::to_string(form.Template().id) +
                             " could not be shown");
  }
}

Answer Win32Backend::ShowMessage(const MessageBoxRequest& message, bool&) {
  return ShowMessageBox(message, ::GetActiveWindow());
}

std::optional<std::string> Win32Backend::ShowFileDialog(const FileDialogRequest& dialog, bool&) {
  return ShowFileChooser(dialog, ::GetActiveWindow());
}

void Win32Backend::SetWaitCursor(bool on) {
  if (on) {
    HCURSOR before = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
    if (waitDepth_++ == 0) cursorBeforeWait_ = before;
  } else if (waitDepth_ > 0 && --waitDepth_ == 0) {
    ::SetCursor(cursorBeforeWait_);
  }
}

}  // namespace win32
}  // namespace koraie::ui
