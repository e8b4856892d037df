#pragma once
// A clean work folder, log path and state records for each runner test.
#include <gtest/gtest.h>

#include "frame/environment_state.h"
#include "platform/files.h"
#include "runner/run_state.h"
#include "support/test_support.h"

namespace koraie::test {

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::ResetEnvironment();
    runner::ResetRunState();
    for (const char* name : {"KORA_STANDIN_FAIL", "KORA_STANDIN_ARGS", "KORA_IE_UI", "KORA_IE_SCRIPT",
                             "KORA_IE_TRANSCRIPT"}) {
      env.Unset(name);
    }
    env.Set("KORA_IE_UI", "script");
    platform::MakeFolder(folder.File("work"));
    frame::Environment().workFolder = folder.File("work");
    runner::RunState().logFilePath = folder.File("log");
  }
  void TearDown() override {
    frame::ResetEnvironment();
    runner::ResetRunState();
  }
  // Names of what is left in the work folder.
  std::vector<std::string> WorkFolderEntries() {
    std::vector<platform::FolderEntry> entries;
    platform::ListFolder(folder.File("work"), entries);
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.name);
    return names;
  }
  TempFolder folder;
  EnvGuard env;
};

}  // namespace koraie::test
