// The translation routines driven by a Conversion alone - no form, no
// record - with the stand-in translators: directives, where the output goes,
// the outcome they hand back, and what counts as the source.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "runner/translator_runner.h"
#include "standin_harness.h"
#include "support/clean_process.h"
#include "support/script_session.h"
#include "support/vkt_part.h"
#include "translation/destination_checks.h"
#include "translation/translations.h"

namespace koraie::test {
namespace {

class Translations : public CleanProcessTest {
 protected:
  void SetUp() override {
    process.UseStandIns();
    // KORA_STANDIN_ARGS names the file that Runs() parses.
    env.Set("KORA_STANDIN_ARGS", folder.File("args"));
    platform::MakeFolder(folder.File("src"));
    platform::MakeFolder(folder.File("dst"));
    standin::VktPart part = standin::NewPart("PART", 1);
    part.segments = {{0, 0, 3, 4}};
    WriteFile(folder.File("src/part.kpr"), standin::LegiblePartText(part));
    // The folder is joined with a forward slash, and the commandLine checks below expect the same
    // text.
    conversion.translatorFolder = HostTree() + "/bin";
    conversion.sourcePath = folder.File("src/part.kpr");
    conversion.sourceFormat = 'A';
    conversion.destinationFolder = folder.File("dst");
    // Log and error files go in the process's work folder, not the test folder.
    conversion.runFiles = {process.WorkFolder() + "/tlogx", process.WorkFolder() + "/terrx"};
  }
  std::vector<RecordedRun> Runs() const { return ReadRecordedRuns(folder.File("args")); }

  // Base-class members are built before these, so the references into `process` are valid here.
  EnvGuard& env = process.Env();
  const TempFolder& folder = process.Folder();
  translation::Conversion conversion;
};

TEST_F(Translations, VdaWithoutDirectivesWritesTheStandardOnesForTheRun) {
  KORAIE_SKIP_ON_WINDOWS("the translator is replaced by a /bin/sh script");
  // A translator that keeps a copy of the directives it was given.
  const std::string copy = folder.File("directives seen");
  MakeHostTreeWith(folder.File("tree"), "zarizaro",
                   "for a; do case \"$a\" in d=*) cp \"${a#d=}\" '" + copy +
                       "';; esac; done\nexec '" + StandInPath("zarizaro") + "' \"$@\"");
  conversion.translatorFolder = folder.File("tree") + "/bin";
  conversion.outputFileName = "out.vda";

  const runner::RunOutcome outcome = translation::TranslatePartToVda(conversion);
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(ReadFile(copy),
            "*FROM,KORA VKT\n*TO,VDA\n*PART=#\n*SHEET=1\nVDA=HEADER/1\n"
            "   ** Translated By KORA Translator **\n*CONVERT,LINE\n*CONVERT,SPLINE\nVDA=END\n");
  const std::vector<RecordedRun> runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  // The third argument of the VDA run is the d= word: a "tvda" name in the work folder ending in
  // ".txt".
  const std::string directives = runs[0].args.at(2);
  EXPECT_EQ(directives.rfind("d=" + process.WorkFolder() + "/tvda", 0), 0u) << directives;
  EXPECT_EQ(directives.substr(directives.size() - 4), ".txt");
  // substr(2) drops "d=" to get the path, which must no longer exist.
  EXPECT_FALSE(platform::PathExists(directives.substr(2))) << "deleted after the run";
  EXPECT_EQ(outcome.statusText,
            "VDA File generated.......\r\nLocation = " + folder.File("dst/out.vda") + "\r\n\r\n");
  // The command line starts with the wrapper's folder followed by zarizaro and its first i= word.
  EXPECT_EQ(outcome.commandLine.rfind(conversion.translatorFolder + "/zarizaro i=", 0), 0u)
      << outcome.commandLine;
  EXPECT_EQ(outcome.files.logFile, conversion.runFiles.logFile);
}

// Chosen directives, even with a blank in their path, reach all three translators as one d= word
// and are not deleted.
TEST_F(Translations, ChosenDirectivesArePassedAndKept) {
  const std::string chosen = folder.File("my dirs.txt");
  WriteFile(chosen, "*FROM,KORA VKT\n*TO,VDA\n");
  conversion.directivesPath = chosen;
  conversion.outputFileName = "out.vda";
  EXPECT_EQ(translation::TranslatePartToVda(conversion).code, 0);
  conversion.outputFileName = "out.dxf";
  EXPECT_EQ(translation::TranslatePartToDxf(conversion).code, 0);
  conversion.outputFileName = "out.igs";
  EXPECT_EQ(translation::TranslatePartToIges(conversion).code, 0);
  const std::vector<RecordedRun> runs = Runs();
  ASSERT_EQ(runs.size(), 3u);
  // VDA takes d= third, while DXF and IGES take it last.
  EXPECT_EQ(runs[0].args.at(2), "d=" + chosen);
  EXPECT_EQ(runs[1].args.back(), "d=" + chosen) << "after the log";
  EXPECT_EQ(runs[2].args.back(), "d=" + chosen);
  EXPECT_TRUE(platform::IsRegularFile(chosen));
}

// Source 'A' and output 'B' give the copy code "atb"; the part name and sheet go in as pn= and
// sn=.
TEST_F(Translations, PartCopyTakesTheFormsOfSourceAndOutput) {
  conversion.outputFileName = "copy.kpr";
  conversion.partName = "COPY";
  conversion.sheet = 4;
  conversion.outputFormat = 'B';
  const runner::RunOutcome outcome = translation::TranslatePartToPart(conversion);
  EXPECT_EQ(outcome.code, 0);
  EXPECT_TRUE(platform::IsRegularFile(folder.File("dst/copy.kpr")));
  const std::vector<std::string> args = Runs().back().args;
  EXPECT_EQ(args.at(0), "t=atb");
  EXPECT_EQ(args.at(3), "pn=COPY");
  EXPECT_EQ(args.at(4), "sn=4");
  // The location is the destination folder joined to the file name with the native separator.
  EXPECT_EQ(outcome.statusText, "VKT Part File generated.......\r\nLocation = " +
                                    folder.File("dst") + Native("/copy.kpr") + "\r\n\r\n");
}

// A binary source goes through a temporary ASCII copy that is gone after
// the run; the outcome is the writer's, with the writer's command.
TEST_F(Translations, BinarySourcesAreReadThroughATemporaryAsciiPart) {
  const std::string binary = folder.File("src/binary.kpr");
  ASSERT_EQ(RunStandIn("zorero", {"t=atb", "i=" + conversion.sourcePath, "o=" + binary,
                                  "ml=" + folder.File("made.log"), "e=" + folder.File("made.err")}),
            0);
  // Clearing the args file leaves only the translation's own runs to count.
  platform::RemoveFile(folder.File("args"));
  conversion.sourcePath = binary;
  conversion.sourceFormat = 'B';
  conversion.outputFileName = "out.igs";
  conversion.partName = "P";
  const runner::RunOutcome outcome = translation::TranslatePartToIges(conversion);
  const std::vector<RecordedRun> runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  // The first run converts binary to ASCII ("t=bta"); its third argument, o=, names the temporary
  // part.
  EXPECT_EQ(runs[0].args.at(0), "t=bta");
  const std::string temporary = runs[0].args.at(2).substr(2);
  // The writer then reads that temporary part, which is removed once the run ends.
  EXPECT_EQ(runs[1].args.at(0), "i=" + temporary);
  EXPECT_FALSE(platform::PathExists(temporary));
  EXPECT_NE(outcome.commandLine.find("igesout"), std::string::npos) << outcome.commandLine;
}

// Every failure comes back as the outcome's code and status, with the
// command that failed; no routine touches a record to say so.
TEST_F(Translations, FailuresAreTheOutcomes) {
  struct Case {
    const char* failure;
    runner::RunOutcome (*translate)(const translation::Conversion&);
    const char* extension;
    int code;
    std::string status;
    const char* program;
  };
  const Case cases[] = {
      {"igesout=status:5", translation::TranslatePartToIges, "igs", 3,
       "Translator returned status = 5.....\r\n\r\n", "igesout"},
      {"igesout=nooutput", translation::TranslatePartToProE, "kra", 3,
       "Pro/ENGINEER File not generated.......\r\n\r\n", "igesout"},
      {"roduvev=status:1", translation::TranslatePartToDxf, "dxf", 2, "", "roduvev"},
      {"zorero=nooutput", translation::TranslatePartToPart, "kpr", 3,
       "VKT Part File not generated.......\r\n\r\n", "zorero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure);
    // Each case replaces the previous failure setting; the guard restores the variable when the
    // test ends.
    env.Set("KORA_STANDIN_FAIL", c.failure);
    conversion.outputFileName = std::string("failed.") + c.extension;
    const runner::RunOutcome outcome = c.translate(conversion);
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(outcome.statusText, c.status);
    EXPECT_NE(outcome.commandLine.find(c.program), std::string::npos) << outcome.commandLine;
  }
}

TEST_F(Translations, DestinationChecksCompareFilesNotOnlyTexts) {
  KORAIE_SKIP_ON_WINDOWS("names that differ in letter case only, links in the file system");
  // The answers match the three dialogs in order: No to the overwrite question, then OK to each of
  // the two notices.
  ScriptSession session("answer No\nanswer OK\nanswer OK\n");
  const std::string source = conversion.sourcePath;
  // Letter case makes another file here: the existence question comes next.
  WriteFile(folder.File("dst/PART.kpr"), "other");
  EXPECT_FALSE(translation::DestinationIsSource(folder.File("dst/PART.kpr"), source));
  EXPECT_EQ(translation::CheckOverwriteDestination(folder.File("dst/PART.kpr"), source), 1);
  // The same path text is the source.
  EXPECT_TRUE(translation::DestinationIsSource(source, source));
  // A destination that is the source gets the same-file notice and also returns 1.
  EXPECT_EQ(translation::CheckOverwriteDestination(source, source), 1);
  // A link to the source, or a path through "..", is the source too.
  std::filesystem::create_symlink(source, folder.File("dst/link.kpr"));
  EXPECT_TRUE(translation::DestinationIsSource(folder.File("dst/link.kpr"), source));
  EXPECT_TRUE(translation::DestinationIsSource(folder.File("dst/../src/part.kpr"), source));
  EXPECT_EQ(translation::CheckNewPartDestination(folder.File("dst/link.kpr"), source), 1);
  // A path that does not exist yet passes with 0 and shows no dialog, leaving exactly three
  // messages.
  EXPECT_EQ(translation::CheckNewPartDestination(folder.File("dst/new.kpr"), source), 0);

  const std::vector<JsonValue> messages = session.Events("message");
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0]["text"].string, translation::kOverwriteQuestion);
  EXPECT_EQ(messages[1]["text"].string, translation::kSameFileText);
  EXPECT_EQ(messages[2]["text"].string, translation::kExistingPartText);
}

}  // namespace
}  // namespace koraie::test
