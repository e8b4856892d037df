// SelectFolder called as a host calls it: the folder chooser answered by the
// script backend, and the external selector answered through its variables.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "koraie/koraie.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "selection/folder_selection.h"
#include "state/environment_state.h"
#include "state/selection_state.h"
#include "state/translation_settings.h"
#include "state/user_settings.h"
#include "support/clean_process.h"
#include "support/host_buffer.h"
#include "support/script_session.h"
#include "standin_harness.h"

namespace koraie::test {
namespace {

// The two refusal texts are compared whole, caption, icon and buttons included.
constexpr const char* kNotExisting =
    "The selection is not an existing folder.\n\nA path to an existing folder must be entered.\n";
constexpr const char* kNotFolder = "The selection is not a folder.\n\nA path to a folder must be entered.\n";

class SelectFolderExport : public CleanProcessTest {
 protected:
  void SetUp() override {
    root = process.File("root");
    // The subfolder's name holds a blank, and file.txt exists so that a regular file can be typed
    // where a folder is wanted.
    sub = Native(root + "/sub folder");
    platform::MakeFolderTree(sub);
    WriteFile(root + "/file.txt", "x");
  }
  // Calls SelectFolder with `answers` for the dialogs; returns the status.
  int Select(const std::string& answers, HostBuffer& folder, std::string title = "Pick a Folder") {
    session.reset();  // the old session puts its variables back first
    session = std::make_unique<ScriptSession>(answers);
    int status = 99;
    // The two null arguments are passed as a host passes them. status starts at 99, so an unset
    // status cannot pass for either outcome.
    SelectFolder(title.data(), nullptr, nullptr, folder.bytes, &status);
    return status;
  }
  std::string root;
  std::string sub;
  std::unique_ptr<ScriptSession> session;
};

TEST_F(SelectFolderExport, DialogFollowsTheFolderViewAndReturnsTheFolder) {
  // The host buffer starts with two blanks before root.
  HostBuffer folder("  " + root);
  // Form 2003 is answered by navigating the folder view (1119) to sub and clicking the control
  // labelled OK (2029).
  ASSERT_EQ(Select("form 2003\nnavigate 1119 " + sub + "\nclick 2029\n", folder), KORAIE_RESULT_CHOSEN);
  auto open = session->Events("open");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]["title"].string, "Pick a Folder");
  // The chooser starts at the folder without the leading blanks.
  EXPECT_EQ(ControlIn(open[0], 1119)["text"].string, root);
  EXPECT_EQ(ControlIn(open[0], 2057)["text"].string, root);
  EXPECT_EQ(ControlIn(open[0], 2029)["text"].string, "OK");
  EXPECT_EQ(ControlIn(open[0], 2032)["text"].string, "CANCEL");
  auto close = session->Events("close");
  ASSERT_EQ(close.size(), 1u);
  EXPECT_EQ(ControlIn(close[0], 2057)["text"].string, sub);
  // The chosen folder ends up in the host buffer, the current directory and the start folder.
  EXPECT_EQ(folder.Text(), sub);
  EXPECT_TRUE(folder.GuardIntact());
  EXPECT_EQ(platform::CurrentDirectory(), sub);
  EXPECT_EQ(state::Environment().startFolder, sub);
}

TEST_F(SelectFolderExport, OkChecksTheTypedPath) {
  struct Case {
    std::string typed;
    std::string message;  // empty: accepted
  };
  // Each case types into field 2057 and clicks OK. A missing path and an empty field get the
  // not-existing text, and a regular file gets the not-a-folder text. For a refused case, "answer
  // OK" dismisses the message and CANCEL closes the form. For the accepted case the later answers
  // go unused.
  const std::vector<Case> cases = {
      {root + "/missing", kNotExisting},
      {"", kNotExisting},
      {root + "/file.txt", kNotFolder},
      {sub, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    HostBuffer folder(root);
    const int status = Select("set 2057 " + AnswerValue(c.typed) + "\nclick 2029\nanswer OK\nclick 2032\n", folder);
    auto messages = session->Events("message");
    if (c.message.empty()) {
      EXPECT_EQ(status, KORAIE_RESULT_CHOSEN);
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(folder.Text(), c.typed);
    } else {
      // The form stays open after the message; CANCEL then chooses nothing.
      EXPECT_EQ(status, KORAIE_RESULT_CANCELLED);
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0]["text"].string, c.message);
      EXPECT_EQ(messages[0]["icon"].string, "stop");
      EXPECT_EQ(messages[0]["buttons"].string, "ok");
      EXPECT_EQ(messages[0]["caption"].string, state::ApplicationName());
      EXPECT_EQ(folder.Text(), root);
    }
  }
}

TEST_F(SelectFolderExport, ConfirmingInTheFolderViewTakesTheFieldUnchecked) {
  // Accepting in the folder view skips the existence check, so a path that does not exist comes
  // back with no message.
  HostBuffer folder(root);
  const std::string typed = root + "/not yet made";
  ASSERT_EQ(Select("set 2057 " + typed + "\naccept 1119\n", folder), KORAIE_RESULT_CHOSEN);
  EXPECT_EQ(folder.Text(), typed);
  EXPECT_TRUE(session->Events("message").empty());
}

TEST_F(SelectFolderExport, CancelLeavesTheHostFolderButStillChangesDirectory) {
  // These are three ways to end without a choice: the CANCEL control, a cancel answer, and an
  // empty script.
  for (const char* answers : {"click 2032\n", "cancel\n", ""}) {
    SCOPED_TRACE(answers);
    HostBuffer folder(" " + sub);
    EXPECT_EQ(Select(answers, folder), KORAIE_RESULT_CANCELLED);
    EXPECT_EQ(folder.Text(), " " + sub);
    // The finishing steps run whatever the outcome.
    EXPECT_EQ(platform::CurrentDirectory(), sub);
  }
}

TEST_F(SelectFolderExport, TooLongSelectionIsRefusedNotCut) {
  std::string longPath = root;
  while (longPath.size() <= 254) longPath += "/abcdefghij";
  HostBuffer folder(root);
  // The same host buffer is reused for both actions, so the second case also shows that the first
  // refusal left it at root.
  for (const char* action : {"click 2029", "accept 1119"}) {
    SCOPED_TRACE(action);
    ASSERT_EQ(Select("set 2057 " + longPath + "\n" + action + "\nanswer OK\nclick 2032\n", folder),
              KORAIE_RESULT_CANCELLED);
    auto messages = session->Events("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0]["text"].string.find("too long"), std::string::npos);
    EXPECT_EQ(folder.Text(), root);
    EXPECT_TRUE(folder.GuardIntact());
  }
}

// With platform version 3 a different form (2007) opens. It starts at field 1088, hides the listed
// controls and is confirmed by control 1.
TEST_F(SelectFolderExport, OldStyleDialogOfVersionThree) {
  process.Env().Set("KORA_PLATFORM_VERSION", "3");
  HostBuffer folder(root);
  ASSERT_EQ(Select("form 2007\nnavigate 1121 " + sub + "\nclick 1\n", folder), KORAIE_RESULT_CHOSEN);
  EXPECT_EQ(folder.Text(), sub);
  auto open = session->Events("open");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]["title"].string, "Pick a Folder");
  EXPECT_EQ(ControlIn(open[0], 1088)["text"].string, root);
  for (int hidden : {1090, 1152, 1120, 1089, 1136, 1038, 1040}) {
    EXPECT_FALSE(ControlIn(open[0], hidden)["visible"].boolean) << hidden;
  }
  for (int shown : {1088, 1121, 1137, 1, 2, 1037}) EXPECT_TRUE(ControlIn(open[0], shown)["visible"].boolean) << shown;
  auto close = session->Events("close");
  ASSERT_EQ(close.size(), 1u);
  EXPECT_EQ(ControlIn(close[0], 1088)["text"].string, sub);
}

class SelectFolderByPickerExport : public SelectFolderExport {
 protected:
  void SetUp() override {
    SelectFolderExport::SetUp();
    process.Env().Set("KORA_PLATFORM_VERSION", "5");
    process.UseStandIns();
    process.Env().Set("KORA_STANDIN_ARGS", process.File("args"));
  }
  std::vector<RecordedRun> Runs() const { return ReadRecordedRuns(process.File("args")); }
};

TEST_F(SelectFolderByPickerExport, AsksTheSelectorWithItsThreeSwitches) {
  process.Env().Set("KORA_PATHPICK_ANSWER", sub);
  // The leading blank is dropped before root is passed as the /d switch.
  HostBuffer folder(" " + root);
  ASSERT_EQ(Select("", folder, "Choose it"), KORAIE_RESULT_CHOSEN);
  EXPECT_EQ(folder.Text(), sub);
  auto runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].program, "pathpick");
  EXPECT_EQ(runs[0].args, (std::vector<std::string>{"/s dir", "/t Choose it", "/d " + root}));
  EXPECT_EQ(platform::CurrentDirectory(), sub);
  // The answer is not left behind once read.
  EXPECT_FALSE(platform::PathExists(process.WorkFolder() + "/##VKT_TEMP_FILE_FOR_DIR##"));
}

TEST_F(SelectFolderByPickerExport, OutcomesOfTheSelector) {
  // tooLong is built as in the dialog test, so it cannot fit the host buffer.
  std::string tooLong = root;
  while (tooLong.size() < KORAIE_PATH_SIZE) tooLong += "/abcdefghij";
  struct Case {
    const char* name;
    std::string answer;
    std::string status;
    std::string expected;  // the host's folder afterwards
    int result;
  };
  // Only a new folder counts as chosen. An answer equal to the start folder, a non-zero exit, an
  // empty answer and a path too long for the buffer all report CANCELLED and leave root in the
  // buffer.
  const std::vector<Case> cases = {
      {"chosen", sub, "0", sub, KORAIE_RESULT_CHOSEN},
      {"the start folder again", root, "0", root, KORAIE_RESULT_CANCELLED},
      {"non-zero exit", sub, "1", root, KORAIE_RESULT_CANCELLED},
      {"empty answer", "", "0", root, KORAIE_RESULT_CANCELLED},
      {"too long", tooLong, "0", root, KORAIE_RESULT_CANCELLED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    process.Env().Set("KORA_PATHPICK_ANSWER", c.answer);
    process.Env().Set("KORA_PATHPICK_STATUS", c.status);
    HostBuffer folder(root);
    EXPECT_EQ(Select("", folder), c.result);
    EXPECT_EQ(folder.Text(), c.expected);
    EXPECT_TRUE(folder.GuardIntact());
  }
}

TEST_F(SelectFolderByPickerExport, EachPurposeHasItsTitle) {
  // The export forms and the import browser choose their own folders; the
  // current directory still follows SelectFolder's folder.
  const std::pair<selection::FolderPurpose, std::string> cases[] = {
      {selection::FolderPurpose::Import, "Select Import From  Folder"},
      {selection::FolderPurpose::Export, "Select Export To Folder"},
  };
  state::Selection().selectedFolder = root;
  process.Env().Set("KORA_PATHPICK_ANSWER", sub);
  ScriptSession dialogs("");
  for (const auto& [purpose, title] : cases) {
    SCOPED_TRACE(title);
    // The current directory is moved away first, so the check below shows that each call moves it
    // back to root.
    platform::ChangeDirectory(process.Folder().path());
    // value_or("nothing") turns a missing answer into a visible mismatch. "/start" is passed
    // through as the /d switch, whatever SelectFolder last chose.
    EXPECT_EQ(selection::ChooseFolderFor(purpose, "/start").value_or("nothing"), sub);
    EXPECT_EQ(state::Selection().selectedFolder, root) << "SelectFolder's folder is not touched";
    EXPECT_EQ(platform::CurrentDirectory(), root);
    EXPECT_EQ(state::Environment().startFolder, root);
  }
  auto runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  // The import title is expected with its two blanks exactly as the code has it.
  EXPECT_EQ(runs[0].args, (std::vector<std::string>{"/s dir", "/t Select Import From  Folder", "/d /start"}));
  EXPECT_EQ(runs[1].args, (std::vector<std::string>{"/s dir", "/t Select Export To Folder", "/d /start"}));
}

TEST_F(SelectFolderByPickerExport, AnswerWithCarriageReturnLineEnd) {
  // A selector that writes CR LF: the CR ends the line, it is no part of the path.
  KORAIE_SKIP_ON_WINDOWS("the selector is a /bin/sh script");
  const std::string script = process.File("acn");
  platform::MakeFolderTree(script + "/bin");
  // The script writes sub, CR LF, a second line and CR LF into the answer file under $tmp. The
  // file mode 0755 makes it runnable as the installation's pathpick.
  WriteFile(script + "/bin/pathpick", "#!/bin/sh\nprintf '%s\\r\\nsecond\\r\\n' '" + sub +
                                          "' > \"$tmp/##VKT_TEMP_FILE_FOR_DIR##\"\n");
  ASSERT_TRUE(SetMode(script + "/bin/pathpick", 0755));
  process.Env().Set("KORA_ACN", script);
  HostBuffer folder(root);
  ASSERT_EQ(Select("", folder), KORAIE_RESULT_CHOSEN);
  EXPECT_EQ(folder.Text(), sub);
}

TEST_F(SelectFolderByPickerExport, MissingInstallationIsToldAndChoosesNothing) {
  process.Env().Unset("KORA_ACN");
  HostBuffer folder(sub);
  // "answer OK" dismisses the single message about the missing variable.
  EXPECT_EQ(Select("answer OK\n", folder), KORAIE_RESULT_CANCELLED);
  auto messages = session->Events("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["text"].string, "Environment KORA_ACN is not set!");
  EXPECT_EQ(messages[0]["icon"].string, "none");
  EXPECT_EQ(folder.Text(), sub);
  // Buffer and current directory stay at sub, and no selector run is recorded.
  EXPECT_EQ(platform::CurrentDirectory(), sub);
  EXPECT_TRUE(Runs().empty());
}

TEST_F(SelectFolderByPickerExport, SharedWorkFolderKeepsTheAnswerPrivate) {
  KORAIE_SKIP_ON_WINDOWS("a work folder shared by its mode, as /tmp is");
  // Mode 01777 makes the work folder world-writable with the sticky bit, as /tmp is.
  ASSERT_TRUE(SetMode(process.WorkFolder(), 01777));
  process.Env().Set("KORA_PATHPICK_ANSWER", sub);
  HostBuffer folder(root);
  ASSERT_EQ(Select("", folder), KORAIE_RESULT_CHOSEN);
  EXPECT_EQ(folder.Text(), sub);
  EXPECT_FALSE(platform::PathExists(process.WorkFolder() + "/##VKT_TEMP_FILE_FOR_DIR##"));
  // The answer file goes into a koraie-<UserKey> folder inside the work folder. That folder is
  // left with mode 0700 and without the answer file.
  const std::string privateFolder = process.WorkFolder() + "/koraie-" + platform::UserKey();
  // Read from there and then removed.
  ASSERT_EQ(Runs().size(), 1u);
  EXPECT_FALSE(platform::PathExists(privateFolder + "/##VKT_TEMP_FILE_FOR_DIR##"));
  EXPECT_EQ(ModeOf(privateFolder), 0700u);
}

TEST_F(SelectFolderByPickerExport, PrivateFolderTakenByALinkIsNeverUsed) {
  KORAIE_SKIP_ON_WINDOWS("a work folder shared by its mode, as /tmp is");
  ASSERT_TRUE(SetMode(process.WorkFolder(), 01777));
  const std::string elsewhere = process.File("elsewhere");
  platform::MakeFolder(elsewhere);
  const std::string privateFolder = process.WorkFolder() + "/koraie-" + platform::UserKey();
  // A symlink already holds the private folder's name and points at another folder.
  ASSERT_TRUE(MakeSymlink(elsewhere, privateFolder));
  process.Env().Set("KORA_PATHPICK_ANSWER", sub);
  HostBuffer folder(root);
  // The answer goes to a fresh private folder beside the planted link.
  EXPECT_EQ(Select("", folder), KORAIE_RESULT_CHOSEN);
  EXPECT_EQ(folder.Text(), sub);
  // Neither the link's target nor the shared work folder receives the answer file.
  EXPECT_FALSE(platform::PathExists(elsewhere + "/##VKT_TEMP_FILE_FOR_DIR##"));
  EXPECT_FALSE(platform::PathExists(process.WorkFolder() + "/##VKT_TEMP_FILE_FOR_DIR##"));
}

}  // namespace
}  // namespace koraie::test
