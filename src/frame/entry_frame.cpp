/*
 * Keeps a per-thread resource context. LibraryResourceScope sets it to Library and restores the
 * saved value on destruction, so nested scopes unwind in order. RunEntryPoint runs each body
 * inside such a scope, catches every exception and reports it to the active transcript.
 */
#include "frame/entry_frame.h"

#include <string>

#include "ui/transcript.h"

namespace koraie::frame {

namespace {
thread_local ResourceContext currentContext = ResourceContext::Host;

void ReportFailure(const char* entryName, const char* what) noexcept {
  // The try block stops a failing transcript from throwing out of this noexcept function.
  try {
    ui::ActiveTranscript().Error(std::string(entryName) + " stopped: " + what);
  } catch (...) {
  }
}
}  // namespace

ResourceContext CurrentResourceContext() { return currentContext; }

LibraryResourceScope::LibraryResourceScope() : previous_(currentContext) {
  currentContext = ResourceContext::Library;
}

LibraryResourceScope::~LibraryResourceScope() { currentContext = previous_; }

void RunEntryPoint(const char* entryName, const std::function<void()>& body) noexcept {
  LibraryResourceScope scope;
  try {
    body();
  } catch (const std::exception& error) {
    ReportFailure(entryName, error.what());
  } catch (...) {
    ReportFailure(entryName, "unknown failure");
  }
}

}  // namespace koraie::frame
