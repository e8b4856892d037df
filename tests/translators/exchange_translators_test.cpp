// igesout, igesin, roduvev and zarizaro: exchange files out of and into parts.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "platform/files.h"
#include "standin_harness.h"
#include "support/part_builders.h"
#include "support/test_support.h"

namespace koraie::test {
namespace {

class ExchangeTranslators : public ::testing::Test {
 protected:
  void SetUp() override {
    env.Unset("KORA_STANDIN_FAIL");
    env.Unset("KORA_STANDIN_ARGS");
    WriteFile(Path("in.prt"), LegiblePart("Bracket", 2, 7142025, 1435, {"0 0 100 0", "100 0 100 50.5"}));
    WriteFile(Path("garbage"), "0\nnot really\nanything\n");
  }
  std::string Path(const std::string& name) const { return folder.File(name); }
  // The l= argument sends each program's log into the test folder, where ExpectFailureWithLog
  // reads it.
  std::string Log() const { return "l=" + Path("log"); }
  // Only lines starting with "LINE " are kept, so name and header lines that differ from route to
  // route do not affect the comparison of geometry.
  std::vector<std::string> BodyLines(const std::string& part) {
    std::vector<std::string> body;
    for (const std::string& line : ReadLines(part)) {
      if (line.rfind("LINE ", 0) == 0) body.push_back(line);
    }
    return body;
  }
  // The old log is removed first, so the "program:" text found afterwards can only come from this
  // run; the status must be neither 0 nor 1, and no output file may be left.
  void ExpectFailureWithLog(const std::string& program, const std::vector<std::string>& args,
                            const std::string& output) {
    platform::RemoveFile(Path("log"));
    int status = RunStandIn(program, args);
    EXPECT_NE(status, 0);
    EXPECT_NE(status, 1);
    EXPECT_FALSE(platform::PathExists(output));
    EXPECT_NE(ReadFile(Path("log")).find(program + ":"), std::string::npos);
  }
  const std::vector<std::string> kLines = {"LINE 0.0 0.0 100.0 0.0", "LINE 100.0 0.0 100.0 50.5"};
  TempFolder folder;
  EnvGuard env;
};

// Every IGES line is exactly 80 columns: column 73 holds the section letter and columns 74 to 80
// the line's number within that section, counted from 1 in each section; collapsing runs of equal
// letters into order proves each section appears once, in the order S, G, D, P, T.
TEST_F(ExchangeTranslators, IgesOutWritesFixedColumnSections) {
  ASSERT_EQ(RunStandIn("igesout", {"i=" + Path("in.prt"), "o=" + Path("out.igs"), "name=Long Part Name",
                                   "av=no", Log()}),
            0);
  auto lines = ReadLines(Path("out.igs"));
  ASSERT_GE(lines.size(), 5u);
  std::string order;
  std::map<char, int> counts;
  for (const std::string& line : lines) {
    ASSERT_EQ(line.size(), 80u) << line;
    char section = line[72];
    if (order.empty() || order.back() != section) order += section;
    ++counts[section];
    EXPECT_EQ(std::stoi(line.substr(73)), counts[section]) << line;
  }
  EXPECT_EQ(order, "SGDPT");
  // The third line holds the name, padded with spaces to 72 columns.
  EXPECT_EQ(lines[2].substr(0, 72), "Long Part Name" + std::string(58, ' '));
  // The closing line repeats the counts as a letter plus a 7-wide number each; for example 2 start
  // lines give "S      2", which makes 32 columns for four sections.
  char terminate[40];
  std::snprintf(terminate, sizeof terminate, "S%7dG%7dD%7dP%7d", counts['S'], counts['G'], counts['D'],
                counts['P']);
  EXPECT_EQ(lines.back().substr(0, 32), terminate);
  EXPECT_EQ(counts['D'], 4);  // two line entities
}

// The same part written with av=yes, once to .igs and once to .kra with the extra "dd" argument,
// must give a different first line; the third line still starts with the name P padded with a
// space.
TEST_F(ExchangeTranslators, IgesOutExchangeVariantDiffers) {
  ASSERT_EQ(RunStandIn("igesout", {"i=" + Path("in.prt"), "o=" + Path("a.igs"), "name=P", "av=yes", Log()}), 0);
  ASSERT_EQ(RunStandIn("igesout", {"i=" + Path("in.prt"), "o=" + Path("b.kra"), "name=P", "av=yes", Log(), "dd"}),
            0);
  EXPECT_NE(ReadLines(Path("a.igs"))[0], ReadLines(Path("b.kra"))[0]);
  EXPECT_EQ(ReadLines(Path("b.kra"))[2].substr(0, 2), "P ");
}

TEST_F(ExchangeTranslators, IgesRoundTripGivesANamedPart) {
  ASSERT_EQ(RunStandIn("igesout", {"i=" + Path("in.prt"), "o=" + Path("out.igs"), "name=X", "av=yes", Log()}), 0);
  ASSERT_EQ(RunStandIn("igesin", {"logit=no", "i=" + Path("out.igs"), "o=" + Path("back.prt"), "name=Imported",
                                  "sheet=4", "ds=d", Log()}),
            0);
  auto lines = ReadLines(Path("back.prt"));
  EXPECT_EQ(lines[0], "Imported");
  EXPECT_EQ(lines[1].substr(0, 17), "13 1 4 1 0 1 312 ");  // sheet 4, DIN
  EXPECT_EQ(lines[2], "ASCII PART");
  EXPECT_EQ(BodyLines(Path("back.prt")), kLines);
}

// tm=ad writes DXF from the part and tm=da reads it back; DXF starts with group code 0 followed by
// SECTION and ends with 0 followed by EOF.
TEST_F(ExchangeTranslators, DxfOutAndBack) {
  ASSERT_EQ(RunStandIn("roduvev", {"tm=ad", "i=" + Path("in.prt"), "o=" + Path("out.dxf"), "tr=n", Log()}), 0);
  auto dxf = ReadLines(Path("out.dxf"));
  ASSERT_GE(dxf.size(), 4u);
  EXPECT_EQ(dxf[0], "0");
  EXPECT_EQ(dxf[1], "SECTION");
  EXPECT_EQ(dxf[dxf.size() - 2], "0");
  EXPECT_EQ(dxf.back(), "EOF");
  ASSERT_EQ(RunStandIn("roduvev", {"tm=da", "i=" + Path("out.dxf"), "o=" + Path("back.prt"), "tr=y", Log()}), 0);
  auto part = ReadLines(Path("back.prt"));
  EXPECT_EQ(part[0], "");  // no name and sheet: zorero adds them
  EXPECT_EQ(part[1].substr(0, 7), "13 1 0 ");
  EXPECT_EQ(BodyLines(Path("back.prt")), kLines);
  // The log has a "roduvev: LINE" entry only because the import ran with tr=y.
  EXPECT_NE(ReadFile(Path("log")).find("roduvev: LINE"), std::string::npos) << "trace on";
}

// zarizaro has no direction argument: *FROM and *TO in the d= file decide it, VKT to VDA for
// export.txt and VDA to VKT for import.txt.
TEST_F(ExchangeTranslators, VdaDirectionComesFromTheDirectives) {
  WriteFile(Path("export.txt"), "*FROM,KORA VKT\n*TO,VDA\n*PART=#\n*SHEET=1\nVDA=HEADER/1\n"
                                "   ** Translated By KORA Translator **\n*CONVERT,LINE\n*CONVERT,SPLINE\nVDA=END\n");
  WriteFile(Path("import.txt"), "*FROM,VDA\n*TO,KORA VKT\n*PART=#\n*SHEET=1\n*DRAFT=DIN\n*UNITS=MM\n"
                                "*DEFINE,RENAMING\n*DEFINE,LINE\n");
  ASSERT_EQ(RunStandIn("zarizaro", {"i=" + Path("in.prt"), "o=" + Path("out.vda"), "d=" + Path("export.txt"), Log()}),
            0);
  auto vda = ReadLines(Path("out.vda"));
  ASSERT_FALSE(vda.empty());
  std::string first = vda[0];
  std::string afterEquals;
  // Spaces between the '=' and column 72 are dropped, so any padding before HEADER/ is allowed,
  // while the columns from 73 on are left out.
  for (char c : first.substr(first.find('='), 72 - first.find('='))) {
    if (c != ' ') afterEquals += c;
  }
  EXPECT_EQ(afterEquals.substr(0, 8), "=HEADER/");
  for (const std::string& line : vda) EXPECT_EQ(line.size(), 80u);
  ASSERT_EQ(RunStandIn("zarizaro", {"i=" + Path("out.vda"), "o=" + Path("back.prt"), "d=" + Path("import.txt"), Log()}),
            0);
  EXPECT_EQ(BodyLines(Path("back.prt")), kLines);
}

// The cases cover an input in the wrong format, a missing input file, a missing directives file,
// and igesin given a part instead of IGES; dirs.txt has only the *FROM and *TO lines.
TEST_F(ExchangeTranslators, UnreadableInputsAreReported) {
  WriteFile(Path("dirs.txt"), "*FROM,VDA\n*TO,KORA VKT\n");
  ExpectFailureWithLog("igesout", {"i=" + Path("garbage"), "o=" + Path("o"), "name=x", "av=yes", Log()}, Path("o"));
  ExpectFailureWithLog("igesout", {"i=" + Path("in.prt"), "o=" + Path("o"), "name=x", "av=yes", Log(),
                                   "d=" + Path("no-directives")},
                       Path("o"));
  ExpectFailureWithLog("igesin", {"logit=no", "i=" + Path("in.prt"), "o=" + Path("o"), "name=x", "sheet=1", "ds=a",
                                  Log()},
                       Path("o"));
  ExpectFailureWithLog("roduvev", {"tm=da", "i=" + Path("garbage"), "o=" + Path("o"), "tr=n", Log()}, Path("o"));
  ExpectFailureWithLog("roduvev", {"tm=ad", "i=" + Path("missing"), "o=" + Path("o"), "tr=n", Log()}, Path("o"));
  ExpectFailureWithLog("zarizaro", {"i=" + Path("garbage"), "o=" + Path("o"), "d=" + Path("dirs.txt"), Log()},
                       Path("o"));
  ExpectFailureWithLog("zarizaro", {"i=" + Path("in.prt"), "o=" + Path("o"), "d=" + Path("missing"), Log()},
                       Path("o"));
}

// Each value is refused: one far above the largest 32-bit int, one just below the smallest
// (-2147483648 minus 1), one with a trailing letter, and an empty one.
TEST_F(ExchangeTranslators, IgesInRefusesSheetNumbersOutsideAnInteger) {
  ASSERT_EQ(RunStandIn("igesout", {"i=" + Path("in.prt"), "o=" + Path("in.igs"), "name=X", "av=yes", Log()}), 0);
  for (const char* sheet : {"sheet=99999999999", "sheet=-2147483649", "sheet=4x", "sheet="}) {
    SCOPED_TRACE(sheet);
    ExpectFailureWithLog("igesin", {"logit=no", "i=" + Path("in.igs"), "o=" + Path("o"), "name=x", sheet, "ds=a",
                                    Log()},
                         Path("o"));
  }
}

// zorero first makes the binary form of the same part; igesout and roduvev must then fail on it.
TEST_F(ExchangeTranslators, BinaryPartsAreRefusedByTheExchangeWriters) {
  ASSERT_EQ(RunStandIn("zorero", {"t=atb", "i=" + Path("in.prt"), "o=" + Path("in.bin"), "ml=" + Path("zlog"),
                                  "e=" + Path("zerr")}),
            0);
  ExpectFailureWithLog("igesout", {"i=" + Path("in.bin"), "o=" + Path("o"), "name=x", "av=yes", Log()}, Path("o"));
  ExpectFailureWithLog("roduvev", {"tm=ad", "i=" + Path("in.bin"), "o=" + Path("o"), "tr=n", Log()}, Path("o"));
}

}  // namespace
}  // namespace koraie::test
