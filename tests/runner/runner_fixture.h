#pragma once
// A clean work folder and log path for each runner test.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "state/environment_state.h"
#include "runner/translator_runner.h"
#include "support/clean_process.h"

namespace koraie::test {

class RunnerTest : public CleanProcessTest {
 protected:
  // Runs `command` with the log file `logFile` (the fixture's "log" unless given).
  runner::RunOutcome Run(const std::string& command, const std::string& logFile = "") {
    return runner::RunCommandLine(command, {logFile.empty() ? folder.File("log") : logFile, ""});
  }
  // Names of what is left in the work folder.
  std::vector<std::string> WorkFolderEntries() {
    std::vector<platform::FolderEntry> entries;
    platform::ListFolder(folder.File("work"), entries);
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.name);
    return names;
  }
  const TempFolder& folder = process.Folder();
  EnvGuard& env = process.Env();
};

}  // namespace koraie::test
