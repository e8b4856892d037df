// Runs the host simulator as a separate program, the way a user or a script
// does, against a stand-in library and the real one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "koraie/koraie.h"
#include "support/redirected_run.h"
#include "support/test_support.h"

namespace {

// The header's buffer sizes as decimal text, to match the room that the host prints in its
// messages and in its list of exports.
const std::string kPathRoom = std::to_string(KORAIE_PATH_SIZE);
const std::string kPromptValueRoom = std::to_string(KORAIE_PROMPT_VALUE_SIZE);

// One run of the host: its exit status and everything it wrote to standard output and standard
// error.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs vkthost with `arguments` and `input` on its standard input, its
// output caught in files.
Outcome RunHost(const std::vector<std::string>& arguments, const std::string& input = "") {
  // Each run gets its own temporary folder for the three redirected streams, so no run reads
  // another's output.
  koraie::test::TempFolder folder;
  const std::string in = folder.File("in");
  const std::string out = folder.File("out");
  const std::string err = folder.File("err");
  koraie::test::WriteFile(in, input);
  // The program path goes first as the zeroth argument, followed by the caller's arguments
  // unchanged.
  std::vector<std::string> command = {VKTHOST_PROGRAM};
  command.insert(command.end(), arguments.begin(), arguments.end());
  Outcome outcome;
  // The output files are read only once RunRedirected has returned the exit status.
  outcome.status = koraie::test::RunRedirected(VKTHOST_PROGRAM, command, in, out, err);
  outcome.out = koraie::test::ReadFile(out);
  outcome.err = koraie::test::ReadFile(err);
  return outcome;
}

Outcome RunFake(std::vector<std::string> arguments) {
  // Taking the arguments by value lets "--library <path>" go in front without touching the
  // caller's vector. Every run through here loads the library named by VKTHOST_FAKE_LIBRARY, whose
  // answers are made from its arguments.
  arguments.insert(arguments.begin(), {"--library", VKTHOST_FAKE_LIBRARY});
  return RunHost(arguments);
}

TEST(Vkthost, CallsEveryExportAndPrintsItsResults) {
  struct Case {
    std::vector<std::string> arguments;
    std::string printed;
  };
  // Each expected text follows the fake's arithmetic, e.g. ExportPart 3 "/out" "/src/p.kpr" prints
  // 30410. "-0" is read as the integer 0, so SelectFile answers cancelled. The last case expects
  // newline and tab as \n and \t, a backslash doubled, and the byte 0xe9 as \xe9.
  const std::vector<Case> cases = {
      {{"ImportPart", "/parts"},
       "partName=name of /parts\npartPath=/parts/part.kpr\nsheet=7\nasciiFlag=1\nresult=1\n"},
      {{"ImportPartWSat", "/p", "2"},
       "partName=name of /p\npartPath=/p/part.kpr\nsheet=7\nasciiFlag=1\nsatSwitch=102\n"
       "satStandard=6\nresult=3\n"},
      {{"ImportSatFile", "/sat"}, "satPath=/sat/a.sat\nresult=3\n"},
      {{"ImportStlFile", "/m/x.stl"}, "stlPath=/m/x.stl.plx\nresult=0\n"},
      {{"ExportPart", "3", "/out", "/src/p.kpr"}, "result=30410\n"},
      {{"ExportSatPart", "/out", "Bracket", "2", "1"},
       "outPath=/out/Bracket_2.sat\nsatVersion=21\nresult=3\n"},
      {{"GetExportPath", "/base"}, "outPath=/base/export\n"},
      {{"SelectFile", "Pick", "*.igs", "1"}, "outPath=Pick|*.igs|1\nresult=0\n"},
      {{"SelectFile", "Pick", "*.igs", "-0"}, "outPath=Pick|*.igs|0\nresult=-1\n"},
      {{"SelectFolder", "Folder", "x", "y", "/start"}, "folder=/start/sub\nresult=0\n"},
      {{"SavePrompt", "Save", "Save it?", "Number", "12"}, "value=125\nreturn=1\n"},
      {{"SavePrompt", "Save", "Save it?", "", "12345678"}, "value=12345678\nreturn=0\n"},
      {{"SavePrompt", "Save", "m", "l", ""}, "value=5\nreturn=1\n"},
      // Texts are printed on one line, escaped.
      {{"SelectFile", "two\nlines\\\t\xe9", "", "1"},
       "outPath=two\\nlines\\\\\\t\\xe9||1\nresult=0\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunFake(c.arguments);
    // Failures name the export and show the host's standard error.
    EXPECT_EQ(outcome.status, 0) << c.arguments[0] << ": " << outcome.err;
    EXPECT_EQ(outcome.out, c.printed) << c.arguments[0];
  }
}

TEST(Vkthost, ReleaseInfoTakesNoArguments) {
  koraie::test::TempFolder folder;
  koraie::test::EnvGuard env;
  // The child process inherits the marker path set here. Its file is the only sign that
  // ReleaseInfo was called, since nothing is printed.
  env.Set("VKTHOST_FAKE_MARKER", folder.File("called"));
  const Outcome outcome = RunFake({"ReleaseInfo"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(koraie::test::ReadFile(folder.File("called")), "ReleaseInfo called\n");
}

TEST(Vkthost, HostDocumentedRoomIsGivenAndGuarded) {
  // The folder buffer holds a path and its NUL; one byte more is caught.
  const Outcome fits = RunFake({"SelectFolder", "fill", "", "", ""});
  // All four trailing arguments are empty, so "fill" starts from an empty folder buffer.
  EXPECT_EQ(fits.status, 0) << fits.err;
  EXPECT_EQ(fits.out, "folder=" + std::string(KORAIE_PATH_SIZE - 1, 'f') + "\nresult=0\n");

  const Outcome over = RunFake({"SelectFolder", "overrun", "", "", ""});
  // The one-byte overrun ends the run with status 1, not the usage status 2. The message names
  // both the export and its buffer.
  EXPECT_EQ(over.status, 1);
  EXPECT_NE(over.err.find("SelectFolder wrote past the end of folder"), std::string::npos)
      << over.err;
}

TEST(Vkthost, LibraryFromEnvironmentWhenNoOption) {
  koraie::test::EnvGuard env;
  env.Set("KORAIE_LIBRARY", VKTHOST_FAKE_LIBRARY);
  // With no --library option, the library path comes from KORAIE_LIBRARY.
  const Outcome outcome = RunHost({"GetExportPath", "/b"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "outPath=/b/export\n");

  // The option wins over the environment.
  env.Set("KORAIE_LIBRARY", "/nonexistent/libnothing.so");
  // The one-argument form "--library=PATH" is accepted too. The macro's string literal is joined
  // to "--library=" at compile time.
  EXPECT_EQ(RunHost({"--library=" VKTHOST_FAKE_LIBRARY, "GetExportPath", "/b"}).out,
            "outPath=/b/export\n");
  const Outcome missing = RunHost({"GetExportPath", "/b"});
  // Without the option, the unloadable path from the environment is used, giving status 1 and a
  // message naming that path.
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("cannot load /nonexistent/libnothing.so"), std::string::npos)
      << missing.err;
}

TEST(Vkthost, BadCommandLinesGiveUsageAndStatus2) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // Export names are matched case-sensitively. Integers must be whole numbers of the right size
  // ("3x", "" and 99999999999 are refused). An inout text of exactly its room in characters is
  // refused, because its NUL would need one byte more.
  const std::vector<Case> cases = {
      {{}, "no export named"},
      {{"--library"}, "--library needs a path"},
      {{"--library", ""}, "--library needs a path"},
      {{"--libraryX", "list"}, "unknown option --libraryX"},
      {{"NoSuchExport"}, "unknown export NoSuchExport"},
      {{"exportpart", "1", "a", "b"}, "unknown export exportpart"},
      {{"GetExportPath"}, "GetExportPath: too few arguments"},
      {{"GetExportPath", "/a", "/b"}, "GetExportPath: too many arguments"},
      {{"ReleaseInfo", "x"}, "ReleaseInfo: too many arguments"},
      {{"ExportPart", "3x", "/a", "/b"}, "exportType is not an integer: \"3x\""},
      {{"ExportPart", "", "/a", "/b"}, "exportType is not an integer"},
      {{"ExportSatPart", "/a", "p", "99999999999", "0"}, "sheet is not an integer"},
      {{"SavePrompt", "t", "m", "l", std::string(KORAIE_PROMPT_VALUE_SIZE, '1')},
       "value does not fit in " + kPromptValueRoom + " bytes"},
      {{"SelectFolder", "t", "", "", std::string(KORAIE_PATH_SIZE, 'd')},
       "folder does not fit in " + kPathRoom + " bytes"},
      {{"list", "extra"}, "list takes no arguments"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunFake(c.arguments);
    // Every bad command line must give status 2, its own message and the usage text on standard
    // error, and nothing on standard output.
    EXPECT_EQ(outcome.status, 2) << c.message;
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("usage: vkthost"), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out, "") << c.message;
  }
}

TEST(Vkthost, LongReadOnlyTextsAreNotRefused) {
  const std::string longFolder(3000, 'b');
  // Read-only texts have no room to keep to, so a 3000-character folder passes whole. ExportPart
  // then gives 1 * 10000 + 3000 * 100 + 1 = 310001.
  const Outcome outcome = RunFake({"ExportPart", "1", longFolder, "s"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "result=310001\n");
}

TEST(Vkthost, ListShowsTheElevenExports) {
  // Run through RunHost, so no --library option is given.
  const Outcome outcome = RunHost({"list"});
  EXPECT_EQ(outcome.status, 0);
  const std::vector<std::string> names = {"ImportPart",    "ImportPartWSat", "ImportSatFile",
                                          "ImportStlFile", "ExportPart",     "ExportSatPart",
                                          "GetExportPath", "SelectFile",     "SelectFolder",
                                          "SavePrompt",    "ReleaseInfo"};
  std::string expectedNames;
  std::string listedNames;
  for (const std::string& name : names) expectedNames += name + "\n";
  // Splits the output at each newline and keeps each line up to its first space. listedNames thus
  // holds only the names, in printed order, and they must match this order.
  std::size_t start = 0;
  while (start < outcome.out.size()) {
    const std::size_t end = outcome.out.find('\n', start);
    const std::string line = outcome.out.substr(start, end - start);
    listedNames += line.substr(0, line.find(' ')) + "\n";
    start = end + 1;
  }
  EXPECT_EQ(listedNames, expectedNames);
  // The buffers whose room the header gives have that room.
  const std::string partNameRoom = std::to_string(KORAIE_PART_NAME_SIZE);
  // Each fragment gives the parameter kinds and, in brackets, the room taken from the header's
  // constants. Fragments ending in a space are matched only at a line's start.
  const std::vector<std::string> lines = {
      "ImportPart partFolder:text partName:out-text[" + partNameRoom + "] ",
      "ImportPartWSat partFolder:text partName:out-text[" + partNameRoom + "] ",
      "ImportStlFile stlPath:inout-text[" + kPathRoom + "] result:out-int*\n",
      "SelectFile title:text pattern:text mustExist:int outPath:out-text[" + kPathRoom +
          "] result:out-int*\n",
      "SelectFolder title:text unused1:text unused2:text folder:inout-text[" + kPathRoom +
          "] result:out-int*\n",
      "SavePrompt title:text message:text label:text value:inout-text[" + kPromptValueRoom +
          "] -> int\n",
  };
  for (const std::string& line : lines) {
    EXPECT_NE(outcome.out.find(line), std::string::npos) << line;
  }
}

// The demo against the real library with the script backend and no
// answers: every export is called once, each form is cancelled.
TEST(Vkthost, DemoWalksThroughEveryExport) {
  koraie::test::EnvGuard env;
  // These settings reach the child process. No script and no transcript are named, so no form gets
  // an answer.
  env.Set("KORA_IE_UI", "script");
  env.Unset("KORA_IE_SCRIPT");
  env.Unset("KORA_IE_TRANSCRIPT");
  const Outcome outcome = RunHost({"--library", VKTHOST_REAL_LIBRARY, "demo"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  const std::string& out = outcome.out;
  EXPECT_NE(out.find("(the stand-in translators)"), std::string::npos) << out;
  EXPECT_NE(out.find("interface:     script"), std::string::npos) << out;
  std::size_t at = 0;
  for (const char* name : {"SavePrompt", "GetExportPath", "SelectFolder", "SelectFile",
                           "ExportPart", "ExportSatPart", "ImportPart", "ImportPart",
                           "ImportPart", "ImportPart", "ImportPartWSat",
                           "ImportSatFile", "ImportStlFile", "ReleaseInfo"}) {
    // Each search starts where the previous name was found, so the names must appear in this
    // order, with ImportPart four times. Once one is missing, `at` is npos and every later name is
    // reported too.
    at = out.find(std::string(": ") + name + "\n", at);
    EXPECT_NE(at, std::string::npos) << name << " is missing or out of order";
  }
  EXPECT_NE(out.find("value=1\nreturn=0\n"), std::string::npos) << out;

  // The sample parts were made in the demo folder, which the demo names.
  const std::string marker = "The demo folder ";
  const std::size_t named = out.find(marker);
  ASSERT_NE(named, std::string::npos) << out;
  const std::size_t start = named + marker.size();
  // The folder is read from after the marker up to the next space, so this check holds only for a
  // path without spaces.
  const std::string root = out.substr(start, out.find(' ', start) - start);
  for (const char* file : {"/parts/bracket.kpr", "/parts/plate.kpr", "/parts/cube.stl",
                           "/parts/housing.igs", "/parts/outline.dxf", "/parts/panel.vda",
                           "/parts/body.sat"}) {
    EXPECT_FALSE(koraie::test::ReadFile(root + file).empty()) << root + file;
  }
  EXPECT_EQ(koraie::test::ReadFile(root + "/parts/bracket.kpr").substr(0, 8), "BRACKET\n");
  // The exchange files to import come from the stand-ins' export side, so
  // that their import side reads them.
  const std::vector<std::string> iges = koraie::test::ReadLines(root + "/parts/housing.igs");
  // At least three lines are needed before the third line's start is compared with the part name.
  ASSERT_GE(iges.size(), 3u);
  EXPECT_EQ(iges[2].substr(0, 8), "HOUSING ");
  EXPECT_NE(koraie::test::ReadFile(root + "/parts/outline.dxf").find("LINE"), std::string::npos);
  // Removal errors go into `ignored` rather than throwing, so a leftover folder does not fail the
  // test.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);

  const Outcome extra = RunHost({"demo", "now"});
  // Any argument after "demo" is a usage error with status 2.
  EXPECT_EQ(extra.status, 2);
  EXPECT_NE(extra.err.find("demo takes no arguments"), std::string::npos) << extra.err;
}

// The real library with the script backend and no answers: the save prompt
// is cancelled and hands back the value it was given.
TEST(Vkthost, RealLibrarySavePromptCancelledWithoutScript) {
  koraie::test::EnvGuard env;
  env.Set("KORA_IE_UI", "script");
  env.Unset("KORA_IE_SCRIPT");
  env.Unset("KORA_IE_TRANSCRIPT");
  const Outcome outcome =
      RunHost({"--library", VKTHOST_REAL_LIBRARY, "SavePrompt", "Title", "Save?", "No.", "12"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  // With no answer the value "12" comes back as given, and the prompt returns 0.
  EXPECT_EQ(outcome.out, "value=12\nreturn=0\n");
}

// The console backend reads the same actions from standard input and shows
// each form as text.
TEST(Vkthost, ConsoleBackendTakesTypedActions) {
  koraie::test::EnvGuard env;
  env.Set("KORA_IE_UI", "console");
  env.Unset("KORA_IE_TRANSCRIPT");
  const Outcome outcome =
      RunHost({"--library", VKTHOST_REAL_LIBRARY, "SavePrompt", "Keep it", "Save?", "No.", "12"},
              "set 2031 4567\nclick 1\n");
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  // The form is printed as text, headed by its title and template number.
  EXPECT_NE(outcome.out.find("== Keep it [form 2001]"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("\"FILE\""), std::string::npos);
  EXPECT_NE(outcome.out.find("value=4567\nreturn=1\n"), std::string::npos) << outcome.out;
}

TEST(Vkthost, ConsoleBackendEndOfInputCancels) {
  koraie::test::EnvGuard env;
  env.Set("KORA_IE_UI", "console");
  const Outcome outcome =
      RunHost({"--library", VKTHOST_REAL_LIBRARY, "SavePrompt", "T", "M", "L", "3"}, "bogus\n");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_NE(outcome.err.find("unknown action 'bogus'"), std::string::npos) << outcome.err;
  EXPECT_NE(outcome.out.find("value=3\nreturn=0\n"), std::string::npos) << outcome.out;
}

// The demo answered by a script: the option forms of the exports are
// cancelled, and each import step opens its own kind and translates it.
TEST(Vkthost, DemoImportsThroughEveryKind) {
  koraie::test::TempFolder folder;
  const std::string answers = folder.File("answers");
  // After the nine cancels, each import step names the form it expects with "form N" before
  // acting. In form 2005 it double-clicks a file name in control 2047, then answers that file
  // kind's own form. "set 2033 NAME" gives the name printed later as partName. Form 2002 is then
  // confirmed with click 1. The two closing cancels answer the forms that open after the body.sat
  // step.
  koraie::test::WriteFile(
      answers,
      // SavePrompt, SelectFolder, SelectFile, five ExportPart, ExportSatPart
      "cancel\ncancel\ncancel\ncancel\ncancel\ncancel\ncancel\ncancel\ncancel\n"
      "form 2005\n"
      "dblclick 2047 housing.igs\n"
      "form 2011\n"
      "click 1\n"
      "form 2002\n"
      "click 1\n"
      "form 2005\n"
      "dblclick 2047 outline.dxf\n"
      "form 2014\n"
      "set 2033 OUTLINE\n"
      "click 2062\n"
      "click 1\n"
      "form 2002\n"
      "click 1\n"
      "form 2005\n"
      "dblclick 2047 panel.vda\n"
      "form 2015\n"
      "set 2033 PANEL\n"
      "click 1\n"
      "form 2002\n"
      "click 1\n"
      "form 2005\n"
      "dblclick 2047 plate.kpr\n"
      "form 2016\n"
      "set 2033 PLATE COPY\n"
      "click 2060\n"
      "click 1\n"
      "form 2002\n"
      "click 1\n"
      "form 2005\n"
      "dblclick 2047 body.sat\n"
      "form 2019\n"
      "click 1\n"
      "cancel\n"
      "cancel\n");
  koraie::test::EnvGuard env;
  env.Set("KORA_IE_UI", "script");
  env.Set("KORA_IE_SCRIPT", answers);
  env.Set("KORA_IE_TRANSCRIPT", folder.File("transcript"));
  const Outcome outcome = RunHost({"--library", VKTHOST_REAL_LIBRARY, "demo"});
  const std::string& out = outcome.out;
  EXPECT_NE(out.find("partName=HOUSING\n"), std::string::npos) << out;
  for (const char* name : {"HOUSING", "OUTLINE", "PANEL", "PLATE COPY"}) {
    const std::size_t at = out.find(std::string("partName=") + name + "\npartPath=");
    ASSERT_NE(at, std::string::npos) << name << "\n" << out;
    // 9 is the length of "partPath=", so `start` points at the path itself.
    const std::size_t start = out.find("partPath=", at) + 9;
    const std::string path = out.substr(start, out.find('\n', start) - start);
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    // Searching from `start` finds a "result=1" printed after this part's path.
    EXPECT_NE(out.find("result=1\n", start), std::string::npos);
  }
  // The SAT step's part is named "FROM SAT" and gives result 3, the same SAT result the fake
  // exports print.
  EXPECT_NE(out.find("partName=FROM SAT\n"), std::string::npos) << out;
  EXPECT_NE(out.find("result=3\n"), std::string::npos) << out;
  // The transcript must hold no event whose text is the quoted word "error".
  EXPECT_EQ(koraie::test::ReadFile(folder.File("transcript")).find("\"error\""), std::string::npos);
}

}  // namespace
