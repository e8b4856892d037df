#pragma once
// Running the stand-in translators from tests and reading what they recorded.
#include <string>
#include <vector>

namespace koraie::test {

// One line of a KORA_STANDIN_ARGS file.
struct RecordedRun {
  std::string program;
  std::vector<std::string> args;
};

// The runs recorded in `path`, in order; a line that is not a well-formed
// record fails the calling test.
std::vector<RecordedRun> ReadRecordedRuns(const std::string& path);

// Path of a stand-in in the host tree (zozodav lives in vkt/, the rest in bin/).
std::string StandInPath(const std::string& program);

// Runs a stand-in with `args` (without argv[0]) and returns its exit status.
int RunStandIn(const std::string& program, const std::vector<std::string>& args);

// As RunStandIn, with standard output redirected to `outputPath` and standard
// input from the null device.
int RunStandInToFile(const std::string& program, const std::vector<std::string>& args,
                     const std::string& outputPath);

}  // namespace koraie::test
