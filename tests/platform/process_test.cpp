// Exit statuses of programs the library starts.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#endif

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/process.h"
#include "support/test_support.h"

namespace koraie::platform {
namespace {

TEST(RunProgram, ReportsExitStatusesAndSignals) {
#ifdef _WIN32
  KORAIE_SKIP_ON_WINDOWS("signals and /bin/sh; the Windows cases are in windows_process_test");
#else
  const std::pair<const char*, int> cases[] = {
      {"exit 0", 0}, {"exit 3", 3}, {"exit 1", 1}, {"kill -TERM $$", 128 + SIGTERM},
  };
  for (const auto& [script, status] : cases) {
    EXPECT_EQ(RunProgram("/bin/sh", {"/bin/sh", "-c", script}), status) << script;
  }
  EXPECT_EQ(RunProgram("/nonexistent/program", {"program"}), kCannotStart);
#endif
}

// A host may ignore SIGCHLD; the status must still come through, and the
// host's choice must be back afterwards.
TEST(RunProgram, StatusSurvivesAHostThatIgnoresChildren) {
#ifdef _WIN32
  KORAIE_SKIP_ON_WINDOWS("SIGCHLD");
#else
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGCHLD, &ignore, &before), 0);
  const int status = RunProgram("/bin/sh", {"/bin/sh", "-c", "exit 5"});
  struct sigaction after {};
  ::sigaction(SIGCHLD, &before, &after);
  EXPECT_EQ(status, 5);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
#endif
}

// A batch file given a time limit: one that ends in time keeps its status,
// one that goes on past the limit is ended and reported as timed out, and
// without a limit the status is what RunShellScript gives.
TEST(RunShellScriptWithLimit, EndsOnlyTheRunsThatOutlastTheLimit) {
  using std::chrono::milliseconds;
  const test::TempFolder folder;
#ifdef _WIN32
  // cmd.exe has no sleep of its own that runs without a console everywhere:
  // a loop stands in for a translator that hangs.
  const char* const kQuick = "@exit /b 3\r\n";
  const char* const kHangs = "@echo off\r\n:again\r\ngoto again\r\n";
#else
  const char* const kQuick = "exit 3\n";
  const char* const kHangs = "sleep 60\n";
#endif
  const struct {
    const char* script;
    TimeLimit limit;
    int status;  // when not timed out
    bool timedOut;
  } cases[] = {
      {kQuick, std::nullopt, 3, false},
      {kQuick, milliseconds(60000), 3, false},
      {kHangs, milliseconds(1000), 0, true},
  };
  const std::string script = folder.File(std::string("run") + kBatchFileSuffix);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    test::WriteFile(script, c.script);
    const ScriptRun run = RunShellScript(script, c.limit);
    EXPECT_EQ(run.timedOut, c.timedOut);
    if (!c.timedOut) {
      EXPECT_EQ(run.status, c.status);
    }
    if (!c.limit) {
      EXPECT_EQ(RunShellScript(script), c.status) << "the run without a limit";
    }
  }
  EXPECT_EQ(RunShellScript(folder.File("missing") + kBatchFileSuffix, milliseconds(60000)).status,
            RunShellScript(folder.File("missing") + kBatchFileSuffix));
}

#ifndef _WIN32
// Whether process `pid` still runs (a process killed but not yet reaped by
// its new parent is a zombie and counts as ended).
bool StillRunning(const std::string& pid) {
  if (::kill(std::stoi(pid), 0) != 0) return false;
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string number, name, state;
  if (!(stat >> number >> name >> state)) return true;
  return state != "Z";
}
#endif

// What the batch file started is ended with it.
TEST(RunShellScriptWithLimit, EndsWhatTheBatchFileStarted) {
#ifdef _WIN32
  KORAIE_SKIP_ON_WINDOWS("process groups and /proc");
#else
  const test::TempFolder folder;
  const std::string script = folder.File("run.sh");
  const std::string pidFile = folder.File("pid");
  test::WriteFile(script, "sleep 60 &\necho $! > '" + pidFile + "'\nwait\n");
  const ScriptRun run = RunShellScript(script, std::chrono::milliseconds(1000));
  EXPECT_TRUE(run.timedOut);
  const std::vector<std::string> lines = test::ReadLines(pidFile);
  ASSERT_EQ(lines.size(), 1u);
  // The kill is sent before the run returns; its arrival is waited for
  // (generously: only a sleep that is never ended fails this).
  for (int i = 0; i < 500 && StillRunning(lines[0]); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_FALSE(StillRunning(lines[0])) << "the sleep the batch file started";
#endif
}

}  // namespace
}  // namespace koraie::platform
