#pragma once
// A form shown as a system dialog built from its template. User actions go
// to the form's User* methods, so its handlers run; the form's own changes
// come back through ControlObserver.
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "ui/backends/win32/system_ui.h"
#include "ui/controls.h"

namespace koraie::ui {
class Form;
}

namespace koraie::ui::win32 {

class FolderTree;
class ListViewControl;

class FormDialog : public ControlObserver {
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

  // ControlObserver
  void ControlChanged(int id) override;
  void TitleChanged() override;
  void FocusRequested(int id) override;

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Initialise();
  void OnCommand(int id, int code, HWND control);
  void OnNotify(const NMHDR& header, LPARAM lParam);
  void OnClicked(int id, HWND control);
  void ListSelectionChanged(int id);
  void ColumnsResized(int id);

  // Runs one user action on the form, then brings the controls up to date
  // and ends the dialog when the form has ended.
  void Act(int id, const std::function<void()>& action);
  void SyncPending();
  void Sync(int id);
  HWND Item(int id) const;
  // The control id of a list view whose header sent a notification.
  int ListViewOfHeader(HWND header) const;

  Form& form_;
  HWND window_ = nullptr;
  std::map<int, HWND> items_;  // by control id; the form's state is per id
  std::map<int, std::unique_ptr<ListViewControl>> lists_;
  std::map<int, std::unique_ptr<FolderTree>> trees_;
  std::vector<HICON> icons_;
  std::set<int> pending_;  // controls the form changed since the last sync
  bool syncPosted_ = false;
  bool syncing_ = false;
  std::exception_ptr failure_;  // what a handler threw
};

}  // namespace koraie::ui::win32
