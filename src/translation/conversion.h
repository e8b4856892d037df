#pragma once
// One translation as a value: what to read, what to write, the user's
// choices and the files its runs log into. A front end (an export or import
// driver, a batch run) builds it; the translation routines only read it.
#include <chrono>
#include <optional>
#include <string>

#include "naming/work_files.h"
#include "runner/run_outcome.h"

namespace koraie::translation {

// The choices of the option forms that reach a translator's command.
struct TranslationOptions {
  std::string allViews = "yes";     // IGES and Pro/ENGINEER writers: "yes" or "no"
  char dxfTrace = 'n';              // 'y' or 'n'
  char igesDraftingStandard = 'a';  // IGES reader: 'a' ANSI, 'd' DIN
};

struct Conversion {
  std::string translatorFolder;  // the folder of the translator programs
  std::string sourcePath;
  char sourceFormat = 'A';        // of a part source: 'A' ASCII, anything else binary
  std::string destinationFolder;  // where the output goes
  std::string outputFileName;
  char outputFormat = 'A';  // of a part output: 'A' ASCII, anything else binary
  std::string partName;
  int sheet = 1;
  std::string directivesPath;  // empty: none chosen
  TranslationOptions options;
  runner::RunFiles runFiles;  // named by the front end, shown after the run
  // How long each translator run may take; the forms' drivers set none.
  std::optional<std::chrono::milliseconds> timeLimit;
};

// destinationFolder + separator + outputFileName.
std::string OutputPath(const Conversion& conversion);

// Names the log and error files of a conversion ("tlog" and "terr" with one
// time key) in `workFiles`, which deletes them - the error file first - when
// it goes.
runner::RunFiles NameRunFiles(naming::WorkFileGuard& workFiles);

}  // namespace koraie::translation
