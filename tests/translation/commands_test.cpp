// The command forms as built: values that the documented quoting cannot carry
// are refused, blanks in unquoted places are quoted, and every form runs
// through the stand-ins with the words intended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "runner/command_words.h"
#include "runner/translator_runner.h"
#include "standin_harness.h"
#include "state/environment_state.h"
#include "support/clean_process.h"
#include "support/vkt_part.h"
#include "translation/commands.h"

namespace koraie::test {
namespace {

using translation::DxfReaderCommand;
using translation::DxfWriterCommand;
using translation::IgesReaderCommand;
using translation::IgesWriterCommand;
using translation::PartCopyCommand;
using translation::PartToAsciiCommand;
using translation::PartToBinaryCommand;
using translation::RenamedPartCommand;
using translation::StlToPlxCommand;
using translation::VdaReaderCommand;
using translation::VdaWriterCommand;

// The words a command line gives the translator.
std::vector<std::string> WordsOf(const std::string& commandLine) {
  // A split that fails marks the test failed with the problem text but still returns an empty
  // vector, so the caller's comparison fails too instead of crashing.
  std::string problem;
  auto words = runner::SplitCommandWords(commandLine, problem);
  EXPECT_TRUE(words) << problem;
  std::vector<std::string> texts;
  if (words) {
    for (const auto& word : *words) texts.push_back(word.text);
  }
  return texts;
}

// The folder of the translators in every command below.
const std::string kBin = "/opt/host/bin";

class CommandForms : public CleanProcessTest {
 protected:
  // The program word: the folder, the native separator, the name and the
  // platform's suffix for programs.
  static std::string Program(const std::string& folder, const std::string& name) {
    // For "/opt/host/bin" and "roduvev" on POSIX this is "/opt/host/bin/roduvev" followed by the
    // program suffix, matching the program word the forms build.
    return folder + kNativeSeparator + name + platform::kProgramSuffix;
  }
};

// Paths after i=, o= and l= are always quoted, while the d= path is bare here because it holds no
// blank.
TEST_F(CommandForms, DirectivesPathsAreQuotedOnlyWithABlank) {
  const runner::CommandText plain = DxfWriterCommand(kBin, "/in", "/out", 'n', "/log", "/d/dirs.txt");
  EXPECT_EQ(plain.Text(),
            Program("/opt/host/bin", "roduvev") + " tm=ad i=\"/in\" o=\"/out\" tr=n l=\"/log\" d=/d/dirs.txt");
  const runner::CommandText blank = DxfWriterCommand(kBin, "/in", "/out", 'n', "/log", "/my dirs/d.txt");
  // A blank in the directives path must be quoted, or the split would give "d=/my" and
  // "dirs/d.txt" as two words.
  EXPECT_EQ(WordsOf(blank.Text()).back(), "d=/my dirs/d.txt");
  const runner::CommandText vda = VdaWriterCommand(kBin, "/in", "/out", "/a b.txt", "/log");
  // The VDA form's words come back whole, including "d=/a b.txt", so splitting undoes whatever
  // quoting the text used.
  EXPECT_EQ(WordsOf(vda.Text()),
            (std::vector<std::string>{Program("/opt/host/bin", "zarizaro"), "i=/in", "o=/out", "d=/a b.txt",
                                      "l=/log"}));
  // With the flag true the IGES form adds a "dd" word right before the d= word; only the last two
  // words are checked.
  const runner::CommandText proE = IgesWriterCommand(kBin, "/in", "/out", "P", "no", "/log", true, "/d b");
  const std::vector<std::string> words = WordsOf(proE.Text());
  ASSERT_GE(words.size(), 2u);
  EXPECT_EQ(words[words.size() - 2], "dd");
  EXPECT_EQ(words.back(), "d=/d b");
  // An accepted command reports no problem.
  EXPECT_TRUE(plain.Problem().empty());
}

TEST_F(CommandForms, TranslatorFolderWithABlankStaysOneProgramWord) {
  const runner::CommandText command = DxfWriterCommand("/opt/my host/bin", "/in", "/out", 'y', "/log", "");
  const std::string program = Program("/opt/my host/bin", "roduvev");
  // The program word is quoted as a whole: the quote, the program, the closing quote, a blank and
  // the "t" of tm=ad, program.size()+4 characters in all.
  EXPECT_EQ(command.Text().substr(0, program.size() + 4), "\"" + program + "\" t");
  // An empty directives path adds no d= word, leaving six words.
  EXPECT_EQ(WordsOf(command.Text()),
            (std::vector<std::string>{program, "tm=ad", "i=/in", "o=/out", "tr=y",
                                      "l=/log"}));
}

// Every value a form puts inside double quotes, or passes bare, is refused
// when it holds a double quote; the problem names it.
TEST_F(CommandForms, DoubleQuotesInAnyValueAreRefused) {
  // Inside a quoted value this text would close the quote early and make an extra word b="c",
  // which is why every form refuses it.
  const std::string q = "a\" b=\"c";
  struct Case {
    runner::CommandText command;
    std::string problem;
  };
  const Case cases[] = {
      {PartToAsciiCommand(kBin, "/f" + q + "/n", "/t", "/l", "/e"),
       "the source part path holds a double quote"},
      {PartToAsciiCommand(kBin, "/f", "/t" + q, "/l", "/e"),
       "the temporary part path holds a double quote"},
      {PartToBinaryCommand(kBin, "/i", "/o" + q, "/l", "/e"), "the output part path holds a double quote"},
      {RenamedPartCommand(kBin, "ata", "/i", "/o", q, 1, "/l", "/e"), "the part name holds a double quote"},
      {PartCopyCommand(kBin, "ata", "/f/n", "/o", "P", 1, "/l" + q, "/e"),
       "the log file path holds a double quote"},
      {PartCopyCommand(kBin, "ata", "/f/n", "/o", "P", 1, "/l", "/e" + q),
       "the error file path holds a double quote"},
      {IgesWriterCommand(kBin, "/i", "/o", q, "yes", "/l", false, ""), "the part name holds a double quote"},
      {IgesWriterCommand(kBin, "/i", "/o", "P", "yes", "/l", false, "/d" + q),
       "the directives file path holds a double quote"},
      {DxfWriterCommand(kBin, "/i" + q, "/o", 'n', "/l", ""), "the input part path holds a double quote"},
      {VdaWriterCommand(kBin, "/i", "/o", "/d\"x", "/l"), "the directives file path holds a double quote"},
      {IgesReaderCommand(kBin, "/s" + q, "/o", "P", 1, 'a', "/l", ""),
       "the source file path holds a double quote"},
      {DxfReaderCommand(kBin, "/s", "/t", 'n', "/l", "/d" + q),
       "the directives file path holds a double quote"},
      {VdaReaderCommand(kBin, "/s", "/t" + q, "/d", "/l"),
       "the temporary part path holds a double quote"},
      {StlToPlxCommand(kBin, "/a.stl", true, "/p" + q, "/l"), "the PLX file path holds a double quote"},
  };
  // SCOPED_TRACE puts each command's text in the failure message; a refused command still has text
  // to show.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command.Text());
    EXPECT_EQ(c.command.Problem(), c.problem);
  }
  // The translator folder is checked as well, since it is part of the program word.
  EXPECT_EQ(DxfWriterCommand("/opt/\"host", "/i", "/o", 'n', "/l", "").Problem(),
            "the translator folder holds a double quote");
}

TEST_F(CommandForms, ARefusedCommandRunsNothingAndSaysWhy) {
  process.UseStandIns();
  const TempFolder& folder = process.Folder();
  process.Env().Set("KORA_STANDIN_ARGS", folder.File("args"));
  const runner::RunOutcome outcome = runner::RunTranslator(
      RenamedPartCommand(kBin, "ata", "/i", "/o", "x\" y=\"z", 1, "/l", "/e"), {folder.File("log"), ""});
  // A refused command gives kInterpreterFailed as its code, and the log holds the refusal in place
  // of translator output.
  EXPECT_EQ(outcome.code, runner::kInterpreterFailed);
  EXPECT_FALSE(platform::PathExists(folder.File("args")));
  EXPECT_EQ(ReadFile(folder.File("log")),
            "\nThe translator command was not run: the part name holds a double quote.\n");
  // commandLine keeps the refused text with the raw part name as built.
  EXPECT_NE(outcome.commandLine.find("pn=\"x\" y=\"z\""), std::string::npos)
      << "the refused command is kept for the results window";
}

// The converter's forms for the import side (K2 and K3) run through the
// stand-in and leave parts of the form, name and sheet asked for.
TEST_F(CommandForms, ConverterFormsForTheImportSideRun) {
  process.UseStandIns();
  const TempFolder& folder = process.Folder();
  const runner::RunFiles files{folder.File("log"), ""};
  // These runs use the translator folder from the environment state rather than kBin, so the
  // commands reach programs that exist.
  const std::string bin = state::Environment().translatorFolder;
  standin::VktPart part = standin::NewPart("ORIGINAL", 1);
  part.segments = {{0, 0, 5, 5}};
  WriteFile(folder.File("in.kpr"), standin::LegiblePartText(part));

  // Both runs read the same ASCII part: the binary converter's output reads back as binary, and
  // the "ata" rename stays ASCII.
  ASSERT_EQ(runner::RunTranslator(PartToBinaryCommand(bin, folder.File("in.kpr"), folder.File("bin.kpr"),
                                                      folder.File("log2"), folder.File("err")),
                                  files)
                .code,
            0);
  ASSERT_EQ(runner::RunTranslator(RenamedPartCommand(bin, "ata", folder.File("in.kpr"),
                                                     folder.File("named.kpr"), "NEW NAME", 7,
                                                     folder.File("log2"), folder.File("err")),
                                  files)
                .code,
            0);
  standin::VktPart read;
  bool binary = false;
  std::string error;
  ASSERT_TRUE(standin::ReadPart(folder.File("bin.kpr"), read, binary, error)) << error;
  EXPECT_TRUE(binary);
  ASSERT_TRUE(standin::ReadPart(folder.File("named.kpr"), read, binary, error)) << error;
  EXPECT_FALSE(binary);
  // The rename carries the name with a blank, and sheet 7, into the part it writes.
  EXPECT_EQ(read.name, "NEW NAME");
  EXPECT_EQ(read.sheet, 7);
}

// The STL form keeps its doubled blanks and ends in the redirection of the
// converter's messages into the log.
TEST_F(CommandForms, StlFormByTheFileForm) {
  const std::string program = Program(kBin, "zozodav");
  EXPECT_EQ(StlToPlxCommand(kBin, "/a.stl", true, "/t", "/log").Text(),
            program + "  -v -ascii -StlToPlx /a.stl /t > /log");
  EXPECT_EQ(StlToPlxCommand(kBin, "/my b.stl", false, "/t", "/log").Text(),
            program + "  -v  -StlToPlx \"/my b.stl\" /t > /log");
}

TEST(PartCopyCodes, ByTheFormsOfSourceAndOutput) {
  EXPECT_STREQ(translation::PartCopyCode('A', 'A'), "ata");
  EXPECT_STREQ(translation::PartCopyCode('A', 'B'), "atb");
  EXPECT_STREQ(translation::PartCopyCode('B', 'A'), "bta");
  EXPECT_STREQ(translation::PartCopyCode('B', 'B'), "btb");
  // Any byte other than 'A', including 0 and lowercase 'a', is taken as binary.
  EXPECT_STREQ(translation::PartCopyCode(0, 0), "btb");  // only 'A' counts as ASCII
  EXPECT_STREQ(translation::PartCopyCode('a', 'A'), "bta");
}

}  // namespace
}  // namespace koraie::test
