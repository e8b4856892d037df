#pragma once
// Starting programs and waiting for them.
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace koraie::platform {

// Status returned when a program cannot be started at all; the shell uses the
// same value for a command it cannot find.
constexpr int kCannotStart = 127;

// Runs `program` with `arguments` (argv[0] first) in the current directory and
// environment, waits without a time limit, and returns its exit status; a
// program killed by signal N gives 128 + N.
int RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// The same with some environment variables set for the program only, each
// given as name and value; the caller's environment is otherwise passed on.
using VariableSettings = std::vector<std::pair<std::string, std::string>>;
int RunProgram(const std::string& program, const std::vector<std::string>& arguments,
               const VariableSettings& variables);

// The batch files the runner writes: shell scripts run by /bin/sh, or on
// Windows batch files run by cmd.exe.
enum class BatchLanguage { kPosixShell, kWindowsCmd };
#ifdef _WIN32
constexpr BatchLanguage kBatchLanguage = BatchLanguage::kWindowsCmd;
constexpr const char* kBatchFileSuffix = ".bat";
#else
constexpr BatchLanguage kBatchLanguage = BatchLanguage::kPosixShell;
constexpr const char* kBatchFileSuffix = ".sh";
#endif

// Runs a batch file (`/bin/sh FILE`, on Windows `cmd.exe /d /c FILE`) and
// returns its status as above.
int RunShellScript(const std::string& scriptPath);

// How long a run may take; nothing: no limit.
using TimeLimit = std::optional<std::chrono::milliseconds>;

// How a batch file run with a time limit ended: its status as above, or
// killed (with what it started) when the limit passed first.
struct ScriptRun {
  int status = kCannotStart;
  bool timedOut = false;
};

// Runs a batch file as RunShellScript does; when `limit` passes first the
// run is ended: on POSIX the batch file runs in a process group of its own
// and the whole group is killed, on Windows its process (and, where the
// system allows, every process it started) is terminated. Without a limit
// this is RunShellScript.
ScriptRun RunShellScript(const std::string& scriptPath, TimeLimit limit);

// `text` in the code page the batch file's interpreter reads (on Windows the
// OEM code page; unchanged on POSIX); nothing when a character of it has no
// place there.
std::optional<std::string> BatchFileText(const std::string& text);

}  // namespace koraie::platform
