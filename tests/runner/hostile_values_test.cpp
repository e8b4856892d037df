// Values that a shell would act on reach the translator as plain words and
// run nothing else.
#include <gtest/gtest.h>

#include "platform/environment.h"
#include "runner/translator_runner.h"
#include "runner_fixture.h"
#include "standin_harness.h"
#include "support/hostile_values.h"
#include "support/part_builders.h"

namespace koraie::test {
namespace {

// A cmd.exe batch line cannot hold a line break: on Windows such a value is
// refused like a broken quote.
bool BatchLineCarries(const std::string& value) {
#ifdef _WIN32
  return value.find_first_of("\r\n") == std::string::npos;
#else
  static_cast<void>(value);
  return true;
#endif
}

class HostileValues : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    env.Set("KORA_STANDIN_ARGS", folder.File("args"));
    relativeMarker = "koraie-hostile-marker";
    cwdMarker = platform::CurrentDirectory() + "/" + relativeMarker;
    absoluteMarker = folder.File("marker");
  }
  void TearDown() override {
    // Leave nothing behind even when a case failed.
    platform::RemoveFile(cwdMarker);
    RunnerTest::TearDown();
  }
  // The documented copy command with the part name and paths given.
  std::string CopyCommand(const std::string& input, const std::string& output, const std::string& name) {
    return StandInPath("zorero") + " t=ata i=\"" + input + "\" o=\"" + output + "\" pn=\"" + name +
           "\" sn=1 ml=\"" + folder.File("log") + "\" e=\"" + folder.File("err") + "\"";
  }
  std::vector<std::string> CopyWords(const std::string& input, const std::string& output,
                                     const std::string& name) {
    return {"t=ata", "i=" + input, "o=" + output, "pn=" + name, "sn=1", "ml=" + folder.File("log"),
            "e=" + folder.File("err")};
  }
  void ExpectNoMarker() {
    EXPECT_FALSE(platform::PathExists(absoluteMarker));
    EXPECT_FALSE(platform::PathExists(cwdMarker));
  }
  std::string relativeMarker, cwdMarker, absoluteMarker;
};

TEST_F(HostileValues, InPartNames) {
  WriteFile(folder.File("in.prt"), LegiblePart("P", 1, 1012024, 1200, {"0 0 1 1"}));
  for (const std::string& pattern : kHostileValues) {
    std::string name = WithMarker(pattern, absoluteMarker);
    SCOPED_TRACE(name);
    platform::RemoveFile(folder.File("args"));
    platform::RemoveFile(folder.File("out.prt"));
    const std::string command = CopyCommand(folder.File("in.prt"), folder.File("out.prt"), name);
    if (!BatchLineCarries(name)) {
      EXPECT_EQ(Run(command).code, 2);
      EXPECT_FALSE(platform::PathExists(folder.File("args"))) << "nothing ran";
      ExpectNoMarker();
      continue;
    }
    EXPECT_EQ(Run(command).code, 0);
    auto runs = ReadRecordedRuns(folder.File("args"));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].args, CopyWords(folder.File("in.prt"), folder.File("out.prt"), name));
    EXPECT_TRUE(platform::IsRegularFile(folder.File("out.prt")));
    ExpectNoMarker();
    EXPECT_TRUE(WorkFolderEntries().empty());
  }
}

TEST_F(HostileValues, InFolderNames) {
  for (const std::string& pattern : kHostileValues) {
    std::string folderName = WithMarker(pattern, relativeMarker);
    SCOPED_TRACE(folderName);
    if (!NameAllowedHere(folderName)) continue;
    std::string parts = folder.File(folderName);
    ASSERT_EQ(platform::MakeFolder(parts), 0);
    WriteFile(parts + "/in.prt", LegiblePart("P", 1, 1012024, 1200, {"0 0 1 1"}));
    platform::RemoveFile(folder.File("args"));
    const std::string command = CopyCommand(parts + "/in.prt", parts + "/out.prt", "Name");
    EXPECT_EQ(Run(command).code, 0);
    auto runs = ReadRecordedRuns(folder.File("args"));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].args, CopyWords(parts + "/in.prt", parts + "/out.prt", "Name"));
    EXPECT_TRUE(platform::IsRegularFile(parts + "/out.prt"));
    ExpectNoMarker();
  }
}

TEST_F(HostileValues, InUnquotedWords) {
  // Directives paths are written without quotes; a word without blanks is
  // still only a word.
  WriteFile(folder.File("in.prt"), LegiblePart("P", 1, 1012024, 1200, {"0 0 1 1"}));
  const std::string words[] = {";touch${IFS}{M}", "$(touch${IFS}{M})", "`touch${IFS}{M}`",
                               "&&touch${IFS}{M}", "|touch${IFS}{M}", ">{M}", "'{M}'"};
  for (const std::string& pattern : words) {
    std::string word = "d=" + WithMarker(pattern, absoluteMarker);
    SCOPED_TRACE(word);
    platform::RemoveFile(folder.File("args"));
    const std::string command = CopyCommand(folder.File("in.prt"), folder.File("out.prt"), "P") + " " + word;
    EXPECT_EQ(Run(command).code, 0);
    auto runs = ReadRecordedRuns(folder.File("args"));
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_FALSE(runs[0].args.empty());
    EXPECT_EQ(runs[0].args.back(), word);
    ExpectNoMarker();
  }
}

TEST_F(HostileValues, RedirectionsInUnquotedValuesWriteNoFile) {
  // The STL command and the directives option put paths into the command
  // without quotes. A " > " inside such a path is only a word: standard output
  // goes nowhere but to the command's own "> LOG" at its end.
  WriteFile(folder.File("in.prt"), LegiblePart("P", 1, 1012024, 1200, {"0 0 1 1"}));
  const std::string victim = folder.File("victim");
  const std::string log = folder.File("log");
  struct Case {
    std::string command;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {StandInPath("zozodav") + "  -v  -StlToPlx /a > " + victim + " /b.plx > " + log,
       {"-v", "-StlToPlx", "/a", ">", victim, "/b.plx"}},
      {CopyCommand(folder.File("in.prt"), folder.File("out.prt"), "P") + " d=/x > " + victim,
       [&] {
         auto words = CopyWords(folder.File("in.prt"), folder.File("out.prt"), "P");
         words.insert(words.end(), {"d=/x", ">", victim});
         return words;
       }()},
      {CopyCommand(folder.File("in.prt"), folder.File("out.prt"), "P") + " > " + victim + " d=/x",
       [&] {
         auto words = CopyWords(folder.File("in.prt"), folder.File("out.prt"), "P");
         words.insert(words.end(), {">", victim, "d=/x"});
         return words;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    platform::RemoveFile(folder.File("args"));
    Run(c.command);
    auto runs = ReadRecordedRuns(folder.File("args"));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].args, c.args);
    EXPECT_FALSE(platform::PathExists(victim));
  }
  // The STL translator's own messages still reach the log.
  EXPECT_NE(ReadFile(log).find("zozodav:"), std::string::npos);
}

TEST_F(HostileValues, DoubleQuotesInValuesAreRefused) {
  WriteFile(folder.File("in.prt"), LegiblePart("P", 1, 1012024, 1200, {"0 0 1 1"}));
  const std::string names[] = {"a\"b", "\"", "x\"y\"z", "\"abc", "\"$(touch {M})"};
  for (const std::string& pattern : names) {
    std::string name = WithMarker(pattern, absoluteMarker);
    SCOPED_TRACE(name);
    platform::RemoveFile(folder.File("log"));
    const std::string command = CopyCommand(folder.File("in.prt"), folder.File("out.prt"), name);
    EXPECT_EQ(Run(command).code, 2);
    EXPECT_FALSE(platform::PathExists(folder.File("args"))) << "nothing ran";
    EXPECT_NE(ReadFile(folder.File("log")).find("The translator command was not run"), std::string::npos);
    ExpectNoMarker();
  }
}

TEST_F(HostileValues, BalancedQuotesInAValueStillRunNothingElse) {
  // The quotes of this name pair up with the command's own, so the runner
  // cannot tell it from a well-formed command (the option forms refuse such
  // names); the words it makes are still only words.
  WriteFile(folder.File("in.prt"), LegiblePart("P", 1, 1012024, 1200, {"0 0 1 1"}));
  std::string name = WithMarker("\" ; touch {M} ; \"", absoluteMarker);
  const std::string command = CopyCommand(folder.File("in.prt"), folder.File("out.prt"), name);
  Run(command);
  auto runs = ReadRecordedRuns(folder.File("args"));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].args.at(3), "pn=");
  EXPECT_EQ(runs[0].args.at(4), ";");
  ExpectNoMarker();
}

}  // namespace
}  // namespace koraie::test
