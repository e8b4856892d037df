// What every stand-in shares: failure injection and argument recording.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "standin_harness.h"
#include "support/part_builders.h"
#include "support/test_support.h"

namespace koraie::test {
namespace {

class StandInFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    env.Unset("KORA_STANDIN_FAIL");
    env.Unset("KORA_STANDIN_ARGS");
    // The input part that every CopyPart run reads.
    WriteFile(folder.File("in.prt"), LegiblePart("Plate", 2, 3152024, 905, {"0 0 10 0"}));
  }
  // A legible-to-legible copy; true when the output exists afterwards.
  int CopyPart() {
    // Returns zorero's exit status; the log (ml=) and error (e=) paths sit in the test folder so
    // the tests can read them afterwards.
    return RunStandIn("zorero", {"t=ata", "i=" + folder.File("in.prt"), "o=" + folder.File("out.prt"),
                                 "ml=" + folder.File("log"), "e=" + folder.File("err")});
  }
  bool OutputExists() const { return platform::PathExists(folder.File("out.prt")); }

  TempFolder folder;
  EnvGuard env;
};

TEST_F(StandInFrame, RunsNormallyWithoutInjection) {
  EXPECT_EQ(CopyPart(), 0);
  EXPECT_TRUE(OutputExists());
}

TEST_F(StandInFrame, FailureModes) {
  struct Case {
    std::string setting;
    int status;
    bool output;
  };
  // A setting is a comma-separated list of program=mode entries, and only the entry naming zorero
  // applies. status:N exits with N and writes no output, nooutput exits 0 without output, and
  // output-status:N writes the output and then exits with N. For
  // "zorero=status:7,igesout=nooutput", for example, the run gets status 7 and no output.
  const Case cases[] = {
      {"zorero=status:5", 5, false},
      {"zorero=status:1", 1, false},
      {"zorero=nooutput", 0, false},
      {"zorero=output-status:4", 4, true},
      {"igesout=status:9,zorero=nooutput", 0, false},
      {"zorero=status:7,igesout=nooutput", 7, false},
      {"igesout=status:9", 0, true},   // another program's entry
      {"zorero=bogus", 0, true},       // unknown mode: ignored
      {"zorero=status:", 0, true},     // no number: ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    // Output and log are removed before each case so the checks see only this run's files.
    platform::RemoveFile(folder.File("out.prt"));
    platform::RemoveFile(folder.File("log"));
    env.Set("KORA_STANDIN_FAIL", c.setting);
    EXPECT_EQ(CopyPart(), c.status);
    EXPECT_EQ(OutputExists(), c.output);
    // The log must appear even when the injected mode suppresses the output.
    EXPECT_FALSE(ReadFile(folder.File("log")).empty()) << "every run writes its log";
  }
}

TEST_F(StandInFrame, InjectedStatusIsLogged) {
  env.Set("KORA_STANDIN_FAIL", "zorero=status:6");
  EXPECT_EQ(CopyPart(), 6);
  EXPECT_NE(ReadFile(folder.File("log")).find("status 6"), std::string::npos);
}

TEST_F(StandInFrame, RecordsEveryRunAsOneJsonLine) {
  env.Set("KORA_STANDIN_ARGS", folder.File("args.jsonl"));
  // These arguments hold a quote, a backslash, a tab, a newline, high bytes, an empty string and a
  // control byte, which the writer must escape and ReadRecordedRuns must restore exactly.
  const std::vector<std::string> odd = {"pn=quote \" back\\slash", "tab\there", "line\nend",
                                        std::string("latin-1 \xE9\xFC"), "", "ctl\x01"};
  ASSERT_EQ(CopyPart(), 0);
  // Its status is ignored, since only the record is checked.
  RunStandIn("igesout", odd);  // fails for want of arguments, but is recorded
  auto runs = ReadRecordedRuns(folder.File("args.jsonl"));
  // Records come back in run order, so the zorero copy comes first.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].program, "zorero");
  EXPECT_EQ(runs[0].args,
            (std::vector<std::string>{"t=ata", "i=" + folder.File("in.prt"), "o=" + folder.File("out.prt"),
                                      "ml=" + folder.File("log"), "e=" + folder.File("err")}));
  EXPECT_EQ(runs[1].program, "igesout");
  EXPECT_EQ(runs[1].args, odd);
  // Valid UTF-8: the Latin-1 bytes were widened.
  EXPECT_NE(ReadFile(folder.File("args.jsonl")).find("\xC3\xA9\xC3\xBC"), std::string::npos);
}

TEST_F(StandInFrame, UsageErrorsAreNeverStatusOne) {
  // Each run is malformed for its program, for example zorero with no arguments or with an unknown
  // t= value, or igesout with only i=. Each status must be neither 0 nor 1.
  const std::vector<std::pair<std::string, std::vector<std::string>>> runs = {
      {"zorero", {}},
      {"zorero", {"t=xyz", "i=a", "o=b"}},
      {"igesout", {"i=a"}},
      {"igesin", {"i=a", "o=b", "name=x", "sheet=1", "ds=q"}},
      {"roduvev", {"tm=zz", "i=a", "o=b", "tr=n"}},
      {"zarizaro", {"i=a", "o=b"}},
      {"zozodav", {"-v"}},
  };
  for (const auto& [program, args] : runs) {
    SCOPED_TRACE(program);
    // Standard output goes to a file, so usage text stays out of the test log.
    int status = RunStandInToFile(program, args, folder.File("stdout"));
    EXPECT_NE(status, 0);
    EXPECT_NE(status, 1);
  }
}

TEST_F(StandInFrame, RepeatedKeysAreRefused) {
  // What a part name with quotes of its own could smuggle into a command.
  int status = RunStandIn("zorero", {"t=ata", "i=" + folder.File("in.prt"), "o=" + folder.File("out.prt"),
                                     "pn=x", "o=" + folder.File("other.prt"), "ml=" + folder.File("log")});
  // Because o= is given twice, the whole run is refused with status 2 before any file is written:
  // neither out.prt nor other.prt exists, and the log names the repeated key.
  EXPECT_EQ(status, 2);
  EXPECT_FALSE(OutputExists());
  EXPECT_FALSE(platform::PathExists(folder.File("other.prt")));
  EXPECT_NE(ReadFile(folder.File("log")).find("o= given more than once"), std::string::npos);
}

}  // namespace
}  // namespace koraie::test
