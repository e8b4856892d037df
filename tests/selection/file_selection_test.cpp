// SelectFile called as a host calls it, and the two other file choices (the
// directives file of the option forms, the results window's Save), each by
// the file dialog and by the external selector.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "forms/results_dialog.h"
#include "koraie/koraie.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "selection/file_selection.h"
#include "state/environment_state.h"
#include "support/clean_process.h"
#include "support/host_buffer.h"
#include "support/script_session.h"
#include "standin_harness.h"

namespace koraie::test {
namespace {

// Collects the string of each element of a JSON array in order, so that recorded dialog options
// compare as an ordered list of words.
std::vector<std::string> Words(const JsonValue& list) {
  std::vector<std::string> words;
  for (const JsonValue& word : list.array) words.push_back(word.string);
  return words;
}

// Each test runs in a clean process with a fresh "root" folder that is made and set as the current
// directory. This way the dialog's start folder and every chosen path lie under it.
class FileChoice : public CleanProcessTest {
 protected:
  void SetUp() override {
    root = process.File("root");
    platform::MakeFolder(root);
    platform::ChangeDirectory(root);
  }
  // status starts at 99, so a call that never sets it shows up as neither chosen nor cancelled.
  // The title is copied into a writable array and the pattern is passed by data() because
  // SelectFile takes non-const char pointers.
  int Select(const std::string& answers, HostBuffer& path, std::string pattern = "*.igs", int mustExist = 1) {
    session.reset();  // the old session puts its variables back first
    session = std::make_unique<ScriptSession>(answers);
    char title[] = "Pick a File";
    int status = 99;
    SelectFile(title, pattern.data(), mustExist, path.bytes, &status);
    return status;
  }
  void UsePicker() {
    process.Env().Set("KORA_PLATFORM_VERSION", "5");
    process.UseStandIns();
    process.Env().Set("KORA_STANDIN_ARGS", process.File("args"));
  }
  // Returns the selector runs in the order they were recorded in the "args" file set up by
  // UsePicker.
  std::vector<RecordedRun> Runs() const { return ReadRecordedRuns(process.File("args")); }

  std::string root;
  std::unique_ptr<ScriptSession> session;
};

// Both values of mustExist open the same open-mode dialog; only mustExist 1 appends
// "filemustexist" to the three shared options. The filter pairs the pattern with itself and then
// adds All Files.
TEST_F(FileChoice, DialogOffersThePatternAndAllFiles) {
  struct Case {
    int mustExist;
    std::vector<std::string> options;
  };
  const std::vector<Case> cases = {
      {0, {"overwriteprompt", "hidereadonly", "nochangedir"}},
      {1, {"overwriteprompt", "hidereadonly", "nochangedir", "filemustexist"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mustExist);
    HostBuffer path;
    const std::string chosen = root + "/new part.igs";
    ASSERT_EQ(Select("file " + chosen + "\n", path, "*.igs", c.mustExist), KORAIE_RESULT_CHOSEN);
    EXPECT_EQ(path.Text(), chosen);
    auto files = session->Events("file");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]["mode"].string, "open");
    EXPECT_EQ(files[0]["title"].string, "Pick a File");
    EXPECT_EQ(files[0]["folder"].string, root);  // the start folder, refreshed by the call
    EXPECT_EQ(files[0]["name"].string, "");
    EXPECT_EQ(files[0]["filter"].string, "*.igs|*.igs|All Files|*.*||");
    EXPECT_EQ(files[0]["ext"].string, "");
    EXPECT_EQ(Words(files[0]["options"]), c.options);
  }
}

TEST_F(FileChoice, LongPatternIsOfferedWhole) {
  // "*." followed by 80 letters makes an 82-character pattern. The expected filter holds it twice,
  // uncut.
  const std::string pattern = "*." + std::string(80, 'p');
  HostBuffer path;
  Select("cancel\n", path, pattern);
  auto files = session->Events("file");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0]["filter"].string, pattern + "|" + pattern + "|All Files|*.*||");
}

// tooLong grows from root in 11-character steps until it is at least KORAIE_PATH_SIZE long, so it
// can never fit the host buffer. Of the three scripts, only the one that answers the dialog with
// that path gets a refusal message, which "answer OK" dismisses. An explicit cancel and an empty
// script show no message. In all three cases the call reports CANCELLED and writes nothing past
// the buffer's guard.
TEST_F(FileChoice, DialogCancelAndTooLongAnswerLeaveThePath) {
  std::string tooLong = root;
  while (tooLong.size() < KORAIE_PATH_SIZE) tooLong += "/abcdefghij";
  for (const std::string& answers : {std::string("cancel\n"), std::string(""),
                                     "file " + tooLong + "\nanswer OK\n"}) {
    SCOPED_TRACE(answers);
    HostBuffer path("earlier.igs");
    EXPECT_EQ(Select(answers, path), KORAIE_RESULT_CANCELLED);
    EXPECT_EQ(path.Text(), "earlier.igs");
    EXPECT_TRUE(path.GuardIntact());
    // find("file") == 0 picks out the one script that begins with a file answer, which is the only
    // case that shows a message.
    EXPECT_EQ(session->Events("message").size(), answers.find("file") == 0 ? 1u : 0u);
  }
}

TEST_F(FileChoice, SelectorInFileMode) {
  UsePicker();
  // The start folder is set directly, so the /d switch carries root even though no dialog ran
  // earlier.
  state::Environment().startFolder = root;
  process.Env().Set("KORA_PATHPICK_ANSWER", root + "/a.igs");
  // The first run uses mustExist 1 and the second uses 0. Argument index 4 is the /x switch, which
  // goes from y to n.
  for (int mustExist : {1, 0}) {
    HostBuffer path;
    ASSERT_EQ(Select("", path, "*.igs", mustExist), KORAIE_RESULT_CHOSEN);
    EXPECT_EQ(path.Text(), root + "/a.igs");
  }
  auto runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].args, (std::vector<std::string>{"/s file", "/t Pick a File", "/d " + root,
                                                    "/e *.igs", "/x y", "/o y"}));
  EXPECT_EQ(runs[1].args.at(4), "/x n");
  EXPECT_TRUE(session->Events("open").empty());  // no environment check, no form
}

TEST_F(FileChoice, SelectorSuccessNeedsAnAnswer) {
  // A host that reuses its buffer must still learn that nothing was chosen.
  UsePicker();
  // Each case gets CANCELLED with the host's old path untouched. This holds for a cancel status, a
  // failure status after an answer was written, a success with an empty answer, and a missing
  // installation. Only the missing installation shows a message.
  struct Case {
    const char* name;
    bool installation;
    std::string status;
    std::string answer;
    int messages;
  };
  const std::vector<Case> cases = {
      {"cancelled", true, "1", "", 0},
      {"failed after answering", true, "3", root + "/b.igs", 0},
      {"empty answer", true, "0", "", 0},
      {"no installation", false, "0", root + "/b.igs", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases with an installation call UseStandIns again; the last case removes KORA_ACN instead.
    if (c.installation) {
      process.UseStandIns();
    } else {
      process.Env().Unset("KORA_ACN");
    }
    process.Env().Set("KORA_PATHPICK_STATUS", c.status);
    process.Env().Set("KORA_PATHPICK_ANSWER", c.answer);
    HostBuffer path(root + "/old.igs");
    EXPECT_EQ(Select("answer OK\n", path), KORAIE_RESULT_CANCELLED);
    EXPECT_EQ(path.Text(), root + "/old.igs");
    auto messages = session->Events("message");
    ASSERT_EQ(messages.size(), static_cast<std::size_t>(c.messages));
    if (c.messages) {
      EXPECT_EQ(messages[0]["text"].string, "Environment KORA_ACN is not set!");
    }
  }
}

// With tmp unset and temp set, the work folder becomes the temp folder, and the selector's answer
// is read from there.
TEST_F(FileChoice, SelectorAnswersIntoTempWhenTmpIsUnset) {
  UsePicker();
  const std::string temp = process.File("temp");
  platform::MakeFolder(temp);
  process.Env().Unset("tmp");
  process.Env().Set("temp", temp);
  process.Env().Set("KORA_PATHPICK_ANSWER", root + "/c.igs");
  HostBuffer path;
  ASSERT_EQ(Select("", path), KORAIE_RESULT_CHOSEN);
  EXPECT_EQ(path.Text(), root + "/c.igs");
  EXPECT_EQ(state::Environment().workFolder, temp);
  // Read from there, and not left behind.
  EXPECT_FALSE(platform::PathExists(temp + "/##VKT_TEMP_FILE_FOR_DIR##"));
}

TEST_F(FileChoice, DirectivesFileByDialog) {
  // The session lives on the stack for the whole test, so it answers the dialog that
  // ChooseDirectivesPath opens.
  ScriptSession dialogs("file " + root + "/directives.txt\n");
  EXPECT_EQ(selection::ChooseDirectivesPath(), std::optional<std::string>(root + "/directives.txt"));
  auto files = dialogs.Events("file");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0]["mode"].string, "open");
  EXPECT_EQ(files[0]["title"].string, "Select Directives File");
  EXPECT_EQ(files[0]["filter"].string, "Text files (*.txt)|*.txt|All files (*.*)|*.*||");
  EXPECT_EQ(files[0]["name"].string, "");
  EXPECT_EQ(files[0]["ext"].string, "");
  EXPECT_EQ(Words(files[0]["options"]),
            (std::vector<std::string>{"filemustexist", "pathmustexist", "nochangedir"}));
}

TEST_F(FileChoice, DirectivesFileBySelector) {
  UsePicker();
  ScriptSession dialogs("");
  process.Env().Set("KORA_PATHPICK_ANSWER", root + "/d.txt");
  // A status of 0 with an answer gives that path. A status of 1 gives nullopt even though the
  // answer variable is still set.
  EXPECT_EQ(selection::ChooseDirectivesPath(), std::optional<std::string>(root + "/d.txt"));
  process.Env().Set("KORA_PATHPICK_STATUS", "1");
  EXPECT_EQ(selection::ChooseDirectivesPath(), std::nullopt);
  auto runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  // The /d switch has nothing after it, since ChooseDirectivesPath passes no start folder here.
  EXPECT_EQ(runs[0].args, (std::vector<std::string>{"/s file", "/t Select Directives File", "/d ",
                                                    "/e *.txt", "/x y", "/o y"}));
}

// The results window's Save: `answers` answer the window and its file dialog.
class ResultsSave : public FileChoice {
 protected:
  // The session is made before the window opens and is returned, so the test can read the events
  // of the window and its file dialog after it closes. ChooseResultsSavePath is handed in as the
  // save chooser.
  std::unique_ptr<ScriptSession> ShowResults(const std::string& answers) {
    auto results = std::make_unique<ScriptSession>(answers);
    forms::ShowTranslationResults(runner::RunOutcome(), selection::ChooseResultsSavePath);
    return results;
  }
};

TEST_F(ResultsSave, SaveDialogStartsAtResults) {
  const std::string target = root + "/saved.txt";
  // The script clicks control 2055, answers the save dialog that follows with target, then clicks
  // control 1.
  auto results = ShowResults("click 2055\nfile " + target + "\nclick 1\n");
  auto files = results->Events("file");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0]["mode"].string, "save");
  EXPECT_EQ(files[0]["title"].string, "Save Translation Results as");
  EXPECT_EQ(files[0]["name"].string, "results");
  EXPECT_EQ(files[0]["ext"].string, "txt");
  EXPECT_EQ(files[0]["filter"].string, "Text file (.txt)||");
  // The save dialog gets no option words, unlike the open dialogs above, and the chosen file is
  // actually written.
  EXPECT_TRUE(Words(files[0]["options"]).empty());
  EXPECT_TRUE(platform::IsRegularFile(target));
}

TEST_F(ResultsSave, CancelledSelectorWritesNothing) {
  UsePicker();
  process.Env().Set("KORA_PATHPICK_STATUS", "1");
  // A selector status of 1 leaves root empty, and its single run asks with /x n and /o n.
  ShowResults("click 2055\nclick 1\n");
  std::vector<platform::FolderEntry> entries;
  ASSERT_TRUE(platform::ListFolder(root, entries));
  EXPECT_TRUE(entries.empty());
  auto runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].args, (std::vector<std::string>{"/s file", "/t Save Translation Results as", "/d ",
                                                    "/e *.txt", "/x n", "/o n"}));
}

TEST_F(ResultsSave, SelectorAnswerIsWritten) {
  UsePicker();
  const std::string target = root + "/by selector.txt";
  // The selector's answer contains a blank and is still written as one file name.
  process.Env().Set("KORA_PATHPICK_ANSWER", target);
  ShowResults("click 2055\nclick 1\n");
  EXPECT_TRUE(platform::IsRegularFile(target));
}

}  // namespace
}  // namespace koraie::test
