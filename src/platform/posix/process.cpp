#include "platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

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

// The exit status of a child that ended with `status` from waitpid.
int ExitStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return kCannotStart;
}

// Starts `program` with the caller's environment and `variables` set anew;
// with `ownGroup` the child leads a process group of its own. -1 when it
// cannot start.
pid_t Start(const std::string& program, const std::vector<std::string>& arguments,
            const VariableSettings& variables, bool ownGroup) {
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

  posix_spawnattr_t attributes;
  if (::posix_spawnattr_init(&attributes) != 0) return -1;
  if (ownGroup) {
    ::posix_spawnattr_setpgroup(&attributes, 0);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  }
  // Buffered output of ours must not be written twice or after the child's.
  std::fflush(nullptr);
  pid_t child = 0;
  const int failed =
      ::posix_spawn(&child, program.c_str(), nullptr, &attributes, argv.data(), envp.data());
  ::posix_spawnattr_destroy(&attributes);
  return failed == 0 ? child : -1;
}

int WaitForExit(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return kCannotStart;
  }
  return ExitStatus(status);
}

// Waits for `child`, which leads its own process group, until `limit` has
// passed; then kills the group and waits for the child. The child is
// looked at every few milliseconds: that needs no SIGCHLD handler (the
// host's stays as it is) and no descriptor that the child or what it
// starts could keep open after it ended.
ScriptRun WaitWithin(pid_t child, std::chrono::milliseconds limit) {
  constexpr auto kPollInterval = std::chrono::milliseconds(20);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child) return {ExitStatus(status), false};
    if (ended < 0 && errno != EINTR) return {kCannotStart, false};
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) break;
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(kPollInterval, deadline - now));
  }
  ::kill(-child, SIGKILL);
  return {WaitForExit(child), true};
}

}  // namespace

int RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  return RunProgram(program, arguments, {});
}

int RunProgram(const std::string& program, const std::vector<std::string>& arguments,
               const VariableSettings& variables) {
  ChildStatusKept keepStatus;
  const pid_t child = Start(program, arguments, variables, false);
  if (child < 0) return kCannotStart;
  return WaitForExit(child);
}

int RunShellScript(const std::string& scriptPath) {
  return RunProgram("/bin/sh", {"/bin/sh", scriptPath});
}

ScriptRun RunShellScript(const std::string& scriptPath, TimeLimit limit) {
  if (!limit) return {RunShellScript(scriptPath), false};
  ChildStatusKept keepStatus;
  const pid_t child = Start("/bin/sh", {"/bin/sh", scriptPath}, {}, true);
  if (child < 0) return {kCannotStart, false};
  return WaitWithin(child, *limit);
}

std::optional<std::string> BatchFileText(const std::string& text) { return text; }

}  // namespace koraie::platform
