// The translation routines and destination checks on settings set by hand:
// directives, the folder of the output, and what counts as the source.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "export/destination_checks.h"
#include "export/exchange_exports.h"
#include "export/part_conversion.h"
#include "platform/files.h"
#include "runner/translator_runner.h"
#include "standin_harness.h"
#include "state/environment_state.h"
#include "state/run_state.h"
#include "state/translation_settings.h"
#include "support/clean_process.h"
#include "support/script_session.h"
#include "support/vkt_part.h"

namespace koraie::test {
namespace {

class ExportRoutines : public CleanProcessTest {
 protected:
  void SetUp() override {
    process.UseStandIns();
    env.Set("KORA_STANDIN_ARGS", folder.File("args"));
    platform::MakeFolder(folder.File("src"));
    platform::MakeFolder(folder.File("dst"));
    // The part is named PART and has one segment. Its legible text becomes the only source file.
    standin::VktPart part = standin::NewPart("PART", 1);
    part.segments = {{0, 0, 3, 4}};
    WriteFile(folder.File("src/part.kpr"), standin::LegiblePartText(part));
    state::TranslationSettings& settings = state::Settings();
    settings.sourceFolder = folder.File("src");
    settings.sourceFileName = "part.kpr";
    settings.sourceFormat = 'A';
    settings.destinationFolder = folder.File("dst");
    // Setting these here also places temporary files in the work folder. The VDA test checks that
    // its generated directives file begins with this folder.
    state::RunState().logFilePath = process.WorkFolder() + "/tlogx";
    state::RunState().errorFilePath = process.WorkFolder() + "/terrx";
  }
  std::vector<RecordedRun> Runs() const { return ReadRecordedRuns(folder.File("args")); }

  EnvGuard& env = process.Env();
  const TempFolder& folder = process.Folder();
};

TEST_F(ExportRoutines, VdaWithoutDirectivesWritesTheStandardOnesForTheRun) {
  KORAIE_SKIP_ON_WINDOWS("the translator is replaced by a /bin/sh script");
  // A translator that keeps a copy of the directives it was given.
  const std::string copy = folder.File("directives seen");
  MakeHostTreeWith(folder.File("tree"), "zarizaro",
                   "for a; do case \"$a\" in d=*) cp \"${a#d=}\" '" + copy + "';; esac; done\nexec '" +
                       StandInPath("zarizaro") + "' \"$@\"");
  // The translator is looked up in the tree's bin folder, which makes the wrapper the program that
  // runs.
  state::Environment().translatorFolder = folder.File("tree") + "/bin";
  state::Settings().outputFileName = "out.vda";
  state::Settings().directivesPath.clear();

  EXPECT_EQ(exporting::TranslatePartToVda(), 0);
  // These are the standard directives written when none are chosen. They name the source format,
  // the VDA target and the header, and convert lines and splines.
  EXPECT_EQ(ReadFile(copy),
            "*FROM,KORA VKT\n*TO,VDA\n*PART=#\n*SHEET=1\nVDA=HEADER/1\n"
            "   ** Translated By KORA Translator **\n*CONVERT,LINE\n*CONVERT,SPLINE\nVDA=END\n");
  const std::vector<RecordedRun> runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  // In the VDA call the directives are the third argument.
  const std::string directives = runs[0].args.at(2);
  // rfind with position 0 is a prefix test. It holds only if the argument starts with "d=" plus
  // the work folder and "tvda".
  EXPECT_EQ(directives.rfind("d=" + process.WorkFolder() + "/tvda", 0), 0u) << directives;
  EXPECT_EQ(directives.substr(directives.size() - 4), ".txt");
  // substr(2) drops the "d=" prefix to get the path. The temporary file must be gone once the
  // translation returns.
  EXPECT_FALSE(platform::PathExists(directives.substr(2))) << "deleted after the run";
  // The status text uses CR LF line ends and names the full output path in dst.
  EXPECT_EQ(state::RunState().statusText, "VDA File generated.......\r\nLocation = " +
                                              folder.File("dst/out.vda") + "\r\n\r\n");
}

// The chosen path contains a space and is passed whole in one argument. VDA takes it third, while
// DXF and IGES take it as the last argument.
TEST_F(ExportRoutines, ChosenDirectivesArePassedAndKept) {
  const std::string chosen = folder.File("my dirs.txt");
  WriteFile(chosen, "*FROM,KORA VKT\n*TO,VDA\n");
  state::Settings().directivesPath = chosen;
  state::Settings().outputFileName = "out.vda";
  EXPECT_EQ(exporting::TranslatePartToVda(), 0);
  state::Settings().outputFileName = "out.dxf";
  EXPECT_EQ(exporting::TranslatePartToDxf(), 0);
  state::Settings().outputFileName = "out.igs";
  EXPECT_EQ(exporting::ExportToIges(), 0);
  const std::vector<RecordedRun> runs = Runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].args.at(2), "d=" + chosen);
  EXPECT_EQ(runs[1].args.back(), "d=" + chosen) << "after the log";
  EXPECT_EQ(runs[2].args.back(), "d=" + chosen);
  // Unlike the generated directives, a chosen file is never removed.
  EXPECT_TRUE(platform::IsRegularFile(chosen));
}

// With no destination folder the output is written into the source folder, for both translation
// and part copy.
TEST_F(ExportRoutines, WithoutDestinationFolderTheOutputGoesNextToTheSource) {
  state::Settings().destinationFolder.clear();
  state::Settings().outputFileName = "next.dxf";
  EXPECT_EQ(exporting::TranslatePartToDxf(), 0);
  EXPECT_TRUE(platform::IsRegularFile(folder.File("src/next.dxf")));
  state::Settings().outputFileName = "copy.kpr";
  state::Settings().partName = "COPY";
  state::Settings().outputFormat = 'B';
  EXPECT_EQ(exporting::CopyPartFile(), 0);
  EXPECT_TRUE(platform::IsRegularFile(folder.File("src/copy.kpr")));
  // With source format 'A' and output format 'B', the copy's first recorded argument is t=atb.
  EXPECT_EQ(Runs().back().args.at(0), "t=atb");
}

TEST_F(ExportRoutines, DestinationChecksCompareFilesNotOnlyTexts) {
  KORAIE_SKIP_ON_WINDOWS("names that differ in letter case only, links in the file system");
  // The answers are used in order: No to the overwrite question, then OK to each of the two
  // notices.
  ScriptSession session("answer No\nanswer OK\nanswer OK\n");
  state::TranslationSettings& settings = state::Settings();
  // Letter case makes another file here: the existence question comes next.
  WriteFile(folder.File("dst/PART.kpr"), "other");
  // On a case-sensitive file system PART.kpr is a separate file, so the check falls through to the
  // overwrite question. The No answer gives 1.
  EXPECT_FALSE(exporting::DestinationIsSource("PART.kpr"));
  EXPECT_EQ(exporting::CheckOverwriteDestination("PART.kpr"), 1);
  // Without a destination folder the same name is the source.
  settings.destinationFolder.clear();
  EXPECT_TRUE(exporting::DestinationIsSource("part.kpr"));
  // The name matches the source itself, so the check refuses with 1 after the same-file notice and
  // asks no question.
  EXPECT_EQ(exporting::CheckOverwriteDestination("part.kpr"), 1);
  // A link to the source is the source too.
  std::filesystem::create_symlink(folder.File("src/part.kpr"), folder.File("dst/link.kpr"));
  settings.destinationFolder = folder.File("dst");
  EXPECT_TRUE(exporting::DestinationIsSource("link.kpr"));
  EXPECT_EQ(exporting::CheckNewPartDestination("link.kpr"), 1);
  // A name with no file behind it passes with 0 and shows no message.
  EXPECT_EQ(exporting::CheckNewPartDestination("new.kpr"), 0);

  const std::vector<JsonValue> messages = session.Events("message");
  // Exactly three messages appear, one for each refusal above, in the order the checks ran.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0]["text"].string, exporting::kOverwriteQuestion);
  EXPECT_EQ(messages[1]["text"].string, exporting::kSameFileText);
  EXPECT_EQ(messages[2]["text"].string, exporting::kExistingPartText);
}

}  // namespace
}  // namespace koraie::test
