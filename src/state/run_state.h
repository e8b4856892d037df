#pragma once
// The command of the current translator run, the log and error files of the
// current conversion, and the status lines for the results window.
#include <string>

namespace koraie::state {

constexpr std::size_t kCommandLineLimit = 499;

struct TranslatorRunState {
  std::string commandLine;
  std::string logFilePath;
  std::string errorFilePath;
  std::string statusText;
};

// The one process-wide record.
TranslatorRunState& RunState();

}  // namespace koraie::state
