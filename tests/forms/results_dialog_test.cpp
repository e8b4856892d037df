// The results window: what it shows, Dismiss, and Save.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

#include "forms/results_dialog.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/clean_process.h"
#include "support/script_session.h"
#include "ui/dialogs.h"

namespace koraie::forms {
namespace {

using test::ControlIn;
using test::ScriptSession;

// Asks through the save-file dialog, as the window's owner does.
std::optional<std::string> AskForPath() {
  // Save-file request with a fixed title and the default name "results"; the script's "file" or
  // "cancel" line answers it.
  ui::FileDialogRequest dialog;
  dialog.save = true;
  dialog.title = "Save Translation Results as";
  dialog.name = "results";
  return ui::ShowFileDialog(dialog);
}

// Fixture holding a failed run (code 3) with two log paths, and the text the window is expected to
// show.
class ResultsDialogTest : public test::CleanProcessTest {
 protected:
  void SetUp() override {
    outcome.code = 3;
    // terr1 is listed but never written; the expected text holds only tlog1's lines.
    outcome.files = {logs.File("tlog1"), logs.File("terr1")};
    outcome.statusText = "Translator returned status = 5.....\r\n\r\n";
    outcome.commandLine = "/acn/bin/roduvev i=/w/a.prt";
    test::WriteFile(logs.File("tlog1"), "Reading /w/a.prt\nentity 12: 100% bad\n");
  }

  // Runs the window for a failed run with `answers`; returns the session.
  std::unique_ptr<ScriptSession> Run(const std::string& answers) {
    // The session must exist before the window opens, because the window reads its script from it.
    // It is returned so the test can read events after the window closes.
    auto session = std::make_unique<ScriptSession>(answers);
    ShowTranslationResults(outcome, AskForPath);
    return session;
  }
  // Expects one close event that was not caused by the script running out. Returns its result, or
  // -1 when there was none.
  static int CloseResult(const ScriptSession& session) {
    auto close = session.Events("close");
    EXPECT_EQ(close.size(), 1u);
    if (close.empty()) return -1;
    EXPECT_FALSE(close[0].Has("exhausted"));  // Dismiss ended it, not the end of the answers
    return close[0]["result"].Int();
  }

  test::TempFolder logs;
  runner::RunOutcome outcome;
  // Derived from the fixture: log lines get CR LF endings, the command line is split with its
  // argument indented on its own line, and statusText follows unchanged.
  const std::string text =
      "********Translator Log********\r\nReading /w/a.prt\r\nentity 12: 100% bad\r\n\r\n"
      "********COMMAND********\r\n/acn/bin/roduvev\r\n  i=/w/a.prt\r\n\r\n"
      "Translator returned status = 5.....\r\n\r\n";
};

// Button 1 reads "Dismiss" and closes with kResultOk; no file dialog opens.
TEST_F(ResultsDialogTest, OpensWithHeadingAndTextAndDismissCloses) {
  auto session = Run("form 2002\nclick 1\n");
  auto open = session->Events("open");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]["template"].Int(), 2002);
  EXPECT_EQ(open[0]["title"].string, "Translation Results");
  EXPECT_EQ(ControlIn(open[0], 2056)["text"].string, "TRANSLATOR ERROR OCCURED");
  EXPECT_EQ(ControlIn(open[0], 2054)["text"].string, text);
  EXPECT_EQ(ControlIn(open[0], 1)["text"].string, "Dismiss");
  EXPECT_EQ(ControlIn(open[0], 2055)["text"].string, "Save");
  EXPECT_EQ(CloseResult(*session), ui::kResultOk);
  EXPECT_TRUE(session->Events("file").empty());
}

// Two saves to the same file still leave exactly the text, so each save replaces the contents
// rather than appending, and the window stays open until Dismiss.
TEST_F(ResultsDialogTest, SaveWritesTheShownTextAndTheWindowStaysOpen) {
  const std::string target = logs.File("saved.txt");
  test::WriteFile(target, std::string(5000, 'o'));  // longer than the text: emptied first
  auto session = Run("click 2055\nfile " + target + "\nclick 2055\nfile " + target + "\nclick 1\n");
  EXPECT_EQ(test::ReadFile(target), text);  // CR LF pairs unchanged, written once
  EXPECT_EQ(session->Events("file").size(), 2u);
  EXPECT_TRUE(session->Events("message").empty());
  EXPECT_EQ(CloseResult(*session), ui::kResultOk);
}

// A cancelled chooser creates nothing: the folder still holds only tlog1.
TEST_F(ResultsDialogTest, CancelledSaveWritesNothing) {
  auto session = Run("click 2055\ncancel\nclick 1\n");
  std::vector<platform::FolderEntry> entries;
  platform::ListFolder(logs.path(), entries);
  EXPECT_EQ(entries.size(), 1u);  // the log alone
  EXPECT_TRUE(session->Events("message").empty());
  EXPECT_EQ(CloseResult(*session), ui::kResultOk);

  // A chooser that gives an empty path has chosen nothing either.
  ScriptSession quiet("click 2055\nclick 1\n");
  // Built directly with a chooser that returns "", so Save writes nothing and shows nothing.
  ResultsDialog dialog([] { return std::optional<std::string>(""); });
  dialog.resultsText = "x";
  EXPECT_EQ(dialog.DoModal(), ui::kResultOk);
  EXPECT_TRUE(quiet.Events("message").empty());
}

// Two failures: ENOENT for a missing folder and EISDIR for a folder path. Each produces one stop
// message with an OK button and the window's caption, naming the path and the system error text.
// The window stays open until Dismiss.
TEST_F(ResultsDialogTest, UnwritablePathIsToldAndTheWindowStaysOpen) {
  struct Case {
    std::string path;
    int error;
  };
  const Case cases[] = {{logs.File("no/such/folder/r.txt"), ENOENT}, {logs.path(), EISDIR}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto session = Run("click 2055\nfile " + c.path + "\nanswer OK\nclick 1\n");
    auto messages = session->Events("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["text"].string, ResultsNotSavedText(c.path, platform::ErrorText(c.error)));
    EXPECT_NE(messages[0]["text"].string.find(c.path), std::string::npos);
    EXPECT_EQ(messages[0]["caption"].string, "Translation Results");
    EXPECT_EQ(messages[0]["icon"].string, "stop");
    EXPECT_EQ(messages[0]["buttons"].string, "ok");
    EXPECT_EQ(CloseResult(*session), ui::kResultOk);
  }
  // A failed save does not create the missing folders on the way.
  EXPECT_FALSE(platform::PathExists(logs.File("no")));
}

}  // namespace
}  // namespace koraie::forms
