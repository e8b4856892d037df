#pragma once
// A process as fresh as a newly loaded library: every record reset, the
// letter-case rule undecided, the script backend with no answers, no KORA_*,
// tmp, temp or FILE_NAME_KEY variable from outside, and a work folder, home
// and settings store of its own. Everything is undone at the end.
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace koraie::test {

class CleanProcess {
 public:
  CleanProcess();
  ~CleanProcess();
  CleanProcess(const CleanProcess&) = delete;
  CleanProcess& operator=(const CleanProcess&) = delete;

  // The folder that holds everything below; files of a test go here too.
  const TempFolder& Folder() const { return folder_; }
  std::string File(const std::string& name) const { return folder_.File(name); }
  // The work folder: tmp names it and the environment record holds it.
  const std::string& WorkFolder() const { return workFolder_; }
  // HOME; the settings store lives below it.
  const std::string& Home() const { return home_; }
  EnvGuard& Env() { return env_; }
  // Points KORA_ACN at the stand-in translators' host tree and the
  // environment record's translator folder at its bin/.
  void UseStandIns();

 private:
  TempFolder folder_;
  EnvGuard env_;
  CurrentDirectoryGuard directory_;
  std::string workFolder_;
  std::string home_;
};

// The same as a GoogleTest fixture.
class CleanProcessTest : public ::testing::Test {
 protected:
  CleanProcess process;
};

}  // namespace koraie::test
