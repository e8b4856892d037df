#pragma once
// The few system calls the tools make, for POSIX and for Windows. The tools
// are programs of their own and do not link the library's platform layer.
#include <cctype>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <stdlib.h>
#else
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>
#endif

namespace portable {

#ifdef _WIN32
constexpr const char* kDefaultWorkFolder = "C:";
constexpr const char* kProgramSuffix = ".exe";
#else
constexpr const char* kDefaultWorkFolder = "/tmp";
constexpr const char* kProgramSuffix = "";
#endif

inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

inline bool StdinIsTerminal() {
#ifdef _WIN32
  return ::_isatty(::_fileno(stdin)) != 0;
#else
  return ::isatty(STDIN_FILENO) == 1;
#endif
}

// Standard input, output and errors pass bytes unchanged (on Windows no
// "\r" is added before "\n"), so that the tools write the same bytes on
// every platform.
inline void UseBinaryStandardStreams() {
#ifdef _WIN32
  ::_setmode(0, _O_BINARY);
  ::_setmode(1, _O_BINARY);
  ::_setmode(2, _O_BINARY);
#endif
}

// The local time of `when`.
inline std::tm LocalTime(std::time_t when) {
  std::tm local{};
#ifdef _WIN32
  ::localtime_s(&local, &when);
#else
  ::localtime_r(&when, &local);
#endif
  return local;
}

// Sets (or with `value` null removes) an environment variable of this process.
void SetVariable(const std::string& name, const char* value);

// Runs the program words[0] with `words` as its arguments (argv[0] first)
// and waits; its exit status, or -1 when it could not be started.
int RunAndWait(const std::vector<std::string>& words);

// A new folder `prefix` + some unique text inside `base`; empty when none
// could be made.
std::string MakeUniqueFolder(const std::string& base, const std::string& prefix);

// A shared library loaded by path, as a host loads it.
class Library {
 public:
  explicit Library(const std::string& path);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  bool loaded() const { return handle_ != nullptr; }
  // Why loading failed.
  const std::string& problem() const { return problem_; }
  void* Symbol(const char* name) const;

 private:
  void* handle_ = nullptr;
  std::string problem_;
};

}  // namespace portable
