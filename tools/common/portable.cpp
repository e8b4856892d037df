/*
 * Wraps the few system calls the tools need, with a Windows branch and a POSIX branch chosen at
 * compile time. SetVariable changes this process's environment, which the children started by
 * RunAndWait then inherit. MakeUniqueFolder creates a fresh folder under a base folder. Library
 * loads a shared library when it is constructed and unloads it when destroyed, so a pointer from
 * Symbol stays usable only while its Library is alive; problem() holds the reason a load failed.
 */
#include "portable.h"

#include <filesystem>
#include <system_error>

#include <stdlib.h>

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#else
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

// Passed to posix_spawn so the child sees this process's environment, including changes made by
// SetVariable.
extern char** environ;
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

int RunAndWait(const std::vector<std::string>& words) {
  // Flushes every C stream, so output written so far comes before anything the child writes.
  std::fflush(nullptr);
#ifdef _WIN32
  // _spawnv joins the words into one command line, so each is quoted.
  std::vector<std::string> quoted;
  for (const std::string& word : words) {
    // An empty word, or one holding a space or tab, is wrapped in quotes; for example, "a b" is
    // passed as "\"a b\"".
    quoted.push_back(word.find_first_of(" \t") == std::string::npos && !word.empty() ? word
                                                                                     : "\"" + word + "\"");
  }
  std::vector<const char*> argv;
  for (const std::string& word : quoted) argv.push_back(word.c_str());
  argv.push_back(nullptr);
  // With _P_WAIT the call returns the child's exit code, or -1 when the program could not be
  // started.
  return static_cast<int>(::_spawnv(_P_WAIT, words[0].c_str(), argv.data()));
#else
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  // posix_spawn takes argv[0] as the path, so PATH is not searched.
  if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  // A wait broken by a signal is retried; any other error gives -1.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  // A child that was ended by a signal also gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

std::string MakeUniqueFolder(const std::string& base, const std::string& prefix) {
#ifdef _WIN32
  // Up to 100 names are tried. A name that already exists tries the next tick value, and any other
  // error stops the loop.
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
  // mkdtemp replaces XXXXXX in place and creates the folder with mode 0700.
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
#endif
}

#ifdef _WIN32

Library::Library(const std::string& path) {
  handle_ = reinterpret_cast<void*>(::LoadLibraryA(path.c_str()));
  // Only the number from GetLastError is kept, as "error N".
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
  // RTLD_NOW resolves every symbol at load, so missing ones fail here; RTLD_LOCAL keeps the
  // library's symbols out of the global scope.
  handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) problem_ = ::dlerror();
}

Library::~Library() {
  if (handle_) ::dlclose(handle_);
}

void* Library::Symbol(const char* name) const { return ::dlsym(handle_, name); }

#endif

}  // namespace portable
