/*
 * Connects a Form to a toolkit's window. Each user action goes through Act, which runs the form's
 * User method, writes the changed controls back to the window and ends the toolkit loop once the
 * form has ended. From Watch until Run returns or the session dies, the session is the form's
 * observer: change notifications collect ids in pending_, flushed after each action or by a sync
 * the toolkit was asked to schedule. While syncing_ is set the window is being written, and
 * actions raised by those writes are dropped rather than taken as the user's. A handler's
 * exception is stored, ends the loop with cancel, and Run rethrows it.
 */
#include "ui/backends/window_session.h"

#include <climits>
#include <utility>

#include "ui/form.h"

namespace koraie::ui {

namespace {

// INT_MIN marks an action with no control to show again afterwards.
constexpr int kNoControl = INT_MIN;  // an action of the window, not of a control

}  // namespace

WindowSession::WindowSession(Form& form, WindowToolkit& toolkit) : form_(form), toolkit_(toolkit) {}

// Detaching keeps the form from calling a destroyed session.
WindowSession::~WindowSession() { form_.SetObserver(nullptr); }

bool WindowSession::Run() {
  const bool made = toolkit_.RunLoop();
  form_.SetObserver(nullptr);
  // Clearing failure_ while taking it means one exception is rethrown once.
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  return made;
}

void WindowSession::Watch() { form_.SetObserver(this); }

void WindowSession::Shown() { toolkit_.SaveSnapshot(std::to_string(form_.Template().id)); }

bool WindowSession::Over() const { return form_.Ended() || failure_ != nullptr; }

void WindowSession::SyncAll() {
  for (const ControlState& state : form_.Controls()) {
    // Controls whose id is kIdNone cannot be told apart, so they are not written.
    if (state.id != kIdNone) Sync(state.id);
  }
}

void WindowSession::ScheduledSync() {
  // Cleared before syncing so that changes made meanwhile can ask for a new sync.
  syncScheduled_ = false;
  SyncPending();
}

void WindowSession::Type(int id, const std::string& text) {
  Act(id, [this, id, &text] { form_.UserType(id, text); });
}

void WindowSession::Press(int id) {
  // Only OK is passed on for a missing control, as kNoControl, since there is no control to show
  // again.
  if (!form_.HasControl(id)) {
    if (id == kIdOk) Act(kNoControl, [this] { form_.UserClick(kIdOk); });
    return;
  }
  if (!CanBePressed(form_.Control(id))) return;
  Act(id, [this, id] { form_.UserClick(id); });
}

void WindowSession::Select(int id, int index) {
  Act(id, [this, id, index] { form_.UserSelect(id, index); });
}

void WindowSession::SelectRows(int id, const std::vector<int>& rows) {
  Act(id, [this, id, &rows] { form_.UserSelectRows(id, rows); });
}

void WindowSession::DoubleClickRow(int id, int row) {
  Act(id, [this, id, row] { form_.UserDoubleClickRow(id, row); });
}

void WindowSession::HeaderClick(int id, int column) {
  Act(id, [this, id, column] { form_.UserHeaderClick(id, column); });
}

void WindowSession::Navigate(int id, const std::string& path) {
  Act(id, [this, id, &path] { form_.UserNavigate(id, path); });
}

void WindowSession::Accept(int id) {
  Act(id, [this, id] { form_.UserAccept(id); });
}

void WindowSession::Cancel() {
  Act(kNoControl, [this] { form_.UserCancel(); });
}

void WindowSession::ColumnResized(int id, int column, int width) {
  // A width set while the session writes the window is the form's own, and an unchanged width is
  // not stored, so no change notification echoes back.
  if (syncing_ || !form_.HasControl(id)) return;
  const std::vector<ListColumn>& columns = form_.Control(id).columns;
  if (column < 0 || column >= static_cast<int>(columns.size())) return;
  if (columns[static_cast<std::size_t>(column)].width != width)
    form_.SetColumnWidth(id, column, width);
}

void WindowSession::Act(int id, const std::function<void()>& action) {
  // Once the form has ended or a handler has thrown, further actions are ignored.
  if (syncing_ || Over()) return;
  try {
    action();
  } catch (...) {
    failure_ = std::current_exception();
    // Cancel ends the loop; Run then rethrows the stored exception.
    toolkit_.EndLoop(kResultCancel);
    return;
  }
  // The acting control is shown again even when the form left it unchanged, so the window cannot
  // stay ahead of the form.
  if (id != kNoControl) pending_.insert(id);
  SyncPending();
  // After the sync, so the window shows the final state before its loop ends.
  if (form_.Ended()) toolkit_.EndLoop(form_.Result());
}

void WindowSession::ControlChanged(int id) {
  // If ScheduleSync returns false, syncScheduled_ stays false and the id waits for the next
  // action's sync.
  pending_.insert(id);
  // Many changes may follow (a list filled row by row): show them together.
  if (!syncScheduled_) syncScheduled_ = toolkit_.ScheduleSync();
}

void WindowSession::TitleChanged() { toolkit_.WriteTitle(form_.Title()); }

void WindowSession::FocusRequested(int id) { toolkit_.FocusControl(id); }

void WindowSession::SyncPending() {
  std::set<int> ids;
  // Swapped out so that ids reported during these writes go into a fresh set and wait for a later
  // sync.
  ids.swap(pending_);
  for (int id : ids) Sync(id);
}

void WindowSession::Sync(int id) {
  // Ids the form does not have are skipped rather than letting Control throw.
  if (!form_.HasControl(id)) return;
  syncing_ = true;
  toolkit_.WriteControl(form_.Control(id));
  syncing_ = false;
}

}  // namespace koraie::ui
