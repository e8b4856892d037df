#pragma once
// What a koraie-convert command line asks for.
#include <optional>
#include <string>
#include <vector>

namespace koraie::convert {

enum class Command { Export, Import, Info };

// The exit statuses of the program.
constexpr int kAllConverted = 0;
constexpr int kSomeNotConverted = 1;
constexpr int kUsageError = 2;

struct BatchOptions {
  Command command = Command::Info;
  std::string exportTo;  // iges, dxf, vda, proe or part
  std::vector<std::string> inputs;
  std::string outputFolder;
  bool recursive = false;
  // The choices of the option forms; unset ones take the forms' first-time
  // presets or what the source says.
  std::optional<std::string> partName;
  std::optional<int> sheet;
  std::optional<char> outputFormat;  // 'A' ASCII, 'B' binary
  std::string allViews = "yes";
  char dxfTrace = 'n';
  char igesDraftingStandard = 'a';
  std::string directivesPath;
  bool overwrite = false;
  bool dryRun = false;
  unsigned jobs = 1;
  std::optional<double> timeoutSeconds;  // how long one translator run may take
  std::string reportPath;
  bool json = false;  // info as JSON
};

// Reads the command line into `options`. Nothing when the program is to go
// on; otherwise the exit status it ends with, the help or the usage error
// (with the usage text) already printed.
std::optional<int> ParseCommandLine(int argc, char** argv, BatchOptions& options);

}  // namespace koraie::convert
