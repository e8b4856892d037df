#pragma once
// The session of a form shown in a window, shared by the window backends:
// the user's actions go to the form, the form's changes go back to the
// window after each action, and a handler's exception ends the modal loop
// and leaves from Run. A toolkit supplies only its own steps.
#include <exception>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ui/controls.h"

namespace koraie::ui {

class Form;

// What a toolkit does for a window session.
class WindowToolkit {
 public:
  virtual ~WindowToolkit() = default;
  // Shows the window and runs its modal loop until EndLoop. Calls the
  // session's Shown once the window is on screen. False when the window
  // could not be made at all.
  virtual bool RunLoop() = 0;
  // Ends the modal loop with `result` (the loop may not have started yet).
  virtual void EndLoop(int result) = 0;
  // Asks the loop to call the session's ScheduledSync after the events
  // queued now; false when it cannot.
  virtual bool ScheduleSync() = 0;
  // Shows `state` in the window's control of the same id, if it has one.
  virtual void WriteControl(const ControlState& state) = 0;
  virtual void WriteTitle(const std::string& title) = 0;
  virtual void FocusControl(int id) = 0;
  // KORA_IE_SNAPSHOTS: the picture of the window, named `name`.
  virtual void SaveSnapshot(const std::string& name) = 0;
};

class WindowSession : public ControlObserver {
 public:
  WindowSession(Form& form, WindowToolkit& toolkit);
  ~WindowSession() override;
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  // Runs the window's modal loop until the form has ended, then rethrows
  // what a handler threw. False when the window could not be made.
  bool Run();

  // --- the toolkit's calls ------------------------------------------------
  // The window's controls exist: the session watches the form from now on.
  void Watch();
  // The window is on screen.
  void Shown();
  // Whether the loop has no more to do: the form ended or a handler threw.
  bool Over() const;
  // While the window is brought up to date its controls' notifications are
  // the session's own, not the user's.
  bool Syncing() const { return syncing_; }
  // Shows the form's state in every control of the window.
  void SyncAll();
  // The sync asked for by ScheduleSync is due.
  void ScheduledSync();

  // The user's actions. Each runs the form's handlers, then shows what they
  // changed, and ends the loop when the form has ended.
  void Type(int id, const std::string& text);
  // A press of button, radio or check box `id`; one the user could not
  // press (hidden, disabled) is ignored. Return reaches OK even where the
  // template has no such button.
  void Press(int id);
  void Select(int id, int index);
  void SelectRows(int id, const std::vector<int>& rows);
  void DoubleClickRow(int id, int row);
  void HeaderClick(int id, int column);
  void Navigate(int id, const std::string& path);
  void Accept(int id);
  // Escape, the close box.
  void Cancel();
  // The user gave a list view's column another width: the form keeps it,
  // and may store it. No handler runs.
  void ColumnResized(int id, int column, int width);

  // ControlObserver
  void ControlChanged(int id) override;
  void TitleChanged() override;
  void FocusRequested(int id) override;

 private:
  // Runs one user action on the form; `id` is the control it came from,
  // shown again afterwards since it may have run ahead of the form (a radio
  // button unchecked by a second click, a character the form refuses).
  void Act(int id, const std::function<void()>& action);
  void SyncPending();
  void Sync(int id);

  Form& form_;
  WindowToolkit& toolkit_;
  std::set<int> pending_;  // controls the form changed since the last sync
  bool syncScheduled_ = false;
  bool syncing_ = false;
  std::exception_ptr failure_;  // what a handler threw
};

}  // namespace koraie::ui
