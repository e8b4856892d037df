// The script backend: answers file in, transcript out.
#include <gtest/gtest.h>

#include "support/script_session.h"
#include "test_form.h"
#include "ui/backend.h"
#include "ui/dialogs.h"

namespace koraie::test {
namespace {

// The answers file drives one form through every control kind. Each line is an action and a
// control id with its argument, "#" lines and blank lines are skipped, and "form 4242" checks the
// template id of the form that opens. The last line, "click 1", ends the form with result 1.
TEST(ScriptBackend, DrivesEveryControlKind) {
  ScriptSession session(
      "# a comment, then a blank line\n"
      "\n"
      "form 4242\n"
      "set 100 part a\n"
      "set 101 12x\n"
      "click 111\n"
      "click 120\n"
      "select 130 1\n"
      "select 140 1\n"
      "header 140 1\n"
      "dblclick 140 alpha\n"
      "navigate 150 /tmp/some folder\n"
      "accept 150\n"
      "click 160\n"
      "click 1\n");
  TestForm form;
  ASSERT_EQ(form.DoModal(), ui::kResultOk);
  // "part a" comes back as "PART A" because kName has the Uppercase style, and "12x" is read into
  // count as 12.
  EXPECT_EQ(form.name, "PART A");
  EXPECT_EQ(form.count, 12);
  // choice is 1 because kRadioB, the clicked radio, comes second in the run that starts at
  // kRadioA.
  EXPECT_EQ(form.choice, 1);
  EXPECT_EQ(form.checked, 1);
  EXPECT_EQ(form.pick, 1);
  EXPECT_EQ(form.Text(kBrowser), "/tmp/some folder");

  // The handlers' record, as (id, code) pairs in the order the script lines acted. The comment and
  // the blank line add nothing.
  std::vector<std::pair<int, ui::Notify>> seen;
  for (const ui::Event& e : form.events) seen.emplace_back(e.id, e.code);
  const std::vector<std::pair<int, ui::Notify>> expected = {
      {kName, ui::Notify::Changed},         {kCount, ui::Notify::Changed},
      {kRadioB, ui::Notify::Clicked},       {kCheck, ui::Notify::Clicked},
      {kDropDown, ui::Notify::SelectionChanged}, {kList, ui::Notify::SelectionChanged},
      {kList, ui::Notify::HeaderClicked},   {kList, ui::Notify::DoubleClicked},
      {kBrowser, ui::Notify::FolderChanged}, {kBrowser, ui::Notify::Accepted},
      {kIcon, ui::Notify::Clicked},
  };
  EXPECT_EQ(seen, expected);
  // No script line was rejected.
  EXPECT_TRUE(session.Events("error").empty());

  // Only the form's opening and closing are transcript events; the individual actions are not.
  auto events = session.Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["event"].string, "open");
  EXPECT_EQ(events[0]["template"].Int(), 4242);
  EXPECT_EQ(events[0]["title"].string, "Test form");
  // The open event already holds the two rows and the columns that OnInitDialog added.
  EXPECT_EQ(ControlIn(events[0], kList)["rows"].array.size(), 2u);
  EXPECT_EQ(ControlIn(events[0], kList)["columns"][1]["title"].string, "Size");
  EXPECT_EQ(events[1]["event"].string, "close");
  EXPECT_EQ(events[1]["result"].Int(), 1);
  // The close came from a script line, not from running out of lines, so the close event carries
  // no "exhausted" member.
  EXPECT_FALSE(events[1].Has("exhausted"));
  const JsonValue& radio = ControlIn(events[1], kRadioB);
  EXPECT_EQ(radio["kind"].string, "radio");
  EXPECT_TRUE(radio["checked"].boolean);
  EXPECT_EQ(ControlIn(events[1], kDropDown)["selected"].Int(), 1);
  EXPECT_EQ(ControlIn(events[1], kList)["selected"][0].Int(), 0);
  // The closing state keeps the visibility and enabled flags set by the template's Hidden and
  // Disabled styles.
  EXPECT_EQ(ControlIn(events[1], kHidden)["visible"].boolean, false);
  EXPECT_EQ(ControlIn(events[1], kDisabled)["enabled"].boolean, false);
}

// Each bad line gives one error event and is then skipped. The lines after it still run, so the
// last two lines set the name and press OK.
TEST(ScriptBackend, BadLinesGiveErrorsAndAreSkipped) {
  ScriptSession session(
      "wiggle 5\n"           // unknown action
      "click 999\n"          // no such control
      "click 105\n"          // disabled
      "set 104 x\n"          // hidden
      "set 103 x\n"          // read-only
      "set 1 x\n"            // a button is not an edit
      "answer OK\n"          // no message box is open
      "select 130 9\n"       // no such entry
      "header 140 5\n"       // no such column
      "set 100 still here\n"
      "click 1\n");
  TestForm form;
  ASSERT_EQ(form.DoModal(), ui::kResultOk);
  EXPECT_EQ(form.name, "STILL HERE");
  auto errors = session.Events("error");
  // Nine errors, one for each commented line; the last two lines are valid.
  ASSERT_EQ(errors.size(), 9u);
  EXPECT_NE(errors[0]["text"].string.find("line 1"), std::string::npos);
  EXPECT_NE(errors[2]["text"].string.find("disabled"), std::string::npos);
  EXPECT_NE(errors[3]["text"].string.find("hidden"), std::string::npos);
}

TEST(ScriptBackend, WrongFormIsCancelled) {
  // TestForm's template id is 4242, so "form 2001" does not match: the form is cancelled and one
  // error is written.
  ScriptSession session("form 2001\nclick 1\n");
  TestForm form;
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
  ASSERT_EQ(session.Events("error").size(), 1u);
  // The line after the mismatch is left for whatever opens next.
  TestForm next;
  // The unread "click 1" now presses OK on the next form.
  EXPECT_EQ(next.DoModal(), ui::kResultOk);
}

TEST(ScriptBackend, NestedMessageBoxTakesTheNextLines) {
  // Trace: the first "click 106" opens a Yes/No box that "answer Yes" closes. The second click
  // opens another box; "answer OK" fits no Yes/No box and becomes an error, so "answer No" answers
  // it. "cancel" then ends the form.
  ScriptSession session("click 106\nanswer Yes\nclick 106\nanswer OK\nanswer No\ncancel\n");
  TestForm form;
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
  EXPECT_EQ(form.answers, (std::vector<ui::Answer>{ui::Answer::Yes, ui::Answer::No}));
  auto messages = session.Events("message");
  // One message event is written for each box shown, and each records its icon, buttons and
  // answer.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0]["icon"].string, "question");
  EXPECT_EQ(messages[0]["buttons"].string, "yesno");
  EXPECT_EQ(messages[0]["answer"].string, "Yes");
  EXPECT_EQ(session.Events("error").size(), 1u);  // "answer OK" fits no Yes/No box
}

TEST(ScriptBackend, RunningOutOfLinesEndsEveryElement) {
  // After the only line is used, each element ends with its fallback: the form is cancelled
  // (result 2), a Yes/No box gives No, an Ok/Cancel box gives Ok, and the file dialog gives no
  // path.
  ScriptSession session("set 100 x\n");
  TestForm form;
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
  EXPECT_EQ(ui::ShowMessage("t", "c", ui::Icon::Stop, ui::Buttons::YesNo), ui::Answer::No);
  EXPECT_EQ(ui::ShowMessage("t", "c", ui::Icon::Info, ui::Buttons::OkCancel), ui::Answer::Ok);
  ui::FileDialogRequest dialog;
  dialog.title = "Pick";
  dialog.options = {"filemustexist"};
  EXPECT_FALSE(ui::ShowFileDialog(dialog).has_value());

  auto events = session.Events();
  // Five events: open, close, the two message boxes, and the file dialog.
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[1]["event"].string, "close");
  EXPECT_EQ(events[1]["result"].Int(), 2);
  // The loop starts at 1 because the open event came while a line was still left.
  for (std::size_t i = 1; i < events.size(); ++i) {
    EXPECT_TRUE(events[i]["exhausted"].boolean) << i;
  }
  EXPECT_EQ(events[4]["event"].string, "file");
  EXPECT_EQ(events[4]["answer"].type, JsonValue::Null);
  EXPECT_EQ(events[4]["options"][0].string, "filemustexist");
}

TEST(ScriptBackend, FileDialogAnswers) {
  // The "file" line answers with the rest of the line, spaces kept, and "cancel" gives no path.
  // Both dialogs were answered by a line, so neither event is marked exhausted.
  ScriptSession session("file /tmp/a b.txt\ncancel\n");
  ui::FileDialogRequest dialog;
  dialog.save = true;
  EXPECT_EQ(ui::ShowFileDialog(dialog).value_or(""), "/tmp/a b.txt");
  EXPECT_FALSE(ui::ShowFileDialog(dialog).has_value());
  auto files = session.Events("file");
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0]["mode"].string, "save");
  EXPECT_EQ(files[0]["answer"].string, "/tmp/a b.txt");
  EXPECT_FALSE(files[1].Has("exhausted"));
}

TEST(ScriptBackend, MissingAnswersFileCancelsWithAnError) {
  ScriptSession session("");
  // KORA_IE_SCRIPT names a file that does not exist. With the override cleared, the form is
  // cancelled and the single error names that path.
  session.Env().Set("KORA_IE_SCRIPT", session.Folder().File("nowhere.txt"));
  ui::OverrideBackend(nullptr);
  TestForm form;
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
  auto errors = session.Events("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0]["text"].string.find("nowhere.txt"), std::string::npos);
}

TEST(ScriptBackend, UnwritableTranscriptDoesNotStopTheForm) {
  ScriptSession session("click 1\n");
  // The transcript folder does not exist. The form still completes, and the path is reported on
  // standard error.
  session.Env().Set("KORA_IE_TRANSCRIPT", "/nonexistent-folder/t.jsonl");
  testing::internal::CaptureStderr();
  TestForm form;
  EXPECT_EQ(form.DoModal(), ui::kResultOk);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("/nonexistent-folder/t.jsonl"),
            std::string::npos);
}

TEST(ScriptBackend, TranscriptIsUtf8ForAnyBytes) {
  // The quoted argument uses the escapes \xe9, \x01, \" and \r\n. The transcript writes byte 0xE9
  // as the UTF-8 pair C3 A9 and keeps the other bytes as they are.
  ScriptSession session("set 102 \"caf\\xe9 \\x01 \\\"q\\\"\\r\\n\"\nclick 1\n");
  TestForm form;
  ASSERT_EQ(form.DoModal(), ui::kResultOk);
  auto closes = session.Events("close");
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(ControlIn(closes[0], kNotes)["text"].string, "caf\xc3\xa9 \x01 \"q\"\r\n");
}

TEST(ScriptBackend, WaitCursorIsRecorded) {
  ScriptSession session("");
  { ui::WaitCursor wait; }
  auto cursors = session.Events("cursor");
  ASSERT_EQ(cursors.size(), 2u);
  EXPECT_TRUE(cursors[0]["wait"].boolean);
  EXPECT_FALSE(cursors[1]["wait"].boolean);
}

}  // namespace
}  // namespace koraie::test
