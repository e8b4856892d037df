// Every command form the translation routines build, written from its format
// string, runs through the translator runner and the stand-in translators and
// leaves its output: the stand-ins take exactly these forms.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "runner/translator_runner.h"
#include "standin_harness.h"
#include "state/environment_state.h"
#include "support/clean_process.h"
#include "support/part_builders.h"

namespace koraie::test {
namespace {

// Fills the printf-style format into a 2000-byte buffer; snprintf cuts any command longer than
// 1999 characters.
template <typename... Values>
std::string Format(const char* format, Values... values) {
  char text[2000];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// Writes a binary STL with one facet: an 80-byte blank header, a 32-bit facet count, twelve floats
// (normal 0 0 1 and vertices at the origin, x=1 and y=1, matching a.stl) and a two-byte attribute
// field.
std::string BinaryStl() {
  std::string bytes(80, ' ');
  const std::uint32_t count = 1;
  bytes.append(reinterpret_cast<const char*>(&count), 4);
  const float facet[12] = {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0};
  bytes.append(reinterpret_cast<const char*>(facet), sizeof facet);
  bytes.append(2, '\0');
  return bytes;
}

// Each test forms translator command lines with Format from the literal format strings and runs
// them in a clean process whose work folder is a fresh temporary folder.
class CommandForms : public CleanProcessTest {
 protected:
  void SetUp() override {
    // The work folder must point at the temporary folder before any command runs.
    state::Environment().workFolder = folder.path();
    platform::MakeFolder(sourceFolder);
    // The source folder and file names contain spaces, so every command must quote the paths it is
    // given.
    WriteFile(sourceFolder + "/" + sourceName, LegiblePart("Bracket", 2, 7142025, 1435, {"0 0 100 0"}));
    WriteFile(folder.File("dirs.txt"), "directives\n");
    WriteFile(folder.File("export.txt"),
              "*FROM,KORA VKT\n*TO,VDA\n*PART=#\n*SHEET=1\nVDA=HEADER/1\n"
              "   ** Translated By KORA Translator **\n*CONVERT,LINE\n*CONVERT,SPLINE\nVDA=END\n");
    // The export and import directive files written here are read by the VDA runs below through
    // their d= arguments.
    WriteFile(folder.File("import.txt"),
              "*FROM,VDA\n*TO,KORA VKT\n*PART=#\n*SHEET=1\n*DRAFT=DIN\n*UNITS=MM\n*DEFINE,RENAMING\n"
              "*DEFINE,LINE\n");
    WriteFile(folder.File("a.stl"),
              "solid s\n facet normal 0 0 1\n  outer loop\n   vertex 0 0 0\n   vertex 1 0 0\n"
              "   vertex 0 1 0\n  endloop\n endfacet\nendsolid s\n");
    WriteFile(folder.File("b.stl"), BinaryStl());
  }
  // Runs the command and expects success and its output file.
  void Run(const std::string& command, const std::string& output) {
    // Failures inside Run then name the command that was running.
    SCOPED_TRACE(command);
    // Kept so a test can check the exact text of the last command, spacing included.
    lastCommand = command;
    // The runner's own log is printed when the exit code is not 0; the command may also write its
    // own log given by ml= or l=.
    EXPECT_EQ(runner::RunCommandLine(command, {logFile, errorFile}).code, 0) << ReadFile(logFile);
    EXPECT_TRUE(platform::IsRegularFile(output)) << output;
  }
  std::string Path(const std::string& name) { return folder.File(name); }

  // Members are initialised in declaration order, so folder must stay above every member built
  // from folder.File.
  const TempFolder& folder = process.Folder();
  EnvGuard& env = process.Env();
  // The part, IGES, DXF and VDA translators are run from this bin folder; the STL translator lives
  // elsewhere.
  const std::string bin = HostTree() + "/bin";
  const std::string sourceFolder = folder.File("source dir");
  const std::string sourceName = "part 1.kpr";
  const std::string logFile = folder.File("tlog");
  const std::string errorFile = folder.File("terr");
  std::string lastCommand;
};

TEST_F(CommandForms, PartConverter) {
  const char* log = logFile.c_str();
  const char* err = errorFile.c_str();
  // The quoted source path includes both spaces.
  const std::string source = sourceFolder + "/" + sourceName;
  // K2, then K1 on its binary output.
  Run(Format("%s/%s t=%s i=\"%s\" o=\"%s\" ml=\"%s\" e=\"%s\"", bin.c_str(), "zorero", "atb", source.c_str(),
             Path("binary.kpr").c_str(), Path("tlog2").c_str(), err),
      Path("binary.kpr"));
  // The bta run reads binary.kpr, so it needs the atb run above to have written it first.
  Run(Format("%s/%s t=%s i=\"%s/%s\" o=\"%s\" ml=\"%s\" e=\"%s\"", bin.c_str(), "zorero", "bta",
             folder.path().c_str(), "binary.kpr", Path("tempprt").c_str(), log, err),
      Path("tempprt"));
  // K3 and K4.
  Run(Format("%s/%s t=%s i=\"%s\" o=\"%s\" pn=\"%s\" sn=%d ml=\"%s\" e=\"%s\"", bin.c_str(), "zorero", "ata",
             source.c_str(), Path("named.kpr").c_str(), "New name", 3, Path("tlog2").c_str(), err),
      Path("named.kpr"));
  // Also reads binary.kpr from the first run, here renamed to "Copy" on sheet 2.
  Run(Format("%s/%s t=%s i=\"%s/%s\" o=\"%s\" pn=\"%s\" sn=%d ml=\"%s\" e=\"%s\"", bin.c_str(), "zorero", "btb",
             folder.path().c_str(), "binary.kpr", Path("copy.kpr").c_str(), "Copy", 2, log, err),
      Path("copy.kpr"));
}

TEST_F(CommandForms, ExportsAndImports) {
  const char* log = logFile.c_str();
  const std::string source = sourceFolder + "/" + sourceName;
  // Starts with a blank and is appended after Format, so the directives path is not quoted.
  const std::string directives = " d=" + Path("dirs.txt");
  // IGES and Pro/ENGINEER export, the second with directives after "dd".
  Run(Format("%s/%s i=\"%s\" o=\"%s\" name=\"%s\" av=%s l=\"%s\"", bin.c_str(), "igesout", source.c_str(),
             Path("out.igs").c_str(), "Bracket", "no", log),
      Path("out.igs"));
  // For this output the directives follow the bare "dd" word.
  Run(Format("%s/%s i=\"%s\" o=\"%s\" name=\"%s\" av=%s l=\"%s\" %s", bin.c_str(), "igesout", source.c_str(),
             Path("out.kra").c_str(), "Bracket", "yes", log, "dd") +
          directives,
      Path("out.kra"));
  // DXF export with directives, VDA export with its directives file.
  Run(Format("%s/%s i=\"%s\" o=\"%s\" tr=%c l=\"%s\"", bin.c_str(), "roduvev tm=ad", source.c_str(),
             Path("out.dxf").c_str(), 'y', log) +
          directives,
      Path("out.dxf"));
  // The d= path to the export directives is left unquoted by this format.
  Run(Format("%s/%s i=\"%s\" o=\"%s\" d=%s l=\"%s\"", bin.c_str(), "zarizaro", source.c_str(),
             Path("out.vda").c_str(), Path("export.txt").c_str(), log),
      Path("out.vda"));
  // The imports read back what the exports wrote.
  Run(Format("%s/%s logit=no i=\"%s/%s\" o=\"%s\" name=\"%s\" sheet=%d ds=%c l=\"%s\"", bin.c_str(), "igesin",
             folder.path().c_str(), "out.igs", Path("iges.kpr").c_str(), "Imported", 4, 'd', log) +
          directives,
      Path("iges.kpr"));
  // Reads out.dxf back, so it depends on the DXF export above having run first.
  Run(Format("%s/%s i=\"%s/%s\" o=\"%s\" tr=%c l=\"%s\"", bin.c_str(), "roduvev tm=da", folder.path().c_str(),
             "out.dxf", Path("tempprt1").c_str(), 'n', log) +
          directives,
      Path("tempprt1"));
  // Reads out.vda from the VDA export above, using the import directives.
  Run(Format("%s/%s i=\"%s/%s\" o=\"%s\" d=%s l=\"%s\"", bin.c_str(), "zarizaro", folder.path().c_str(),
             "out.vda", Path("tempprt2").c_str(), Path("import.txt").c_str(), log),
      Path("tempprt2"));
}

// The STL translator takes dash options, and its messages reach the log only through the shell's
// ">" redirect.
TEST_F(CommandForms, StlTranslator) {
  // This translator sits under vkt rather than bin.
  const std::string translator = HostTree() + "/vkt/zozodav";
  const char* log = logFile.c_str();
  // The first run passes -ascii for the text STL; the second passes empty text and reads the
  // binary one.
  Run(Format("%s %s %s -StlToPlx %s %s > %s", translator.c_str(), " -v", "-ascii", Path("a.stl").c_str(),
             Path("a.plx").c_str(), log),
      Path("a.plx"));
  Run(Format("%s %s %s -StlToPlx %s %s > %s", translator.c_str(), " -v", "", Path("b.stl").c_str(),
             Path("b.plx").c_str(), log),
      Path("b.plx"));
  // The format's blanks plus the leading blank of " -v" and the empty option give "  -v  -StlToPlx
  // " in the second command.
  EXPECT_NE(lastCommand.find("  -v  -StlToPlx "), std::string::npos);
  // The redirect truncates the log, so this reads the binary run's messages; one triangle matches
  // the single facet.
  EXPECT_NE(ReadFile(log).find("Triangles: 1"), std::string::npos) << "messages reach the log";
}

}  // namespace
}  // namespace koraie::test
