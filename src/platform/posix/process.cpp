#include "platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace koraie::platform {

namespace {

// A host that ignores SIGCHLD has its children reaped by the system, which
// leaves no exit status to wait for; the default disposition is put back for
// the length of the run.
class ChildStatusKept {
 public:
  ChildStatusKept() {
    struct sigaction current {};
    if (::sigaction(SIGCHLD, nullptr, &current) != 0) return;
    if (current.sa_handler != SIG_IGN && (current.sa_flags & SA_NOCLDWAIT) == 0) return;
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    if (::sigaction(SIGCHLD, &standard, &saved_) == 0) restore_ = true;
  }
  ~ChildStatusKept() {
    if (restore_) ::sigaction(SIGCHLD, &saved_, nullptr);
  }
  ChildStatusKept(const ChildStatusKept&) = delete;
  ChildStatusKept& operator=(const ChildStatusKept&) = delete;

 private:
  struct sigaction saved_ {};
  bool restore_ = false;
};

}  // namespace

int RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  return RunProgram(program, arguments, {});
}

int RunProgram(const std::string& program, const std::vector<std::string>& arguments,
               const VariableSettings& variables) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& word : arguments) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  // The caller's environment, minus the variables that are set anew.
  std::vector<std::string> settings;
  for (const auto& [name, value] : variables) settings.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (char** entry = environ; entry && *entry; ++entry) {
    bool replaced = false;
    for (const auto& variable : variables) {
      const std::string& name = variable.first;
      replaced = replaced || (std::strncmp(*entry, name.c_str(), name.size()) == 0 &&
                              (*entry)[name.size()] == '=');
    }
    if (!replaced) envp.push_back(*entry);
  }
  for (std::string& setting : settings) envp.push_back(setting.data());
  envp.push_back(nullptr);

  // Buffered output of ours must not be written twice or after the child's.
  std::fflush(nullptr);
  ChildStatusKept keepStatus;
  pid_t child = 0;
  if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
    return kCannotStart;
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return kCannotStart;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return kCannotStart;
}

int RunShellScript(const std::string& scriptPath) {
  return RunProgram("/bin/sh", {"/bin/sh", scriptPath});
}

std::optional<std::string> BatchFileText(const std::string& text) { return text; }

}  // namespace koraie::platform
