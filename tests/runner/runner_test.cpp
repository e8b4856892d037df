// Running a translator command: batch file, exit status mapping, log notes.
#include <gtest/gtest.h>

#include <chrono>

#include "runner/translator_runner.h"
#include "runner_fixture.h"
#include "standin_harness.h"
#include "support/part_builders.h"

namespace koraie::test {
namespace {

// Adds nothing to RunnerTest; it only groups the run tests under one name.
class TranslatorRun : public RunnerTest {};

// Exit status 0 gives result 0. Statuses 1, 126 and 127 give 2 with no status text; in POSIX sh,
// 126 and 127 mean the program could not be run or was not found. Any other status gives 3 with a
// status line naming the number. A run ended by a signal reports 128 plus the signal: kill -9
// gives 137 and kill -15 gives 143.
TEST_F(TranslatorRun, ExitStatusGivesTheResult) {
  KORAIE_SKIP_ON_WINDOWS("/bin/sh commands; see windows_runner_test");
  struct Case {
    std::string command;
    int result;
    std::string statusText;
  };
  // Running this file as the translator is expected to give result 2, like a missing translator.
  WriteFile(folder.File("not-executable"), "#!/bin/sh\nexit 0\n");
  const Case cases[] = {
      {"/bin/sh -c \"exit 0\"", 0, ""},
      {"/bin/sh -c \"exit 1\"", 2, ""},
      {"/bin/sh -c \"exit 126\"", 2, ""},
      {"/bin/sh -c \"exit 127\"", 2, ""},
      {"/bin/sh -c \"exit 2\"", 3, "Translator returned status = 2.....\r\n\r\n"},
      {"/bin/sh -c \"exit 200\"", 3, "Translator returned status = 200.....\r\n\r\n"},
      {"/bin/sh -c \"kill -9 $$\"", 3, "Translator returned status = 137.....\r\n\r\n"},
      {"/bin/sh -c \"kill -15 $$\"", 3, "Translator returned status = 143.....\r\n\r\n"},
      {folder.File("no-such-translator") + " i=\"x\"", 2, ""},
      {folder.File("not-executable"), 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const runner::RunOutcome outcome = Run(c.command);
    EXPECT_EQ(outcome.code, c.result);
    EXPECT_EQ(outcome.statusText, c.statusText);
    // commandLine holds the command exactly as given, not the quoted form that was run.
    EXPECT_EQ(outcome.commandLine, c.command) << "the documented form is kept";
    EXPECT_EQ(outcome.files.logFile, folder.File("log"));
    EXPECT_TRUE(WorkFolderEntries().empty()) << "the batch file is deleted after every run";
  }
}

// A time limit ends only a run that outlasts it: result 3 with a status
// line of its own, and no batch file left behind.
TEST_F(TranslatorRun, TimeLimitEndsARunThatOutlastsIt) {
  KORAIE_SKIP_ON_WINDOWS("/bin/sh commands; see windows_runner_test");
  using std::chrono::milliseconds;
  // A limit longer than the run leaves the result and status unchanged. A sleep past the limit
  // gives 3 and timedOut, with the limit written in seconds: 1000 ms gives "1 second" and 1500 ms
  // gives "1.5 seconds".
  const struct {
    std::string command;
    milliseconds limit;
    int result;
    std::string statusText;
    bool timedOut;
  } cases[] = {
      {"/bin/sh -c \"exit 0\"", milliseconds(60000), 0, "", false},
      {"/bin/sh -c \"exit 2\"", milliseconds(60000), 3,
       "Translator returned status = 2.....\r\n\r\n", false},
      {"/bin/sh -c \"sleep 60\"", milliseconds(1000), 3,
       "Translator did not finish within 1 second.....\r\n\r\n", true},
      {"/bin/sh -c \"sleep 60\"", milliseconds(1500), 3,
       "Translator did not finish within 1.5 seconds.....\r\n\r\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const runner::RunOutcome outcome =
        runner::RunCommandLine(c.command, {folder.File("log"), ""}, c.limit);
    EXPECT_EQ(outcome.code, c.result);
    EXPECT_EQ(outcome.statusText, c.statusText);
    EXPECT_EQ(outcome.timedOut, c.timedOut);
    EXPECT_EQ(outcome.commandLine, c.command);
    EXPECT_TRUE(WorkFolderEntries().empty()) << "the batch file is deleted after every run";
  }
}

// While it runs, the copier script copies its own batch file out of the work folder. The copy
// shows exec, each word single-quoted, the two blanks in 'a=b  c' kept, and '' for the empty
// quoted word. It ends in a bare redirection to "out" with no trailing line end.
TEST_F(TranslatorRun, BatchFileHoldsOnlyTheQuotedCommand) {
  KORAIE_SKIP_ON_WINDOWS("/bin/sh commands; see windows_runner_test");
  // The translator copies the batch file that runs it.
  std::string copy = folder.File("copy");
  WriteFile(folder.File("copier"), "cat " + folder.File("work") + "/tbat*.sh > " + copy + "\n");
  // Passing "out" as the log file is what keeps the trailing "> out" an unquoted redirection.
  ASSERT_EQ(Run("/bin/sh " + folder.File("copier") + "  a=\"b  c\" \"\" > " + folder.File("out"),
                folder.File("out"))
                .code,
            0);
  EXPECT_EQ(ReadFile(copy),
            "exec '/bin/sh' '" + folder.File("copier") + "' 'a=b  c' '' > '" + folder.File("out") + "'");
  EXPECT_TRUE(platform::IsRegularFile(folder.File("out")));
  EXPECT_TRUE(WorkFolderEntries().empty());
}

// Lists the work folder during the run; the only entry is the batch file. Only its "tbat" prefix
// and ".sh" suffix are checked.
TEST_F(TranslatorRun, BatchFileNameUsesTheTimeKey) {
  KORAIE_SKIP_ON_WINDOWS("/bin/sh commands; see windows_runner_test");
  std::string listing = folder.File("listing");
  ASSERT_EQ(Run("/bin/ls " + folder.File("work") + " > " + listing, listing).code, 0);
  auto names = ReadLines(listing);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].substr(0, 4), "tbat");
  EXPECT_EQ(names[0].substr(names[0].size() - 3), ".sh");
  EXPECT_TRUE(WorkFolderEntries().empty());
}

// A missing work folder, or a plain file in its place, gives result 2 with empty status, and touch
// never runs, so no marker appears.
TEST_F(TranslatorRun, UnwritableWorkFolderGivesTwo) {
  std::string marker = folder.File("ran");
  const std::string folders[] = {folder.File("missing"), folder.File("log-as-folder")};
  WriteFile(folder.File("log-as-folder"), "a file, not a folder");
  for (const std::string& work : folders) {
    SCOPED_TRACE(work);
    state::Environment().workFolder = work;
    const runner::RunOutcome outcome = Run("/usr/bin/touch " + marker);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.statusText, "");
    EXPECT_FALSE(platform::PathExists(marker));
  }
}

// Each refused command gives 2, stays in commandLine as given, and leaves no batch file. The log
// gets "The translator command was not run" with the reason. An empty or all-blank command is
// refused as "empty".
TEST_F(TranslatorRun, RefusedCommandsAreLoggedAndNotRun) {
  std::string marker = folder.File("ran");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/usr/bin/touch " + marker + " pn=\"open", "not closed"},
      {"/usr/bin/touch " + marker + " pn=\"a\"b\"", "double quote"},
      {"/usr/bin/touch " + marker + " pn=\"a\"b\"c\"", "double quote"},
      {"/usr/bin/touch " + marker + " x\"y\"", "double quote"},
      {"/usr/bin/touch " + marker + " >", "redirection"},
      {"", "empty"},
      {"    ", "empty"},
  };
  for (const auto& [command, reason] : cases) {
    SCOPED_TRACE(command);
    // The log is removed first so the text found comes from this run only.
    platform::RemoveFile(folder.File("log"));
    const runner::RunOutcome outcome = Run(command);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.commandLine, command) << "shown as it was given";
    std::string log = ReadFile(folder.File("log"));
    EXPECT_NE(log.find("The translator command was not run"), std::string::npos) << log;
    EXPECT_NE(log.find(reason), std::string::npos) << log;
    EXPECT_FALSE(platform::PathExists(marker));
    EXPECT_TRUE(WorkFolderEntries().empty());
  }
}

TEST_F(TranslatorRun, LongCommandsRunWhole) {
  env.Set("KORA_STANDIN_ARGS", folder.File("args"));
  std::string name(600, 'n');
  WriteFile(folder.File("in.prt"), LegiblePart("P", 1, 1012024, 1200, {"0 0 1 1"}));
  const std::string command = StandInPath("zorero") + " t=ata i=\"" + folder.File("in.prt") +
                              "\" o=\"" + folder.File("out.prt") + "\" pn=\"" + name +
                              "\" sn=1 ml=\"" + folder.File("log") + "\" e=\"" + folder.File("err") + "\"";
  // Far past the 499 characters of a fixed command buffer.
  ASSERT_GT(command.size(), 600u);
  ASSERT_EQ(Run(command).code, 0);
  auto runs = ReadRecordedRuns(folder.File("args"));
  ASSERT_EQ(runs.size(), 1u);
  // The recorded arguments leave out the program, so index 3 is the pn= word; it must hold all 600
  // characters.
  EXPECT_EQ(runs[0].args.at(3), "pn=" + name);
}

// The transcript must hold exactly two events: the wait cursor turned on, then off.
TEST_F(TranslatorRun, WaitCursorIsShownDuringTheRun) {
  KORAIE_SKIP_ON_WINDOWS("/bin/sh commands; see windows_runner_test");
  env.Set("KORA_IE_TRANSCRIPT", folder.File("transcript"));
  ASSERT_EQ(Run("/bin/sh -c \"exit 0\"").code, 0);
  auto events = ReadLines(folder.File("transcript"));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_NE(events[0].find("\"wait\":true"), std::string::npos) << events[0];
  EXPECT_NE(events[1].find("\"wait\":false"), std::string::npos) << events[1];
}

TEST_F(TranslatorRun, StandInFailuresMapLikeAnyTranslator) {
  WriteFile(folder.File("in.prt"), LegiblePart("P", 1, 1012024, 1200, {"0 0 1 1"}));
  const std::string command = StandInPath("zorero") + " t=ata i=\"" + folder.File("in.prt") +
                              "\" o=\"" + folder.File("out.prt") + "\" ml=\"" + folder.File("log") +
                              "\" e=\"" + folder.File("err") + "\"";
  const std::vector<std::pair<std::string, int>> cases = {
      {"zorero=status:1", 2}, {"zorero=status:4", 3}, {"zorero=nooutput", 0}, {"zorero=output-status:9", 3}};
  for (const auto& [mode, result] : cases) {
    SCOPED_TRACE(mode);
    env.Set("KORA_STANDIN_FAIL", mode);
    EXPECT_EQ(Run(command).code, result);
  }
}

class TranslationLog : public RunnerTest {};

// Percent sequences are written as is, not formatted; line ends are unchanged, and the second call
// appends after the first.
TEST_F(TranslationLog, AppendsTextVerbatim) {
  runner::AppendToLog(folder.File("log"), "first 100% %d %s %n\n");
  runner::AppendToLog(folder.File("log"), "\nsecond\r\n");
  EXPECT_EQ(ReadFile(folder.File("log")), "first 100% %d %s %n\n\nsecond\r\n");
}

// A path in a missing folder, a folder and an empty path each leave things as they were. No folder
// is created, and "work" stays a folder.
TEST_F(TranslationLog, DoesNothingWhenTheLogCannotBeOpened) {
  const std::string paths[] = {folder.File("missing/log"), folder.File("work"), ""};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    runner::AppendToLog(path, "text");
  }
  EXPECT_FALSE(platform::PathExists(folder.File("missing")));
  EXPECT_TRUE(platform::IsDirectory(folder.File("work")));
}

}  // namespace
}  // namespace koraie::test
