// Exit statuses of programs the library starts.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#endif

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

}  // namespace
}  // namespace koraie::platform
