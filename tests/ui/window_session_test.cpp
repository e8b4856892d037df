// The window session without a toolkit: a recording stand-in takes the
// toolkit's place, and the "user" acts from inside its loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_form.h"
#include "ui/backends/window_session.h"

namespace koraie::test {
namespace {

// Takes the toolkit's place and records every call it gets. RunLoop runs `user` inside the
// session's Run and then returns. Setting canSchedule to false makes each ScheduleSync request
// fail.
class RecordingToolkit : public ui::WindowToolkit {
 public:
  // What the user does while the loop runs.
  std::function<void()> user;
  bool canSchedule = true;

  std::vector<int> written;  // control ids, in the order shown
  std::vector<int> ends;     // results EndLoop was given
  int scheduled = 0;
  std::vector<std::string> titles;
  std::vector<int> focused;
  std::vector<std::string> snapshots;
  std::function<void(const ui::ControlState&)> onWrite;

  bool RunLoop() override {
    if (user) user();
    return true;
  }
  void EndLoop(int result) override { ends.push_back(result); }
  // Every request is counted, including the ones it refuses.
  bool ScheduleSync() override {
    ++scheduled;
    return canSchedule;
  }
  // onWrite lets a test act while the session is in the middle of writing a control.
  void WriteControl(const ui::ControlState& state) override {
    written.push_back(state.id);
    if (onWrite) onWrite(state);
  }
  void WriteTitle(const std::string& title) override { titles.push_back(title); }
  void FocusControl(int id) override { focused.push_back(id); }
  void SaveSnapshot(const std::string& name) override { snapshots.push_back(name); }
};

// A form whose kAsk button hides kIcon and sets the title; kCheck ends it.
class ChangingForm : public TestForm {
 public:
  ChangingForm() {
    On(kAsk, ui::Notify::Clicked, [this](const ui::Event&) {
      Show(kIcon, false);
      SetTitle("Asked");
    });
    On(kCheck, ui::Notify::Clicked, [this](const ui::Event&) { EndDialog(7); });
  }
};

// Watch makes the session follow the form's changes, and Shown leads to the "4242" snapshot.
// Changes made during Press(kAsk) are written as soon as the action ends, ordered by id.
// Press(kCheck) calls EndDialog(7), which reaches EndLoop(7).
TEST(WindowSession, AnActionShowsWhatItChangedAndTheFormsEndEndsTheLoop) {
  ChangingForm form;
  RecordingToolkit toolkit;
  ui::WindowSession session(form, toolkit);
  toolkit.user = [&] {
    session.Watch();
    session.Shown();
    session.Press(kAsk);
    EXPECT_EQ(toolkit.written, (std::vector<int>{kAsk, kIcon}));  // shown at once, in id order
    EXPECT_TRUE(toolkit.ends.empty());
    session.Press(kCheck);
  };
  EXPECT_TRUE(session.Run());
  EXPECT_EQ(toolkit.ends, std::vector<int>{7});
  EXPECT_EQ(toolkit.titles, std::vector<std::string>{"Asked"});
  EXPECT_EQ(toolkit.snapshots, std::vector<std::string>{"4242"});
  EXPECT_TRUE(session.Over());
  // After the loop the form's changes no longer reach the window.
  const int scheduled = toolkit.scheduled;
  form.SetText(kName, "after");
  EXPECT_EQ(toolkit.scheduled, scheduled);
}

// Outside an action, changes only ask for one sync. Two texts set on kName give a single write,
// and the focus is applied when ScheduledSync runs.
TEST(WindowSession, ChangesOutsideAnActionAreShownTogetherWhenTheSyncIsDue) {
  TestForm form;
  RecordingToolkit toolkit;
  ui::WindowSession session(form, toolkit);
  session.Watch();
  form.SetText(kName, "one");
  form.SetText(kName, "two");
  form.Show(kHidden, true);
  form.Focus(kCount);
  EXPECT_EQ(toolkit.scheduled, 1);
  EXPECT_TRUE(toolkit.written.empty());
  session.ScheduledSync();
  EXPECT_EQ(toolkit.written, (std::vector<int>{kName, kHidden}));
  EXPECT_EQ(toolkit.focused, std::vector<int>{kCount});
  form.SetText(kName, "three");
  // The sync that ran cleared the pending request, so the next change asks again.
  EXPECT_EQ(toolkit.scheduled, 2);  // a new sync after the last one ran

  // A loop that cannot take the request is asked again at the next change;
  // nothing is lost meanwhile.
  toolkit.canSchedule = false;
  // A refused request leaves the changes pending. Each later change asks again (3, then 4), and
  // the next sync writes everything pending, ordered by id, even though kName changed last.
  session.ScheduledSync();
  toolkit.written.clear();
  form.SetText(kCount, "4");
  EXPECT_EQ(toolkit.scheduled, 3);
  form.SetText(kName, "four");
  EXPECT_EQ(toolkit.scheduled, 4);
  session.ScheduledSync();
  EXPECT_EQ(toolkit.written, (std::vector<int>{kName, kCount}));

  // Every addressable control at once, as a window shows them when it opens.
  toolkit.written.clear();
  // SyncAll writes every control that has an id and skips the kIdNone ones.
  session.SyncAll();
  const auto addressable =
      std::count_if(form.Controls().begin(), form.Controls().end(),
                    [](const ui::ControlState& c) { return c.id != ui::kIdNone; });
  EXPECT_EQ(static_cast<std::ptrdiff_t>(toolkit.written.size()), addressable);
}

// A throwing handler makes the session end the loop with kResultCancel, mark itself over, and
// rethrow from Run. Later presses do nothing and nothing is written.
TEST(WindowSession, AHandlersExceptionEndsTheLoopAndLeavesFromRun) {
  class ThrowingForm : public TestForm {
   public:
    ThrowingForm() {
      On(kAsk, ui::Notify::Clicked,
         [](const ui::Event&) { throw std::runtime_error("handler failed"); });
    }
  } form;
  RecordingToolkit toolkit;
  ui::WindowSession session(form, toolkit);
  toolkit.user = [&] {
    session.Watch();
    session.Press(kAsk);
    EXPECT_TRUE(session.Over());
    session.Press(kIcon);  // nothing more runs
  };
  EXPECT_THROW(session.Run(), std::runtime_error);
  EXPECT_EQ(toolkit.ends, std::vector<int>{ui::kResultCancel});
  EXPECT_TRUE(form.events.empty());
  EXPECT_TRUE(toolkit.written.empty());
}

// Press ignores a control disabled by its style (kDisabled) or by Enable (kIcon), the
// non-pressable kinds (kName, kLabel), and an unknown id. None of these produces an event or ends
// the form; pressing kRadioC checks it.
TEST(WindowSession, OnlyWhatAUserCouldPressIsPressed) {
  TestForm form;
  RecordingToolkit toolkit;
  ui::WindowSession session(form, toolkit);
  form.Enable(kIcon, false);
  for (int id : {int{kDisabled}, int{kIcon}, int{kName}, int{kLabel}, 9999}) session.Press(id);
  EXPECT_TRUE(form.events.empty());
  EXPECT_FALSE(form.Ended());
  session.Press(kRadioC);
  EXPECT_TRUE(form.IsChecked(kRadioC));

  // Return reaches OK even where the template has no such button.
  ui::Form bare(ui::Dialog(77, "No buttons", 100, 40).Controls({ui::Edit(5, {5, 15, 90, 12})}));
  RecordingToolkit bareToolkit;
  ui::WindowSession bareSession(bare, bareToolkit);
  bareSession.Press(ui::kIdOk);
  EXPECT_TRUE(bare.Ended());
  EXPECT_EQ(bareToolkit.ends, std::vector<int>{ui::kResultOk});
  EXPECT_TRUE(bareToolkit.written.empty());
}

// While the session writes a control, Syncing() is true and the window's own typing and column
// resizes are ignored. The text stays "set", the width stays 80, and no event is recorded.
TEST(WindowSession, TheWindowsOwnNotificationsWhileItIsUpdatedAreNotTheUsers) {
  TestForm form;
  RecordingToolkit toolkit;
  ui::WindowSession session(form, toolkit);
  toolkit.onWrite = [&](const ui::ControlState& state) {
    EXPECT_TRUE(session.Syncing());
    session.Type(state.id, "echo");
    session.ColumnResized(kList, 0, 200);
  };
  form.SetColumns(kList, {{"Name", 80, false}});
  session.Watch();
  form.SetText(kName, "set");
  session.ScheduledSync();
  EXPECT_FALSE(session.Syncing());
  EXPECT_EQ(form.Text(kName), "set");
  EXPECT_EQ(form.Control(kList).columns[0].width, 80);
  EXPECT_TRUE(form.events.empty());
}

// A user's column width goes into the form without any handler. An unchanged width and a column
// index past the end schedule nothing; only the real change to column 0 schedules one sync.
TEST(WindowSession, ColumnWidthsTheUserGivesAreKeptWithoutAHandler) {
  TestForm form;
  RecordingToolkit toolkit;
  ui::WindowSession session(form, toolkit);
  form.SetColumns(kList, {{"Name", 80, false}, {"Size", 40, true}});
  session.Watch();
  session.ColumnResized(kList, 1, 40);  // unchanged
  EXPECT_EQ(toolkit.scheduled, 0);
  session.ColumnResized(kList, 5, 10);  // no such column
  session.ColumnResized(kList, 0, 120);
  EXPECT_EQ(form.Control(kList).columns[0].width, 120);
  EXPECT_EQ(form.Control(kList).columns[1].width, 40);
  EXPECT_EQ(toolkit.scheduled, 1);
  EXPECT_TRUE(form.events.empty());
}

// Each session action reaches the matching handler, in order. Typed text passes through kName's
// Uppercase style, and Cancel ends the form with kResultCancel.
TEST(WindowSession, UserActionsReachTheFormsHandlers) {
  TestForm form;
  RecordingToolkit toolkit;
  ui::WindowSession session(form, toolkit);
  form.AddItem(kDropDown, "first");
  form.AddItem(kDropDown, "second");
  form.SetColumns(kList, {{"Name", 80, false}});
  form.AddRow(kList, {"alpha"});
  form.AddRow(kList, {"beta"});
  session.Type(kName, "abc");
  session.Select(kDropDown, 1);
  session.SelectRows(kList, {1});
  session.HeaderClick(kList, 0);
  session.DoubleClickRow(kList, 0);
  session.Navigate(kBrowser, "/parts/exports");
  session.Accept(kBrowser);
  std::vector<std::pair<int, ui::Notify>> seen;
  for (const ui::Event& event : form.events) seen.emplace_back(event.id, event.code);
  const std::vector<std::pair<int, ui::Notify>> expected = {
      {kName, ui::Notify::Changed},          {kDropDown, ui::Notify::SelectionChanged},
      {kList, ui::Notify::SelectionChanged}, {kList, ui::Notify::HeaderClicked},
      {kList, ui::Notify::DoubleClicked},    {kBrowser, ui::Notify::FolderChanged},
      {kBrowser, ui::Notify::Accepted},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(form.Text(kName), "ABC");
  EXPECT_EQ(form.Text(kBrowser), "/parts/exports");
  session.Cancel();
  EXPECT_TRUE(form.Ended());
  EXPECT_EQ(toolkit.ends, std::vector<int>{ui::kResultCancel});
}

// Only the four button-like kinds can be pressed, and only while both visible and enabled.
TEST(PressableControls, ButtonsRadiosAndCheckBoxesThatAreShownAndEnabled) {
  struct Case {
    ui::ControlKind kind;
    bool visible;
    bool enabled;
    bool pressable;
  };
  const Case cases[] = {
      {ui::ControlKind::PushButton, true, true, true},
      {ui::ControlKind::IconButton, true, true, true},
      {ui::ControlKind::RadioButton, true, true, true},
      {ui::ControlKind::CheckBox, true, true, true},
      {ui::ControlKind::PushButton, false, true, false},
      {ui::ControlKind::PushButton, true, false, false},
      {ui::ControlKind::Edit, true, true, false},
      {ui::ControlKind::GroupBox, true, true, false},
      {ui::ControlKind::ListView, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    ui::ControlState control;
    control.kind = c.kind;
    control.visible = c.visible;
    control.enabled = c.enabled;
    EXPECT_EQ(ui::CanBePressed(control), c.pressable);
  }
}

}  // namespace
}  // namespace koraie::test
