/*
 * Checks the library entry frame. RunEntryPoint sets the Library resource context only while its
 * function runs, contains any exception the function throws and reports it under the entry's name.
 * LibraryResourceScope objects nest, and each restores the context it found. It also checks that
 * the application object is initialized with its key, and how the application name is taken from a
 * library file path.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/application.h"
#include "frame/entry_frame.h"
#include "state/user_settings.h"
#include "support/script_session.h"

namespace koraie::frame {
namespace {

TEST(ExportFrame, LibraryContextOnlyDuringTheCall) {
  ASSERT_EQ(CurrentResourceContext(), ResourceContext::Host);
  ResourceContext inside = ResourceContext::Host;
  // The context is read inside the call, then checked again after it returns.
  RunEntryPoint("Test", [&] { inside = CurrentResourceContext(); });
  EXPECT_EQ(inside, ResourceContext::Library);
  EXPECT_EQ(CurrentResourceContext(), ResourceContext::Host);
}

TEST(ExportFrame, FailureInsideIsReportedAndContained) {
  test::ScriptSession session("");
  testing::internal::CaptureStderr();
  // A std::exception is reported as "<name> stopped: <what()>" in the session's error events.
  RunEntryPoint("Test", [] { throw std::runtime_error("disk on fire"); });
  // A thrown int is contained as well; only its "Other stopped" prefix is checked, in the captured
  // stderr.
  RunEntryPoint("Other", [] { throw 42; });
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
      // The inner scope's end must restore Library, not Host.
      LibraryResourceScope inner;
      EXPECT_EQ(CurrentResourceContext(), ResourceContext::Library);
    }
    EXPECT_EQ(CurrentResourceContext(), ResourceContext::Library);
  }
  EXPECT_EQ(CurrentResourceContext(), ResourceContext::Host);
}

TEST(Application, StartedWithTheCompanyKey) {
  EXPECT_TRUE(TheApp().Initialized());
  // Compared with a fixed key string.
  EXPECT_EQ(TheApp().CompanyKey(), "KORA Technologies");
}

TEST(Application, NameFromTheLibraryFile) {
  // A "lib" prefix is dropped, and so are ".so" with any version after it and ".dll". A bare "lib"
  // is kept, and an empty path gives "koraie".
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/lib/libkoraie.so", "koraie"},
      {"/opt/host/libkoraie.so.1.2", "koraie"},
      {"koraie.dll", "koraie"},
      {"/x/frame_core_tests", "frame_core_tests"},
      {"/x/lib", "lib"},
      {"", "koraie"},
  };
  for (const auto& [path, name] : cases) {
    EXPECT_EQ(state::ApplicationNameFromPath(path), name) << path;
  }
}

}  // namespace
}  // namespace koraie::frame
