// The stand-in translators run through the translator runner, and the parts
// they write read back through the part information query.
#include <gtest/gtest.h>

#include "partfile/part_info.h"
#include "runner/translator_runner.h"
#include "standin_harness.h"
#include "state/environment_state.h"
#include "translation/commands.h"
#include "support/clean_process.h"
#include "support/part_builders.h"

namespace koraie::test {
namespace {

class StandInParts : public CleanProcessTest {
 protected:
  void SetUp() override {
    process.UseStandIns();
    state::Environment().workFolder = folder.path();
    WriteFile(folder.File("source part.prt"),
              LegiblePart("Bracket", 2, 7142025, 1435, {"0 0 100 0", "100 0 100 50.5"}));
  }

  // The part copy command as the export driver forms it.
  int CopyPart(const std::string& code, const std::string& input, const std::string& output,
               const std::string& partName, int sheet) {
    // The same log and error paths go into the command text and to the runner.
    const runner::RunFiles files{folder.File("tlog"), folder.File("terr")};
    // Returns only the exit code; 0 means the copy succeeded.
    return runner::RunTranslator(translation::PartCopyCommand(translators, code, input,
                                                              output, partName, sheet,
                                                              files.logFile, files.errorFile),
                                 files)
        .code;
  }

  const TempFolder& folder = process.Folder();
  EnvGuard& env = process.Env();
  // Not const, so a test can point it at a folder with no translators.
  std::string translators = HostTree() + "/bin";
};

TEST_F(StandInParts, CopiesReadBackWithTheirNewNameSheetAndForm) {
  struct Case {
    const char* code;
    const char* partName;
    int sheet;
    const char* format;
  };
  // atb writes a binary part and ata a legible one, whose format text carries a trailing blank.
  const Case cases[] = {
      {"atb", "Bracket Assy", 12, "Binary"},
      {"ata", "Renamed part", 3, "ASCII "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const std::string output = folder.File(std::string("out ") + c.code + ".kpr");
    // On failure the translator log is shown.
    ASSERT_EQ(CopyPart(c.code, folder.File("source part.prt"), output, c.partName, c.sheet), 0)
        << ReadFile(folder.File("tlog"));
    partfile::PartInfo info;
    ASSERT_EQ(partfile::GetPartInfo(output, info), 0);
    EXPECT_EQ(info.partName, c.partName);
    EXPECT_EQ(info.sheet, std::to_string(c.sheet));
    EXPECT_EQ(info.format, c.format);
    // The copy keeps the source's time 1435, read back as "14:35".
    EXPECT_EQ(info.time, "14:35");
  }
}

TEST_F(StandInParts, BinaryBackToLegibleKeepsTheDescription) {
  const std::string binary = folder.File("bin.kpr");
  const std::string legible = folder.File("back.kpr");
  // The binary copy must exist before the bta run reads it back.
  ASSERT_EQ(CopyPart("atb", folder.File("source part.prt"), binary, "Round trip", 4), 0);
  ASSERT_EQ(CopyPart("bta", binary, legible, "Round trip", 4), 0);
  partfile::PartInfo fromBinary;
  partfile::PartInfo fromLegible;
  ASSERT_EQ(partfile::GetPartInfo(binary, fromBinary), 0);
  ASSERT_EQ(partfile::GetPartInfo(legible, fromLegible), 0);
  EXPECT_EQ(fromLegible.partName, fromBinary.partName);
  EXPECT_EQ(fromLegible.sheet, fromBinary.sheet);
  EXPECT_EQ(fromLegible.date, fromBinary.date);
  // The binary-to-legible copy keeps name, sheet and date from the binary file and only changes
  // the form.
  EXPECT_EQ(fromLegible.format, "ASCII ");
}

TEST_F(StandInParts, MissingTranslatorIsAnInterpreterFailure) {
  // With no translator at this path, the run reports kInterpreterFailed, not a translator exit
  // code.
  translators = folder.File("no-such-folder");
  EXPECT_EQ(CopyPart("atb", folder.File("source part.prt"), folder.File("x.kpr"), "x", 1),
            runner::kInterpreterFailed);
}

}  // namespace
}  // namespace koraie::test
