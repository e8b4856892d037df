// Whether a display can be reached decides whether the toolkit may open one.
#include <gtest/gtest.h>

#include "platform/module.h"
#include "support/test_support.h"

namespace koraie::test {
namespace {

// Each case sets or removes DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM and expects the
// following: offscreen rendering counts as available; a local X display counts only if it is well
// formed and has a socket; a display on another host counts even though its name cannot be
// resolved; Wayland counts only when its socket exists in XDG_RUNTIME_DIR.
TEST(DisplayAvailable, OnlyDisplaysThatCanBeReached) {
  KORAIE_SKIP_ON_WINDOWS("X11 and Wayland displays named by the environment");
  TempFolder runtime;
  // The empty file stands in as the Wayland socket named by the "present" case, while
  // "wayland-gone" is never created, so only the socket's existence decides between the two.
  WriteFile(runtime.File("wayland-test"), "");
  struct Case {
    const char* name;
    const char* display;
    const char* wayland;
    const char* qpa;
    bool expected;
  };
  const Case cases[] = {
      {"nothing set", nullptr, nullptr, nullptr, false},
      {"offscreen rendering", nullptr, nullptr, "offscreen", true},
      {"local X display without a socket", ":9876", nullptr, nullptr, false},
      {"local X screen without a socket", "unix:9876.1", nullptr, nullptr, false},
      {"malformed X display", ":x", nullptr, nullptr, false},
      {"empty X display", "", nullptr, nullptr, false},
      {"X display on another host", "example.invalid:0", nullptr, nullptr, true},
      {"wayland socket present", nullptr, "wayland-test", nullptr, true},
      {"wayland socket absent", nullptr, "wayland-gone", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnvGuard env;
    env.Set("XDG_RUNTIME_DIR", runtime.path());
    // A null value removes the variable rather than setting it empty, so an absent DISPLAY and the
    // "empty X display" case with DISPLAY set to "" are each exercised on their own.
    auto setOrUnset = [&env](const char* name, const char* value) {
      if (value) {
        env.Set(name, value);
      } else {
        env.Unset(name);
      }
    };
    setOrUnset("DISPLAY", c.display);
    setOrUnset("WAYLAND_DISPLAY", c.wayland);
    setOrUnset("QT_QPA_PLATFORM", c.qpa);
    EXPECT_EQ(platform::DisplayAvailable(), c.expected);
  }
}

}  // namespace
}  // namespace koraie::test
