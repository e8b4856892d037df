// The command forms as built: values that the documented quoting cannot carry
// are refused, blanks in unquoted places are quoted, and every form runs
// through the stand-ins with the words intended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/export_commands.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "runner/command_words.h"
#include "runner/translator_runner.h"
#include "standin_harness.h"
#include "state/environment_state.h"
#include "state/run_state.h"
#include "support/clean_process.h"
#include "support/vkt_part.h"

namespace koraie::test {
namespace {

using exporting::DxfWriterCommand;
using exporting::IgesWriterCommand;
using exporting::PartCopyCommand;
using exporting::PartToAsciiCommand;
using exporting::PartToBinaryCommand;
using exporting::RenamedPartCommand;
using exporting::VdaWriterCommand;

// The words a command line gives the translator.
std::vector<std::string> WordsOf(const std::string& commandLine) {
  std::string problem;
  // A line that fails to split fails the test with its problem text and gives an empty word list.
  auto words = runner::SplitCommandWords(commandLine, problem);
  EXPECT_TRUE(words) << problem;
  std::vector<std::string> texts;
  if (words) {
    for (const auto& word : *words) texts.push_back(word.text);
  }
  return texts;
}

class ExportCommands : public CleanProcessTest {
 protected:
  // A fixed translator folder makes the program word predictable.
  void SetUp() override { state::Environment().translatorFolder = "/opt/host/bin"; }
  // The program word: the folder, the native separator, the name and the
  // platform's suffix for programs.
  static std::string Program(const std::string& folder, const std::string& name) {
    return folder + kNativeSeparator + name + platform::kProgramSuffix;
  }
};

TEST_F(ExportCommands, DirectivesPathsAreQuotedOnlyWithABlank) {
  const runner::CommandText plain = DxfWriterCommand("/in", "/out", 'n', "/log", "/d/dirs.txt");
  // The i, o and l values are always quoted; the directives path goes bare when it has no blank.
  EXPECT_EQ(plain.Text(),
            Program("/opt/host/bin", "roduvev") + " tm=ad i=\"/in\" o=\"/out\" tr=n l=\"/log\" d=/d/dirs.txt");
  const runner::CommandText blank = DxfWriterCommand("/in", "/out", 'n', "/log", "/my dirs/d.txt");
  // With a blank, the directives word still comes back whole after splitting.
  EXPECT_EQ(WordsOf(blank.Text()).back(), "d=/my dirs/d.txt");
  const runner::CommandText vda = VdaWriterCommand("/in", "/out", "/a b.txt", "/log");
  EXPECT_EQ(WordsOf(vda.Text()),
            (std::vector<std::string>{Program("/opt/host/bin", "zarizaro"), "i=/in", "o=/out", "d=/a b.txt",
                                      "l=/log"}));
  const runner::CommandText proE = IgesWriterCommand("/in", "/out", "P", "no", "/log", true, "/d b");
  const std::vector<std::string> words = WordsOf(proE.Text());
  ASSERT_GE(words.size(), 2u);
  // Passing true to IgesWriterCommand adds the word "dd" just before the directives word.
  EXPECT_EQ(words[words.size() - 2], "dd");
  EXPECT_EQ(words.back(), "d=/d b");
  EXPECT_TRUE(plain.Problem().empty());
}

TEST_F(ExportCommands, TranslatorFolderWithABlankStaysOneProgramWord) {
  state::Environment().translatorFolder = "/opt/my host/bin";
  const runner::CommandText command = DxfWriterCommand("/in", "/out", 'y', "/log", "");
  const std::string program = Program("/opt/my host/bin", "roduvev");
  // A folder with a blank gets the program word quoted; the check covers the program's size plus 4
  // characters: the opening quote, the closing quote, the blank, and the "t" of "tm=ad".
  EXPECT_EQ(command.Text().substr(0, program.size() + 4), "\"" + program + "\" t");
  // An empty directives path gives no "d=" word.
  EXPECT_EQ(WordsOf(command.Text()),
            (std::vector<std::string>{program, "tm=ad", "i=/in", "o=/out", "tr=y",
                                      "l=/log"}));
}

// Every value a form puts inside double quotes, or passes bare, is refused
// when it holds a double quote; the problem names it.
TEST_F(ExportCommands, DoubleQuotesInAnyValueAreRefused) {
  // Left inside quotes, this value would close them early and add its own "b=" word.
  const std::string q = "a\" b=\"c";
  struct Case {
    runner::CommandText command;
    std::string problem;
  };
  const Case cases[] = {
      {PartToAsciiCommand("/f" + q, "n", "/t", "/l", "/e"), "the source part path holds a double quote"},
      {PartToAsciiCommand("/f", "n" + q, "/t", "/l", "/e"), "the source part path holds a double quote"},
      {PartToBinaryCommand("/i", "/o" + q, "/l", "/e"), "the output part path holds a double quote"},
      {RenamedPartCommand("ata", "/i", "/o", q, 1, "/l", "/e"), "the part name holds a double quote"},
      {PartCopyCommand("ata", "/f", "n", "/o", "P", 1, "/l" + q, "/e"),
       "the log file path holds a double quote"},
      {PartCopyCommand("ata", "/f", "n", "/o", "P", 1, "/l", "/e" + q),
       "the error file path holds a double quote"},
      {IgesWriterCommand("/i", "/o", q, "yes", "/l", false, ""), "the part name holds a double quote"},
      {IgesWriterCommand("/i", "/o", "P", "yes", "/l", false, "/d" + q),
       "the directives file path holds a double quote"},
      {DxfWriterCommand("/i" + q, "/o", 'n', "/l", ""), "the input part path holds a double quote"},
      {VdaWriterCommand("/i", "/o", "/d\"x", "/l"), "the directives file path holds a double quote"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command.Text());
    EXPECT_EQ(c.command.Problem(), c.problem);
  }
  // The translator folder is checked for double quotes as well.
  state::Environment().translatorFolder = "/opt/\"host";
  EXPECT_EQ(DxfWriterCommand("/i", "/o", 'n', "/l", "").Problem(),
            "the translator folder holds a double quote");
}

TEST_F(ExportCommands, ARefusedCommandRunsNothingAndSaysWhy) {
  process.UseStandIns();
  const TempFolder& folder = process.Folder();
  process.Env().Set("KORA_STANDIN_ARGS", folder.File("args"));
  state::RunState().logFilePath = folder.File("log");
  EXPECT_EQ(runner::RunTranslator(RenamedPartCommand("ata", "/i", "/o", "x\" y=\"z", 1, "/l", "/e")),
            runner::kInterpreterFailed);
  EXPECT_FALSE(platform::PathExists(folder.File("args")));
  EXPECT_EQ(ReadFile(folder.File("log")),
            "\nThe translator command was not run: the part name holds a double quote.\n");
  // The refused command line is still stored in the run state.
  EXPECT_NE(state::RunState().commandLine.find("pn=\"x\" y=\"z\""), std::string::npos)
      << "the refused command is kept for the results window";
}

// The converter's forms for the import side (K2 and K3) run through the
// stand-in and leave parts of the form, name and sheet asked for.
TEST_F(ExportCommands, ConverterFormsForTheImportSideRun) {
  process.UseStandIns();
  const TempFolder& folder = process.Folder();
  state::RunState().logFilePath = folder.File("log");
  // A one-segment part is written in its legible text form as the input for both runs.
  standin::VktPart part = standin::NewPart("ORIGINAL", 1);
  part.segments = {{0, 0, 5, 5}};
  WriteFile(folder.File("in.kpr"), standin::LegiblePartText(part));

  ASSERT_EQ(runner::RunTranslator(PartToBinaryCommand(folder.File("in.kpr"), folder.File("bin.kpr"),
                                                      folder.File("log2"), folder.File("err"))),
            0);
  // The "ata" code gives an ASCII output, which the reads below confirm, along with the name and
  // sheet passed in.
  ASSERT_EQ(runner::RunTranslator(RenamedPartCommand("ata", folder.File("in.kpr"),
                                                     folder.File("named.kpr"), "NEW NAME", 7,
                                                     folder.File("log2"), folder.File("err"))),
            0);
  standin::VktPart read;
  bool binary = false;
  std::string error;
  ASSERT_TRUE(standin::ReadPart(folder.File("bin.kpr"), read, binary, error)) << error;
  EXPECT_TRUE(binary);
  ASSERT_TRUE(standin::ReadPart(folder.File("named.kpr"), read, binary, error)) << error;
  EXPECT_FALSE(binary);
  EXPECT_EQ(read.name, "NEW NAME");
  EXPECT_EQ(read.sheet, 7);
}

TEST(PartCopyCodes, ByTheFormsOfSourceAndOutput) {
  // The first letter follows the source form and the last follows the output form: 'A' gives "a",
  // and any other character, a lowercase 'a' included, gives "b".
  EXPECT_STREQ(exporting::PartCopyCode('A', 'A'), "ata");
  EXPECT_STREQ(exporting::PartCopyCode('A', 'B'), "atb");
  EXPECT_STREQ(exporting::PartCopyCode('B', 'A'), "bta");
  EXPECT_STREQ(exporting::PartCopyCode('B', 'B'), "btb");
  EXPECT_STREQ(exporting::PartCopyCode(0, 0), "btb");  // only 'A' counts as ASCII
  EXPECT_STREQ(exporting::PartCopyCode('a', 'A'), "bta");
}

}  // namespace
}  // namespace koraie::test
