#pragma once
// The frame every export runs in: the library's own resource context for the
// length of the call, restored on every way out, and no exception ever
// reaching the host.
#include <exception>
#include <functional>

namespace koraie::frame {

// Whose dialog templates and icons are looked up.
enum class ResourceContext { Host, Library };

ResourceContext CurrentResourceContext();

// Switches the calling thread to the library's resource context and back.
class LibraryResourceScope {
 public:
  LibraryResourceScope();
  ~LibraryResourceScope();
  LibraryResourceScope(const LibraryResourceScope&) = delete;
  LibraryResourceScope& operator=(const LibraryResourceScope&) = delete;

 private:
  ResourceContext previous_;
};

// Runs the body of one entry point inside the frame. A failure inside is reported on
// standard error and in the transcript; the call still returns normally.
void RunEntryPoint(const char* entryName, const std::function<void()>& body) noexcept;

}  // namespace koraie::frame
