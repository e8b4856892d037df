#pragma once
// Running one translator command and turning its exit status into a result.
#include <string>

namespace koraie::runner {

class CommandText;

// Result codes of a translator run.
enum TranslationResult : int {
  kTranslationDone = 0,
  kInterpreterFailed = 2,  // no batch file, a refused command, or status 1, 126, 127, 9009
  kTranslatorFailed = 3,   // any other status; statusText names it
};

// Runs state::RunState().commandLine through a batch file in the work folder, with
// the wait cursor shown, and waits for it without a time limit. Commands of
// any length are run: the line is a growable string here, and cutting it
// would run a different command. A command whose quoting cannot be kept is
// not run: result 2 and a line in the log that says why.
int RunTranslator();

// Puts `command` into state::RunState().commandLine and runs it; a command
// with a value it cannot carry is refused instead (RefuseCommand).
int RunTranslator(const CommandText& command);

// Runs no command: appends a line to the log saying why (`problem`, such as
// "a value holds a double quote") and returns kInterpreterFailed.
int RefuseCommand(const std::string& problem);

// Runs the batch file at `batchFilePath` with /bin/sh (cmd.exe on Windows)
// and returns its exit status (128 + N for a program killed by signal N, 127
// when it cannot start).
int ExecuteCommand(const std::string& batchFilePath);

// Appends `text` exactly as it is to the log file of the current conversion;
// does nothing when that file cannot be opened.
void AppendToLog(const std::string& text);

// The command block of the results window, made from state::RunState().commandLine:
// a header line, the program on a line of its own, each further word on a
// line after two blanks (a double-quoted stretch stays one word, an unclosed
// one runs to the end), and an empty line.
std::string FormatCommandEcho();

}  // namespace koraie::runner
