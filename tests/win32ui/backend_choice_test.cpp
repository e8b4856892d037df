// The choice of the native backend: the default on Windows with a display,
// chosen by name, and the way back to the text backends without a display.
#include <gtest/gtest.h>

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/module.h"
#include "support/json_value.h"
#include "support/test_support.h"
#include "ui/backend.h"

namespace koraie::test {
namespace {

class BackendChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    env.Set("KORA_IE_TRANSCRIPT", folder.File("transcript"));
    env.Unset("KORA_IE_SCRIPT");
  }
  void TearDown() override { ui::OverrideBackend(nullptr); }

  std::string NameFor(const char* choice) {
    if (choice) {
      env.Set("KORA_IE_UI", choice);
    } else {
      env.Unset("KORA_IE_UI");
    }
    ui::OverrideBackend(nullptr);
    return ui::ActiveBackend().Name();
  }

  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    if (!platform::PathExists(folder.File("transcript"))) return errors;
    for (const JsonValue& event : ReadTranscript(folder.File("transcript"))) {
      if (event["event"].string == "error") errors.push_back(event["text"].string);
    }
    return errors;
  }

  TempFolder folder;
  EnvGuard env;
};

TEST_F(BackendChoice, NativeIsTheDefaultAndChosenByName) {
  struct Case {
    const char* choice;  // null: unset
    const char* backend;
    const char* error;   // empty: none
  };
  const Case cases[] = {
      {nullptr, "win32", ""},
      {"win32", "win32", ""},
      {"script", "script", ""},
      {"qt", "win32", "KORA_IE_UI=qt, but the Qt interface is not available here"},
      {"gtk", "win32", "KORA_IE_UI=gtk is not one of script, console, qt, win32"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice ? c.choice : "(unset)");
    const std::size_t before = Errors().size();
    EXPECT_EQ(NameFor(c.choice), c.backend);
    const std::vector<std::string> errors = Errors();
    if (*c.error) {
      ASSERT_EQ(errors.size(), before + 1);
      EXPECT_EQ(errors.back(), c.error);
    } else {
      EXPECT_EQ(errors.size(), before);
    }
  }
}

// Run by CTest in a wine process started without a display
// (win32ui.fallback_without_display); skipped otherwise.
TEST_F(BackendChoice, WithoutDisplayTheTextBackendsAnswer) {
  if (!platform::GetEnv("KORAIE_TEST_NO_DISPLAY")) GTEST_SKIP() << "needs a process without display";
  ASSERT_FALSE(platform::DisplayAvailable());
  EXPECT_EQ(ui::MakeWin32Backend(), nullptr);
  // Standard input is no terminal there: the script backend answers.
  EXPECT_EQ(NameFor(nullptr), "script");
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(NameFor("win32"), "script");
  EXPECT_EQ(Errors(), std::vector<std::string>{"KORA_IE_UI=win32, but no display can be reached"});
}

}  // namespace
}  // namespace koraie::test
