#pragma once
// Starting programs and waiting for them.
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

// Runs a shell script file with /bin/sh and returns its status as above.
int RunShellScript(const std::string& scriptPath);

}  // namespace koraie::platform
