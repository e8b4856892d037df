/*
 * Provides the per-thread resource context, its scope and the catch-all wrapper under the name
 * RunExport. It also provides PlatformMajorVersion, which reads KORA_PLATFORM_VERSION as a whole
 * decimal integer.
 */
#include "frame/export_frame.h"

#include <cstdlib>
#include <string>

#include "platform/environment.h"
#include "ui/transcript.h"

namespace koraie::frame {

namespace {
thread_local ResourceContext currentContext = ResourceContext::Host;

void ReportFailure(const char* exportName, const char* what) noexcept {
  try {
    ui::ActiveTranscript().Error(std::string(exportName) + " stopped: " + what);
  } catch (...) {
  }
}
}  // namespace

ResourceContext CurrentResourceContext() { return currentContext; }

LibraryResourceScope::LibraryResourceScope() : previous_(currentContext) {
  currentContext = ResourceContext::Library;
}

LibraryResourceScope::~LibraryResourceScope() { currentContext = previous_; }

void RunExport(const char* exportName, const std::function<void()>& body) noexcept {
  LibraryResourceScope scope;
  try {
    body();
  } catch (const std::exception& error) {
    ReportFailure(exportName, error.what());
  } catch (...) {
    ReportFailure(exportName, "unknown failure");
  }
}

int PlatformMajorVersion() {
  auto text = platform::GetEnv("KORA_PLATFORM_VERSION");
  if (!text || text->empty()) return 6;
  char* end = nullptr;
  long value = std::strtol(text->c_str(), &end, 10);
  // Any unset, empty, partly numeric or out-of-range value falls back to 6: "7" gives 7, while "7
  // " and "7.1" give 6 because strtol stops before the end.
  if (*end != '\0' || value < -100000 || value > 100000) return 6;
  return static_cast<int>(value);
}

}  // namespace koraie::frame
