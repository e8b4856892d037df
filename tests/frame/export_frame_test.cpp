/*
 * Checks that RunExport runs its callable with the current resource context set to Library and
 * puts Host back afterwards, also when the callable throws, which it turns into a reported error.
 * LibraryResourceScope objects nest, each restoring what was current before it. The application
 * object, the name derived from a library path and the platform major version read from the
 * environment are checked too.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/application.h"
#include "frame/export_frame.h"
#include "support/script_session.h"

namespace koraie::frame {
namespace {

TEST(ExportFrame, LibraryContextOnlyDuringTheCall) {
  ASSERT_EQ(CurrentResourceContext(), ResourceContext::Host);
  ResourceContext inside = ResourceContext::Host;
  // The lambda captures by reference, so inside records the context seen during the call, and the
  // check after it proves the switch was undone.
  RunExport("Test", [&] { inside = CurrentResourceContext(); });
  EXPECT_EQ(inside, ResourceContext::Library);
  EXPECT_EQ(CurrentResourceContext(), ResourceContext::Host);
}

TEST(ExportFrame, FailureInsideIsReportedAndContained) {
  test::ScriptSession session("");
  testing::internal::CaptureStderr();
  // A std::exception and a thrown int are both caught: each yields one error event, and neither
  // escapes the test.
  RunExport("Test", [] { throw std::runtime_error("disk on fire"); });
  RunExport("Other", [] { throw 42; });
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(CurrentResourceContext(), ResourceContext::Host);
  auto errors = session.Events("error");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0]["text"].string, "Test stopped: disk on fire");
  EXPECT_NE(err.find("Other stopped"), std::string::npos);
}

TEST(ExportFrame, NestedScopesRestoreTheOuterContext) {
  {
    LibraryResourceScope outer;
    {
      LibraryResourceScope inner;
      EXPECT_EQ(CurrentResourceContext(), ResourceContext::Library);
    }
    // Leaving the inner scope keeps Library, so a scope restores the value it saved instead of
    // setting Host.
    EXPECT_EQ(CurrentResourceContext(), ResourceContext::Library);
  }
  EXPECT_EQ(CurrentResourceContext(), ResourceContext::Host);
}

TEST(Application, StartedWithTheCompanyKey) {
  EXPECT_TRUE(TheApp().Initialized());
  EXPECT_EQ(TheApp().CompanyKey(), "KORA Technologies");
}

TEST(Application, NameFromTheLibraryFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/lib/libkoraie.so", "koraie"},
      {"/opt/host/libkoraie.so.1.2", "koraie"},
      {"koraie.dll", "koraie"},
      {"/x/frame_core_tests", "frame_core_tests"},
      {"/x/lib", "lib"},
      {"", "koraie"},
  };
  for (const auto& [path, name] : cases) {
    EXPECT_EQ(ApplicationNameFromPath(path), name) << path;
  }
}

TEST(PlatformVersion, FromTheVariableElseSix) {
  // Only a whole integer is taken: "5x" and "five" fall back to 6, while "-3" is kept as it is.
  const std::pair<const char*, int> cases[] = {
      {nullptr, 6}, {"5", 5}, {"10", 10}, {"", 6}, {"five", 6}, {"5x", 6}, {"-3", -3},
  };
  for (const auto& [value, expected] : cases) {
    test::EnvGuard env;
    if (value) {
      env.Set("KORA_PLATFORM_VERSION", value);
    } else {
      env.Unset("KORA_PLATFORM_VERSION");
    }
    EXPECT_EQ(PlatformMajorVersion(), expected) << (value ? value : "unset");
  }
}

}  // namespace
}  // namespace koraie::frame
