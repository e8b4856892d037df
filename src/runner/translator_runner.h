#pragma once
// Running one translator command and turning its exit status into a result.
#include <string>

#include "platform/process.h"
#include "runner/run_outcome.h"

namespace koraie::runner {

class CommandText;

// Runs `commandLine` through a batch file in the work folder, with the wait
// cursor shown, and waits for it - without a time limit unless `limit` is
// given (the library's forms never give one); `files` name the
// conversion's log (the target of a closing "> LOG") and error file. Commands
// of any length are run: cutting one would run a different command. A
// command whose quoting cannot be kept is not run: result 2 and a line in
// the log that says why. A translator's failing status puts its status line
// into the outcome. A run still going when `limit` passes is ended with what
// it started: result 3, and a status line that says so.
RunOutcome RunCommandLine(const std::string& commandLine, const RunFiles& files,
                          platform::TimeLimit limit = std::nullopt);

// Runs `command`; a command with a value it cannot carry is refused instead.
RunOutcome RunTranslator(const CommandText& command, const RunFiles& files,
                         platform::TimeLimit limit = std::nullopt);

// Appends `text` exactly as it is to the log file `logFile`; does nothing
// when that file cannot be opened.
void AppendToLog(const std::string& logFile, const std::string& text);

// The command block of the results window for `commandLine`: a header line,
// the program on a line of its own, each further word on a line after two
// blanks (a double-quoted stretch stays one word, an unclosed one runs to
// the end), and an empty line.
std::string FormatCommandEcho(const std::string& commandLine);

}  // namespace koraie::runner
