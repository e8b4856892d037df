// Translator commands run through cmd.exe batch files.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <string>

#include "platform/files.h"
#include "runner/translator_runner.h"
#include "standin_harness.h"
#include "state/environment_state.h"
#include "support/clean_process.h"
#include "support/part_builders.h"

namespace koraie::test {
namespace {

std::string SystemProgram(const char* name) {
  char folder[MAX_PATH] = "";
  ::GetSystemDirectoryA(folder, MAX_PATH);
  return std::string(folder) + "\\" + name;
}

class CmdRunner : public CleanProcessTest {
 protected:
  runner::RunOutcome Run(const std::string& command) {
    return runner::RunCommandLine(command, {process.File("log"), ""});
  }
  const std::string cmd = SystemProgram("cmd.exe");
};

TEST_F(CmdRunner, ExitStatusGivesTheResult) {
  const struct {
    std::string command;
    int result;
    std::string statusText;
  } cases[] = {
      {cmd + " /d /c exit 0", 0, ""},
      {cmd + " /d /c exit 1", 2, ""},
      {cmd + " /d /c exit 9009", 2, ""},  // cmd.exe: command not found
      {cmd + " /d /c exit 2", 3, "Translator returned status = 2.....\r\n\r\n"},
      {cmd + " /d /c exit 300", 3, "Translator returned status = 300.....\r\n\r\n"},
      {process.File("no-such-translator.exe") + " i=\"x\"", 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const runner::RunOutcome outcome = Run(c.command);
    EXPECT_EQ(outcome.code, c.result);
    EXPECT_EQ(outcome.statusText, c.statusText);
  }
}

// A run past its time limit is ended, with the cmd.exe it started: result
// 3 and the status line that says so.
TEST_F(CmdRunner, TimeLimitEndsARunThatOutlastsIt) {
  const std::string hang = process.File("hang.bat");
  WriteFile(hang, "@echo off\r\n:again\r\ngoto again\r\n");
  const runner::RunOutcome outcome = runner::RunCommandLine(
      cmd + " /d /c \"" + hang + "\"", {process.File("log"), ""}, std::chrono::milliseconds(1000));
  EXPECT_EQ(outcome.code, 3);
  EXPECT_EQ(outcome.statusText, "Translator did not finish within 1 second.....\r\n\r\n");
  EXPECT_TRUE(outcome.timedOut);
}

TEST_F(CmdRunner, BatchFileIsTbatKeyBatInTheOemCodePage) {
  // The translator copies the batch file that runs it, to a name that holds
  // a character of the upper half, a "%" and a "!".
  const std::string copy = process.File("copy caf\xE9 50% !x!");
  ASSERT_EQ(Run(cmd + " /d /c copy /b " + process.WorkFolder() + "\\tbat*.bat \"" + copy + "\"").code, 0);
  // \xE9 (e acute in the Windows Latin-1 page) in the OEM page of the system.
  std::string acute(1, '\0');
  const wchar_t wide = L'\u00E9';
  ASSERT_EQ(::WideCharToMultiByte(CP_OEMCP, 0, &wide, 1, acute.data(), 1, nullptr, nullptr), 1);
  EXPECT_EQ(ReadFile(copy),
            "@setlocal DisableDelayedExpansion\r\n"
            "@\"" + cmd + "\" /d /c copy /b " + process.WorkFolder() + "\\tbat*.bat \"" +
                process.File("copy caf" + acute + " 50%% !x!") + "\"\r\n");
}

TEST_F(CmdRunner, PercentsAndCmdsSpecialCharactersReachTheTranslator) {
  process.UseStandIns();
  process.Env().Set("KORA_STANDIN_ARGS", process.File("args"));
  process.Env().Set("VAR", "expanded");
  WriteFile(process.File("in.prt"), LegiblePart("P", 1, 1012024, 1200, {"0 0 1 1"}));
  const std::string names[] = {"50%", "%VAR%", "%%VAR%%", "!VAR!", "a^b", "(x)&y|z<w>v", "caf\xE9"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    platform::RemoveFile(process.File("args"));
    EXPECT_EQ(Run(StandInPath("zorero") + " t=ata i=\"" + process.File("in.prt") + "\" o=\"" +
                  process.File("out.prt") + "\" pn=\"" + name + "\" sn=1 d=" + name)
                  .code,
              0);
    auto runs = ReadRecordedRuns(process.File("args"));
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_EQ(runs[0].args.size(), 6u);
    EXPECT_EQ(runs[0].args[3], "pn=" + name);
    EXPECT_EQ(runs[0].args[5], "d=" + name);  // unquoted: escaped with ^
  }
}

TEST_F(CmdRunner, ValuesTheOemCodePageCannotHoldAreRefused) {
  // The euro sign of the Windows Latin-1 page; most OEM pages lack it.
  const wchar_t euro = L'\u20AC';
  BOOL lossy = FALSE;
  char oem = 0;
  ::WideCharToMultiByte(CP_OEMCP, 0, &euro, 1, &oem, 1, nullptr, &lossy);
  if (!lossy || ::GetACP() != 1252) GTEST_SKIP() << "the code pages of this system hold the euro sign";
  const std::string marker = process.File("ran");
  EXPECT_EQ(Run(cmd + " /d /c copy nul " + marker + " pn=\"\x80\"").code, 2);
  EXPECT_FALSE(platform::PathExists(marker));
  EXPECT_NE(ReadFile(process.File("log")).find("code page"), std::string::npos);
}

}  // namespace
}  // namespace koraie::test
