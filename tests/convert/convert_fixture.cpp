#include "convert_fixture.h"

#include <regex>

#include "platform/files.h"
#include "support/redirected_run.h"

namespace koraie::test {

ConvertTest::Run ConvertTest::Convert(const std::vector<std::string>& args) {
  platform::RemoveFile(argsFile);
  std::vector<std::string> arguments = {KORAIE_CONVERT_PROGRAM};
  arguments.insert(arguments.end(), args.begin(), args.end());
  const std::string out = folder.File("convert.out");
  const std::string err = folder.File("convert.err");
  Run run;
  run.status = RunRedirected(KORAIE_CONVERT_PROGRAM, arguments, "", out, err);
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  return run;
}

JsonValue ConvertTest::Report() const { return ParseJson(ReadFile(ReportPath())); }

std::vector<RecordedRun> ConvertTest::Normalized(const std::vector<RecordedRun>& runs) {
  // A work file: its stem and key end the word; a formed output name ends
  // in the key before its extension.
  static const std::regex workFile("(tlog2?|terr|tempprt|tvda)[0-9a-z]{6}(\\.txt)?$");
  static const std::regex formedName("[0-9a-z]{6}(\\.(igs|kra|dxf|vda|kpr))$");
  std::vector<RecordedRun> normalized = runs;
  for (RecordedRun& run : normalized) {
    for (std::string& word : run.args) {
      word = std::regex_replace(word, workFile, "$1KEY$2");
      word = std::regex_replace(word, formedName, "KEY$1");
    }
  }
  return normalized;
}

}  // namespace koraie::test
