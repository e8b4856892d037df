// The platform's major version chooses between the dialog and the external
// selector; tests and hosts set it through KORA_PLATFORM_VERSION.
#include <gtest/gtest.h>

#include "platform/module.h"
#include "support/test_support.h"

namespace koraie::test {
namespace {

TEST(PlatformVersion, FromTheVariableElseSix) {
  const std::pair<const char*, int> cases[] = {
      {nullptr, 6}, {"5", 5}, {"10", 10}, {"", 6}, {"five", 6}, {"5x", 6}, {"-3", -3},
  };
  for (const auto& [value, expected] : cases) {
    EnvGuard env;
    if (value) {
      env.Set("KORA_PLATFORM_VERSION", value);
    } else {
      env.Unset("KORA_PLATFORM_VERSION");
    }
    EXPECT_EQ(platform::MajorVersion(), expected) << (value ? value : "unset");
  }
}

}  // namespace
}  // namespace koraie::test
