#pragma once
// What one translation leaves behind for the results window: its result,
// the last command it ran (or refused) in its documented form, the files
// the translator logged into, and the status lines.
#include <string>

namespace koraie::runner {

// Result codes of a translator run.
enum TranslationResult : int {
  kTranslationDone = 0,
  kInterpreterFailed = 2,  // no batch file, a refused command, or status 1, 126, 127, 9009
  kTranslatorFailed = 3,   // any other status; the status lines name it
};

// The log and error files of one conversion, named before its first run.
struct RunFiles {
  std::string logFile;
  std::string errorFile;
};

struct RunOutcome {
  int code = kTranslationDone;
  std::string commandLine;
  RunFiles files;
  std::string statusText;
  bool timedOut = false;  // ended when its time limit passed
};

}  // namespace koraie::runner
