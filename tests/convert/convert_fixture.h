#pragma once
// koraie-convert run as a program, in the clean process of the end-to-end
// tests: the same stand-ins, work folder and argument records as the forms'
// runs, so that both can be compared.
#include <string>
#include <vector>

#include "import_fixture.h"
#include "support/json_value.h"

namespace koraie::test {

class ConvertTest : public ImportTest {
 protected:
  struct Run {
    int status = -1;
    std::string out;
    std::string err;
  };
  // Runs koraie-convert with `args`, the recorded runs cleared first.
  Run Convert(const std::vector<std::string>& args);

  // The report written by the last Convert given `--report`, ReportPath().
  JsonValue Report() const;
  std::string ReportPath() const { return folder.File("report.json"); }

  // Runs with every work file name and time key of an output name
  // replaced by KEY, so that runs of different seconds compare equal.
  static std::vector<RecordedRun> Normalized(const std::vector<RecordedRun>& runs);
};

}  // namespace koraie::test
