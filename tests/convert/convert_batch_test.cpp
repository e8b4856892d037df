// koraie-convert as a batch: refusals, skipped files, failures, many files
// at once, dry runs, usage errors, hostile names, info and STL files.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "convert_fixture.h"
#include "import/import_driver.h"
#include "platform/files.h"
#include "support/hostile_values.h"
#include "support/redirected_run.h"
#include "support/stl_builders.h"
#include "translation/destination_checks.h"
#include "translation/quoted_values.h"

namespace koraie::test {
namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class ConvertBatch : public ConvertTest {
 protected:
  void SetUp() override {
    ConvertTest::SetUp();
    // Names without a time key: the same every second.
    env.Set("KORA_NO_HASH_CODE", "yes");
  }
};

// An output that exists is kept unless --overwrite is given; a VKT Part
// output too, which the forms never replace.
TEST_F(ConvertBatch, ExistingOutputsAreReplacedOnlyWithOverwrite) {
  const struct {
    const char* to;
    const char* output;
    const char* reason;
  } cases[] = {
      {"iges", "bracket_sheet_1.igs", "The destination file currently exists."},
      {"part", "bracket_sheet_1.kpr", translation::kExistingPartText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    const std::string source = HostPart(false, "BRACKET", 2, "held.kpr");
    const std::string output = exports + Native("/") + c.output;
    WriteFile(output, "kept");
    Run run = Convert({"export", "--to", c.to, source, "-o", exports, "--report", ReportPath()});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_TRUE(Runs().empty());
    EXPECT_EQ(ReadFile(output), "kept");
    const JsonValue entry = Report()["files"][0];
    EXPECT_EQ(entry["outcome"].string, "skipped");
    EXPECT_EQ(entry["reason"].string.rfind(c.reason, 0), 0u) << entry["reason"].string;

    run = Convert({"export", "--to", c.to, source, "-o", exports, "--overwrite"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(Runs().size(), 1u);
    EXPECT_NE(ReadFile(output), "kept");
    platform::RemoveFile(output);
  }
}

// An output that is the source is refused, --overwrite or not.
TEST_F(ConvertBatch, DestinationThatIsTheSourceIsRefused) {
  const std::string source = HostPart(false, "COPY", 1, "copy_sheet_1.kpr");
  const std::string original = ReadFile(source);
  for (const bool overwrite : {false, true}) {
    std::vector<std::string> args = {"export", "--to", "part", "--part-name", "COPY", source,
                                     "-o",     parts,  "--report", ReportPath()};
    if (overwrite) args.push_back("--overwrite");
    const Run run = Convert(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Runs().empty());
    EXPECT_EQ(Report()["files"][0]["reason"].string, translation::kSameFileText);
    EXPECT_EQ(ReadFile(source), original);
  }
}

// Files of no importable kind are skipped with the reason; the others of
// the batch are converted, and the report keeps the order of the inputs.
TEST_F(ConvertBatch, FilesOfNoImportableKindAreSkippedWithTheReason) {
  const std::string text = incoming + Native("/notes.txt");
  WriteFile(text, "just some words\nand more\n");
  const std::string sat = incoming + Native("/solid.sat");
  WriteFile(sat, "700 0 1 0\n");
  const std::string dxf = Native(ExchangeFile("dxf", "good.dxf"));
  const std::string missing = incoming + Native("/missing.igs");
  const Run run = Convert({"import", text, dxf, sat, missing, "-o", exports, "--report",
                           ReportPath()});
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  const JsonValue report = Report();
  ASSERT_EQ(report["files"].array.size(), 4u);
  const struct {
    const std::string& source;
    const char* outcome;
    const char* kind;
    std::string reason;
  } expected[] = {
      {text, "skipped", "", import::RefusalText()},
      {dxf, "converted", "dxf", ""},
      {sat, "skipped", "sat", "a SAT file goes to the host as it is: there is nothing to convert"},
      {missing, "skipped", "", "no such file"},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    const JsonValue& entry = report["files"][i];
    EXPECT_EQ(entry["source"].string, expected[i].source);
    EXPECT_EQ(entry["outcome"].string, expected[i].outcome);
    EXPECT_EQ(entry["kind"].string, expected[i].kind);
    if (!expected[i].reason.empty()) {
      EXPECT_EQ(entry["reason"].string, expected[i].reason);
    }
  }
  EXPECT_EQ(report["converted"].Int(), 1);
  EXPECT_EQ(report["skipped"].Int(), 3);
}

// A translator that fails in any way fails its file, never converts it;
// the batch goes on, and a failed run leaves no output and no work file.
TEST_F(ConvertBatch, FailuresOfEachKindFailTheFileAndTheBatchGoesOn) {
  const struct {
    const char* mode;
    const char* status;  // in the status lines
  } cases[] = {
      {"igesout=status:5", "Translator returned status = 5"},
      {"igesout=nooutput", "IGES File not generated"},
      {"igesout=output-status:4", "Translator returned status = 4"},
  };
  const std::string first = HostPart(false, "FIRST", 1, "first.kpr");
  const std::string second = HostPart(true, "SECOND", 1, "second.kpr");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    env.Set("KORA_STANDIN_FAIL", c.mode);
    const Run run = Convert({"export", "--to", "iges", first, second, "-o", exports, "--report",
                             ReportPath()});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    const JsonValue report = Report();
    EXPECT_EQ(report["failed"].Int(), 2);
    for (const JsonValue& entry : report["files"].array) {
      EXPECT_EQ(entry["outcome"].string, "failed");
      EXPECT_EQ(entry["result"].Int(), 3);
      EXPECT_TRUE(Contains(entry["log"].string, c.status)) << entry["log"].string;
      EXPECT_FALSE(platform::PathExists(entry["output"].string));
    }
    EXPECT_TRUE(Contains(run.out, "0 converted, 2 failed, 0 skipped"));
    EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
  }
}

// A translator still running when --timeout passes is ended: its file
// failed with the status line that says so, its partial output deleted,
// and the next file still converted.
TEST_F(ConvertBatch, TranslatorPastTheTimeoutFailsItsFileAndTheBatchGoesOn) {
  KORAIE_SKIP_ON_WINDOWS("a /bin/sh script stands in for the translator");
  // An IGES writer that writes its output, then hangs on the slow part.
  UseTreeWith("igesout",
              "for word; do case $word in o=*) echo IGES > \"${word#o=}\";; esac; done\n"
              "for word; do case $word in i=*slow*) sleep 60;; esac; done");
  const std::string slow = HostPart(false, "SLOW", 1, "slow.kpr");
  const std::string quick = HostPart(false, "QUICK", 1, "quick.kpr");
  const Run run = Convert({"export", "--to", "iges", "-j", "1", "--timeout", "1", slow, quick, "-o",
                           exports, "--report", ReportPath()});
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  const std::string statusLine = "Translator did not finish within 1 second.....\r\n\r\n";
  const JsonValue report = Report();
  ASSERT_EQ(report["files"].array.size(), 2u);
  const JsonValue& failed = report["files"][0];
  EXPECT_EQ(failed["outcome"].string, "failed");
  EXPECT_EQ(failed["result"].Int(), 3);
  EXPECT_EQ(failed["status"].string, statusLine);
  EXPECT_TRUE(Contains(failed["log"].string, statusLine)) << failed["log"].string;
  EXPECT_FALSE(platform::PathExists(failed["output"].string)) << "the partial output is deleted";
  EXPECT_EQ(report["files"][1]["outcome"].string, "converted");
  EXPECT_TRUE(platform::IsRegularFile(report["files"][1]["output"].string));
  EXPECT_TRUE(Contains(run.out, "Translator did not finish within 1 second")) << run.out;
  EXPECT_TRUE(Contains(run.out, "1 converted, 1 failed, 0 skipped")) << run.out;
  EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
}

// Many files at once: every one converted into its own output (parts of
// the same name too), the report in the order of the inputs, and no work
// file left behind.
TEST_F(ConvertBatch, ManyFilesAtOnceKeepTheirOrderAndTheirOwnFiles) {
  env.Unset("KORA_NO_HASH_CODE");
  constexpr int kFiles = 40;
  std::vector<std::string> sources;
  for (int i = 0; i < kFiles; ++i) {
    const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
    // Twenty part names for forty files: formed names meet.
    sources.push_back(Native(
        HostPart(i % 3 == 0, "PART" + std::to_string(i % 20), 1, "p" + number + ".kpr")));
  }
  const Run run = Convert({"export", "--to", "iges", "-j", "4", parts, "-o", exports, "--report",
                           ReportPath()});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const JsonValue report = Report();
  ASSERT_EQ(report["files"].array.size(), static_cast<std::size_t>(kFiles));
  std::set<std::string> outputs;
  for (int i = 0; i < kFiles; ++i) {
    const JsonValue& entry = report["files"][static_cast<std::size_t>(i)];
    EXPECT_EQ(entry["source"].string, sources[static_cast<std::size_t>(i)]);
    EXPECT_EQ(entry["outcome"].string, "converted");
    EXPECT_TRUE(platform::PathExists(entry["output"].string));
    outputs.insert(entry["output"].string);
  }
  EXPECT_EQ(outputs.size(), static_cast<std::size_t>(kFiles));
  std::set<std::string> written;
  for (const RecordedRun& recorded : Runs()) {
    if (recorded.program == "igesout") written.insert(Value(recorded, "o"));
  }
  EXPECT_EQ(written, outputs);
  EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
  // Not on a terminal: one line per file, and the summary.
  EXPECT_TRUE(Contains(run.out, "40 converted, 0 failed, 0 skipped"));
}

// --dry-run shows every command line and runs none of them.
TEST_F(ConvertBatch, DryRunShowsTheCommandsAndRunsNothing) {
  const std::string source = Native(HostPart(true, "BRACKET", 2, "binary.kpr"));
  const Run run = Convert({"export", "--to", "vda", "--dry-run", source, "-o", exports});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Runs().empty());
  EXPECT_TRUE(Contains(run.out, Native("/bin/zorero")));
  EXPECT_TRUE(Contains(run.out, " t=bta i=\"" + source + "\"")) << run.out;
  EXPECT_TRUE(Contains(run.out, Native("/bin/zarizaro")));
  EXPECT_TRUE(Contains(run.out, "o=\"" + exports + Native("/bracket_sheet_2.vda\"")));
  EXPECT_FALSE(platform::PathExists(exports + Native("/bracket_sheet_2.vda")));
  EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
}

// A usage error ends with status 2 and the usage text; --help with 0 and
// every option.
TEST_F(ConvertBatch, UsageErrorsAndHelp) {
  const std::string source = HostPart(false);
  const std::vector<std::vector<std::string>> errors = {
      {},
      {"export", source, "-o", exports},
      {"export", "--to", "step", source, "-o", exports},
      {"export", "--to", "iges", source},
      {"import", "--format", "octal", source, "-o", exports},
      {"import", "--sheet", "10000", source, "-o", exports},
      {"export", "--to", "iges", "-j", "0", source, "-o", exports},
      {"export", "--to", "iges", "--timeout", "0", source, "-o", exports},
      {"import", "--timeout", "soon", source, "-o", exports},
      {"convert", source},
      {"export", "--to", "iges", source, "-o", folder.File("no such folder")},
  };
  for (const std::vector<std::string>& args : errors) {
    const Run run = Convert(args);
    EXPECT_EQ(run.status, 2) << (args.empty() ? "" : args.back());
    EXPECT_TRUE(Runs().empty());
  }
  EXPECT_TRUE(Contains(Convert({"export", "--to", "step", source, "-o", exports}).err, "Usage"));

  Run help = Convert({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* word : {"export", "import", "info"}) EXPECT_TRUE(Contains(help.out, word));
  help = Convert({"export", "--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--to", "--output", "--recursive", "--part-name", "--sheet",
                             "--format", "--directives", "--dxf-trace", "--overwrite", "--dry-run",
                             "--jobs", "--timeout", "--report", "--all-views"}) {
    EXPECT_TRUE(Contains(help.out, option)) << option;
  }
  EXPECT_TRUE(Contains(Convert({"import", "--help"}).out, "--standard"));
}

// Names a shell would act on reach the translators as whole words, and run
// nothing; a value the command cannot carry is refused with the reason.
TEST_F(ConvertBatch, HostileNamesArePassedWholeOrRefused) {
  // A shell acting on a name would make "marker" in the current folder.
  const std::string marker = "marker";
  std::vector<std::string> sources;
  for (const std::string& value : kHostileValues) {
    const std::string name = WithMarker(value, marker);
    if (!NameAllowedHere(name) || Contains(name, "/") || Contains(name, "\\")) continue;
    sources.push_back(Native(
        HostPart(false, "BRACKET" + std::to_string(sources.size()), 1, "-" + name + ".kpr")));
  }
  const std::string output = folder.File("-out $(touch marker); %PATH% 'q' \xE9");
  platform::MakeFolder(output);
  std::vector<std::string> args = {"export", "--to", "iges", "-o", output, "--report",
                                   ReportPath(), "--"};
  args.insert(args.end(), sources.begin(), sources.end());
  const Run run = Convert(args);
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const std::vector<RecordedRun> runs = Runs();
  ASSERT_EQ(runs.size(), sources.size());
  std::set<std::string> inputs;
  for (const RecordedRun& recorded : runs) {
    inputs.insert(Value(recorded, "i"));
    EXPECT_EQ(Value(recorded, "o").rfind(output + Native("/"), 0), 0u) << Value(recorded, "o");
  }
  EXPECT_EQ(inputs, std::set<std::string>(sources.begin(), sources.end()));
  EXPECT_GE(sources.size(), 5u);  // most values are names here, even on Windows
  EXPECT_FALSE(platform::PathExists(marker));
  // A name that is no UTF-8 comes back in the report as its bytes read as
  // Latin-1.
  const std::string reported = Report()["files"][0]["output"].string;
  EXPECT_EQ(LibraryBytes(reported).rfind(output, 0), 0u) << reported;

  const Run refused = Convert({"export", "--to", "iges", "--part-name", "say \"cheese\"",
                               sources[0], "-o", exports, "--report", ReportPath()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(Runs().empty());
  EXPECT_EQ(Report()["files"][0]["reason"].string,
            translation::DoubleQuoteRefusalText("VKT Part Name"));
}

// info shows what the import browser lists; a file that is not there makes
// the status 1.
TEST_F(ConvertBatch, InfoShowsWhatTheBrowserLists) {
  const std::string part = HostPart(false, "BRACKET", 2, "shown.kpr");
  Run run = Convert({"info", "--json", part});
  EXPECT_EQ(run.status, 0) << run.err;
  const JsonValue rows = ParseJson(run.out);
  ASSERT_EQ(rows.array.size(), 1u);
  EXPECT_EQ(rows[0]["file"].string, part);
  EXPECT_EQ(rows[0]["type"].string, "KoraVKT Part");
  EXPECT_EQ(rows[0]["part"].string, "BRACKET/2");
  EXPECT_EQ(rows[0]["size"].string, "1KB");

  run = Convert({"info", part, folder.File("absent.igs")});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.out, "BRACKET/2"));
  EXPECT_TRUE(Contains(run.out, "no such file"));
}

// STL files become PLX files beside the others, as ImportStlFile makes them.
TEST_F(ConvertBatch, StlFilesBecomePlxFiles) {
  const std::string ascii = incoming + Native("/cube.stl");
  WriteFile(ascii, kAsciiStlCube);
  const std::string binary = incoming + Native("/mesh.STL");
  WriteFile(binary, BinaryStl({{0, 0, 0, 1, 0, 0, 0, 1, 0}}, "solid exported by a mesh writer"));
  const Run run = Convert({"import", ascii, binary, "-o", exports});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const std::vector<RecordedRun> runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].program, "zozodav");
  EXPECT_TRUE(platform::PathExists(exports + Native("/cube.plx")));
  EXPECT_TRUE(platform::PathExists(exports + Native("/mesh.plx")));
  EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
}

// A PLX writer past the timeout fails its file even though it wrote the
// PLX file: the status line says it did not finish, and the file goes.
TEST_F(ConvertBatch, PlxWriterPastTheTimeoutFailsItsFile) {
  KORAIE_SKIP_ON_WINDOWS("a /bin/sh script stands in for the translator");
  const std::string scan = folder.File("scan");
  ASSERT_EQ(platform::MakeFolder(scan), 0);
  const std::string converter = scan + "/zozodav";
  WriteFile(converter, "#!/bin/sh\nfor word; do plx=$word; done\necho PLX > \"$plx\"\nsleep 60\n");
  std::filesystem::permissions(converter, std::filesystem::perms::owner_all);
  env.Set("KORA_SCAN_ACN", scan);
  const std::string stl = incoming + "/cube.stl";
  WriteFile(stl, kAsciiStlCube);
  const Run run =
      Convert({"import", "--timeout", "1", stl, "-o", exports, "--report", ReportPath()});
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  const JsonValue entry = Report()["files"][0];
  EXPECT_EQ(entry["outcome"].string, "failed");
  EXPECT_EQ(entry["status"].string, "Translator did not finish within 1 second.....\r\n\r\n");
  EXPECT_FALSE(platform::PathExists(exports + "/cube.plx"));
  EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
}

// Ctrl-C: the run under way ends, no other starts, the report tells what
// was done, and no work file is left behind.
TEST_F(ConvertBatch, InterruptStopsTheBatchAndWritesTheReport) {
  KORAIE_SKIP_ON_WINDOWS("signals and a shell to send one");
  // An IGES writer that says it started, then waits to be let go.
  const std::string started = folder.File("started");
  const std::string go = folder.File("go");
  UseTreeWith("igesout",
              "touch '" + started + "'\n"
              "while [ ! -f '" + go + "' ]; do sleep 0.02; done\n"
              "for word; do case $word in o=*) echo IGES > \"${word#o=}\";; esac; done");
  std::vector<std::string> sources;
  for (const char* name : {"A", "B", "C"}) {
    sources.push_back(Native(HostPart(false, name, 1, std::string(name) + ".kpr")));
  }
  env.Set("CONVERT_PROGRAM", KORAIE_CONVERT_PROGRAM);
  env.Set("CONVERT_OUTPUT", exports);
  env.Set("CONVERT_REPORT", ReportPath());
  env.Set("CONVERT_STARTED", started);
  env.Set("CONVERT_GO", go);
  const std::string script =
      "\"$CONVERT_PROGRAM\" export --to iges -j 1 \"$@\" -o \"$CONVERT_OUTPUT\" "
      "--report \"$CONVERT_REPORT\" & pid=$!\n"
      "while [ ! -f \"$CONVERT_STARTED\" ]; do sleep 0.02; done\n"
      "kill -INT $pid\n"
      "touch \"$CONVERT_GO\"\n"
      "wait $pid\n";
  std::vector<std::string> args = {"/bin/sh", "-c", script, "sh"};
  args.insert(args.end(), sources.begin(), sources.end());
  const int status = RunRedirected("/bin/sh", args, "", folder.File("out"), folder.File("err"));
  EXPECT_EQ(status, 1) << ReadFile(folder.File("out")) << ReadFile(folder.File("err"));
  EXPECT_TRUE(Contains(ReadFile(folder.File("out")), "interrupted: 1 converted, 0 failed, 2 skipped"));
  const JsonValue report = Report();
  ASSERT_EQ(report["files"].array.size(), 3u);
  EXPECT_EQ(report["files"][0]["outcome"].string, "converted");
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(report["files"][i]["outcome"].string, "skipped");
    EXPECT_EQ(report["files"][i]["reason"].string, "the batch was interrupted before it ran");
    EXPECT_FALSE(platform::PathExists(report["files"][i]["output"].string));
  }
  EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
}

}  // namespace
}  // namespace koraie::test
