// pathpick: the external selector's answer file and exit status.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "standin_harness.h"
#include "support/test_support.h"

namespace koraie::test {
namespace {

constexpr char kAnswerFile[] = "##VKT_TEMP_FILE_FOR_DIR##";

class PathPick : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"KORA_STANDIN_FAIL", "KORA_STANDIN_ARGS", "KORA_PATHPICK_ANSWER",
                             "KORA_PATHPICK_STATUS", "tmp", "TMP", "temp", "TEMP"}) {
      env.Unset(name);
    }
    // Both candidate folders exist before any run, so a test that sets only one variable can check
    // that nothing lands in the other.
    platform::MakeFolder(folder.File("tmp"));
    platform::MakeFolder(folder.File("temp"));
  }
  // By default each switch and its value travel as one argument, such as "/s dir";
  // UsesTempWhenTmpIsUnset passes them split, so both forms are exercised.
  int Pick(const std::vector<std::string>& args = {"/s dir", "/t Select a folder", "/d /start"}) {
    return RunStandInToFile("pathpick", args, folder.File("stdout"));
  }
  // `sub` is "tmp" or "temp"; the file's whole content is returned, trailing newline included.
  std::string Answer(const std::string& sub) { return ReadFile(folder.File(sub + "/" + kAnswerFile)); }
  TempFolder folder;
  EnvGuard env;
};

TEST_F(PathPick, WritesTheAnswerIntoTheTmpFolder) {
  env.Set("tmp", folder.File("tmp"));
  env.Set("temp", folder.File("temp"));
  env.Set("KORA_PATHPICK_ANSWER", "/chosen folder/with blanks");
  EXPECT_EQ(Pick(), 0);
  // The answer is written as given plus one newline, blanks kept, and only under tmp even though
  // temp is also set.
  EXPECT_EQ(Answer("tmp"), "/chosen folder/with blanks\n");
  EXPECT_FALSE(platform::PathExists(folder.File("temp/") + kAnswerFile));
}

TEST_F(PathPick, UsesTempWhenTmpIsUnset) {
  env.Set("TEMP", folder.File("temp"));  // any letter case, as the library looks it up
  env.Set("KORA_PATHPICK_ANSWER", "/x");
  EXPECT_EQ(Pick({"/s", "file", "/t", "Open", "/d", "/", "/e", "*.igs", "/x", "y", "/o", "y"}), 0);
  EXPECT_EQ(Answer("temp"), "/x\n");
}

TEST_F(PathPick, StatusAnswersForTheSelector) {
  env.Set("tmp", folder.File("tmp"));
  env.Set("KORA_PATHPICK_ANSWER", "/written/anyway");
  env.Set("KORA_PATHPICK_STATUS", "1");
  EXPECT_EQ(Pick(), 1);
  EXPECT_EQ(Answer("tmp"), "/written/anyway\n");

  // Removed so that the second run's absence check sees only what that run wrote.
  platform::RemoveFile(folder.File("tmp/") + kAnswerFile);
  env.Unset("KORA_PATHPICK_ANSWER");
  env.Set("KORA_PATHPICK_STATUS", "3");
  EXPECT_EQ(Pick(), 3);
  EXPECT_FALSE(platform::PathExists(folder.File("tmp/") + kAnswerFile));
}

TEST_F(PathPick, WithoutAnswerOrTerminalNothingIsChosen) {
  env.Set("tmp", folder.File("tmp"));
  // No answer is set and standard input is the null device, so the run ends with status 1 and
  // writes no file.
  EXPECT_EQ(Pick(), 1);
  EXPECT_FALSE(platform::PathExists(folder.File("tmp/") + kAnswerFile));
}

TEST_F(PathPick, BadSwitchesAndStatusAreRefused) {
  env.Set("tmp", folder.File("tmp"));
  env.Set("KORA_PATHPICK_ANSWER", "/x");
  // "/s nothing" is refused with status 2; a non-numeric status is refused the same way, and
  // neither run writes an answer.
  EXPECT_EQ(Pick({"/s nothing"}), 2);
  env.Set("KORA_PATHPICK_STATUS", "abc");
  EXPECT_EQ(Pick(), 2);
  EXPECT_FALSE(platform::PathExists(folder.File("tmp/") + kAnswerFile));
}

TEST_F(PathPick, RecordsItsArguments) {
  env.Set("tmp", folder.File("tmp"));
  env.Set("KORA_PATHPICK_ANSWER", "/x");
  env.Set("KORA_STANDIN_ARGS", folder.File("args"));
  ASSERT_EQ(Pick({"/s dir", "/t Select Export To Folder", "/d /a b"}), 0);
  auto runs = ReadRecordedRuns(folder.File("args"));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].program, "pathpick");
  EXPECT_EQ(runs[0].args, (std::vector<std::string>{"/s dir", "/t Select Export To Folder", "/d /a b"}));
}

}  // namespace
}  // namespace koraie::test
