#include "portable.h"

#include <filesystem>
#include <system_error>

#include <stdlib.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace portable {

void SetVariable(const std::string& name, const char* value) {
#ifdef _WIN32
  // The runtime's copy (getenv) and the system's (what the library and
  // child programs see); only the latter can hold an empty value.
  ::_putenv_s(name.c_str(), value ? value : "");
  if (value) ::SetEnvironmentVariableA(name.c_str(), value);
#else
  if (value) {
    ::setenv(name.c_str(), value, 1);
  } else {
    ::unsetenv(name.c_str());
  }
#endif
}

std::string MakeUniqueFolder(const std::string& base, const std::string& prefix) {
#ifdef _WIN32
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = base + "\\" + prefix + std::to_string(::GetCurrentProcessId()) + "-" +
                                  std::to_string(::GetTickCount() + attempt);
    std::error_code error;
    if (std::filesystem::create_directory(candidate, error)) return candidate;
    if (error) break;
  }
  return std::string();
#else
  std::string pattern = base + "/" + prefix + "XXXXXX";
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
#endif
}

#ifdef _WIN32

Library::Library(const std::string& path) {
  handle_ = reinterpret_cast<void*>(::LoadLibraryA(path.c_str()));
  if (!handle_) problem_ = "error " + std::to_string(::GetLastError());
}

Library::~Library() {
  if (handle_) ::FreeLibrary(reinterpret_cast<HMODULE>(handle_));
}

void* Library::Symbol(const char* name) const {
  return reinterpret_cast<void*>(::GetProcAddress(reinterpret_cast<HMODULE>(handle_), name));
}

#else

Library::Library(const std::string& path) {
  handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) problem_ = ::dlerror();
}

Library::~Library() {
  if (handle_) ::dlclose(handle_);
}

void* Library::Symbol(const char* name) const { return ::dlsym(handle_, name); }

#endif

}  // namespace portable
