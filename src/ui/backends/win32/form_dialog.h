#pragma once
// A form shown as a system dialog built from its template. The window
// session takes the user's actions to the form and brings the form's changes
// back; this class is the system's steps.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/backends/win32/system_ui.h"
#include "ui/backends/window_session.h"
#include "ui/controls.h"

namespace koraie::ui {
class Form;
}

namespace koraie::ui::win32 {

class FolderTree;
class ListViewControl;

class FormDialog : private WindowToolkit {
 public:
  explicit FormDialog(Form& form);
  ~FormDialog() override;
  FormDialog(const FormDialog&) = delete;
  FormDialog& operator=(const FormDialog&) = delete;

  // Shows the dialog over `owner` and runs its modal loop until the form has
  // ended. False when the system could not make the dialog at all. An
  // exception thrown by a handler ends the loop and leaves from here, never
  // through the system's window procedures.
  bool Run(HWND owner);

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Initialise();
  void OnCommand(int id, int code, HWND control);
  void OnNotify(const NMHDR& header, LPARAM lParam);
  void OnClicked(int id);
  void ListSelectionChanged(int id);
  void ColumnsResized(int id);
  HWND Item(int id) const;
  // The control id of a list view whose header sent a notification.
  int ListViewOfHeader(HWND header) const;

  // WindowToolkit
  bool RunLoop() override;
  void EndLoop(int result) override;
  bool ScheduleSync() override;
  void WriteControl(const ControlState& state) override;
  void WriteTitle(const std::string& title) override;
  void FocusControl(int id) override;
  void SaveSnapshot(const std::string& name) override;

  Form& form_;
  WindowSession session_;
  HWND owner_ = nullptr;
  HWND window_ = nullptr;
  std::map<int, HWND> items_;  // by control id; the form's state is per id
  std::map<int, std::unique_ptr<ListViewControl>> lists_;
  std::map<int, std::unique_ptr<FolderTree>> trees_;
  std::vector<HICON> icons_;
};

}  // namespace koraie::ui::win32
