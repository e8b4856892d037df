#pragma once
// A clean work folder, log path and state records for each runner test.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "state/environment_state.h"
#include "state/run_state.h"
#include "support/clean_process.h"

namespace koraie::test {

class RunnerTest : public CleanProcessTest {
 protected:
  void SetUp() override { state::RunState().logFilePath = folder.File("log"); }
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
