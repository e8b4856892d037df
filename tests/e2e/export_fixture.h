#pragma once
// ExportPart and ExportSatPart called the way a host calls them, with the
// stand-in translators recording their arguments and the script backend
// answering the forms.
#include <memory>
#include <string>
#include <vector>

#include "standin_harness.h"
#include "support/clean_process.h"
#include "support/script_session.h"

namespace koraie::test {

class ExportTest : public CleanProcessTest {
 protected:
  void SetUp() override;

  // Writes the host's part file into the parts folder; its path.
  std::string HostPart(bool binary, const std::string& name = "BRACKET", int sheet = 2,
                       const std::string& fileName = "host part.kpr");

  // Calls ExportPart with `answers` for the forms and message boxes; the
  // result it wrote.
  int Export(int kind, const std::string& source, const std::string& answers);
  int Export(int kind, const std::string& source, const std::string& answers,
             const std::string& defaultFolder);

  struct SatOutcome {
    int result = 0;
    int version = 0;
    std::string path;
  };
  SatOutcome ExportSat(const std::string& answers, const std::string& partName = "Housing",
                       int sheet = 1, int binaryFlag = 0);
  SatOutcome ExportSat(const std::string& answers, const std::string& partName, int sheet,
                       int binaryFlag, const std::string& defaultFolder);

  // A new script session with `answers`, and no runs recorded yet.
  void StartSession(const std::string& answers);

  // Transcript events of the last call.
  std::vector<JsonValue> Events(const std::string& kind) const;
  // The translator runs of the last call, in order.
  std::vector<RecordedRun> Runs() const;
  // Names of the library's own files (tempprt, tvda, tlog, terr, tbat) left
  // anywhere under the work folder.
  std::vector<std::string> LeftoverWorkFiles() const;

  // A host tree like the stand-ins' own, in which `program` is replaced by a
  // shell script with `script` as its body, or is missing when `script` is
  // empty; KORA_ACN points at it.
  void UseTreeWith(const std::string& program, const std::string& script);

  // The value of "key=" among a run's words ("" when absent).
  static std::string Value(const RecordedRun& run, const std::string& key);

  EnvGuard& env = process.Env();
  const TempFolder& folder = process.Folder();
  std::string parts;
  std::string exports;
  std::string argsFile;

 private:
  std::unique_ptr<ScriptSession> session_;
};

}  // namespace koraie::test
