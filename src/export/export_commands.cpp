/*
 * Builds the command lines for the part converter and the export translators. Each builder starts
 * from TranslatorCommand, which puts the environment's translator folder and the program first. It
 * then appends options in a fixed order through CommandText's Word, Quoted and Unquoted calls,
 * which return the command so the calls chain. Builders that take a folder and a file name join
 * them first. The renamed-part and part-copy forms share one body that differs only in the phrase
 * describing the input.
 */
#include "export/export_commands.h"

#include "naming/fields.h"
#include "state/environment_state.h"

namespace koraie::exporting {

namespace {

constexpr const char kPartConverter[] = "zorero";
constexpr const char kIgesWriter[] = "igesout";
constexpr const char kDxfTranslator[] = "roduvev";
constexpr const char kVdaTranslator[] = "zarizaro";

std::string InFolder(const std::string& folder, const std::string& name) {
  return naming::JoinPath(folder, name);
}

// K3 and K4: the part converter writing `input` to `output` under a new
// part name and sheet.
runner::CommandText ConverterWithNewName(const std::string& code, const std::string& input,
                                         std::string_view inputWhat, const std::string& output,
                                         const std::string& partName, int sheet,
                                         const std::string& logFile, const std::string& errorFile) {
  // The option order is t=code, i, o, pn, sn, ml, e. The sheet is written in decimal, so sheet 3
  // gives "sn=3".
  runner::CommandText command = TranslatorCommand(kPartConverter);
  command.Word("t=" + code)
      .Quoted("i", input, inputWhat)
      .Quoted("o", output, "the output part path")
      .Quoted("pn", partName, "the part name")
      .Word("sn=" + std::to_string(sheet))
      .Quoted("ml", logFile, "the log file path")
      .Quoted("e", errorFile, "the error file path");
  return command;
}

}  // namespace

// The folder is read from the environment record on each call, so a changed folder applies to
// every later command.
runner::CommandText TranslatorCommand(const char* program) {
  return runner::CommandText(state::Environment().translatorFolder, program);
}

// Directives paths go without quotes unless they hold a blank.
void AddDirectivesOption(runner::CommandText& command, const std::string& directives) {
  // An empty directives path adds nothing, so the translator then runs with no d option.
  if (!directives.empty()) command.Unquoted("d", directives, "the directives file path");
}

const char* PartCopyCode(char sourceFormat, char outputFormat) {
  // Only an uppercase 'A' counts as ASCII; any other value, including a lowercase 'a', is treated
  // as binary. For example, 'B' in and 'A' out gives kBinaryToAscii.
  const bool asciiIn = sourceFormat == 'A';
  const bool asciiOut = outputFormat == 'A';
  if (asciiIn) return asciiOut ? kAsciiToAscii : kAsciiToBinary;
  return asciiOut ? kBinaryToAscii : kBinaryToBinary;
}

runner::CommandText PartToAsciiCommand(const std::string& sourceFolder,
                                       const std::string& sourceFileName, const std::string& output,
                                       const std::string& logFile, const std::string& errorFile) {
  runner::CommandText command = TranslatorCommand(kPartConverter);
  // The code is fixed to binary-to-ASCII; the shown caller reaches this only when the source
  // format is not 'A'.
  command.Word(std::string("t=") + kBinaryToAscii)
      .Quoted("i", InFolder(sourceFolder, sourceFileName), "the source part path")
      .Quoted("o", output, "the temporary part path")
      .Quoted("ml", logFile, "the log file path")
      .Quoted("e", errorFile, "the error file path");
  return command;
}

runner::CommandText PartToBinaryCommand(const std::string& input, const std::string& output,
                                        const std::string& logFile, const std::string& errorFile) {
  runner::CommandText command = TranslatorCommand(kPartConverter);
  // Unlike the K1 form, the input arrives as a whole path, and no part name or sheet is set.
  command.Word(std::string("t=") + kAsciiToBinary)
      .Quoted("i", input, "the input part path")
      .Quoted("o", output, "the output part path")
      .Quoted("ml", logFile, "the log file path")
      .Quoted("e", errorFile, "the error file path");
  return command;
}

runner::CommandText RenamedPartCommand(const std::string& code, const std::string& input,
                                       const std::string& output, const std::string& partName,
                                       int sheet, const std::string& logFile,
                                       const std::string& errorFile) {
  return ConverterWithNewName(code, input, "the input part path", output, partName, sheet, logFile,
                              errorFile);
}

runner::CommandText PartCopyCommand(const std::string& code, const std::string& sourceFolder,
                                    const std::string& sourceFileName, const std::string& output,
                                    const std::string& partName, int sheet,
                                    const std::string& logFile, const std::string& errorFile) {
  // The source's folder and file name are joined before the shared body, which describes the input
  // as the source part.
  return ConverterWithNewName(code, InFolder(sourceFolder, sourceFileName), "the source part path",
                              output, partName, sheet, logFile, errorFile);
}

runner::CommandText IgesWriterCommand(const std::string& input, const std::string& output,
                                      const std::string& partName, const std::string& allViews,
                                      const std::string& logFile, bool exchangeVariant,
                                      const std::string& directives) {
  runner::CommandText command = TranslatorCommand(kIgesWriter);
  command.Quoted("i", input, "the input part path")
      .Quoted("o", output, "the output file path")
      .Quoted("name", partName, "the part name")
      .Word("av=" + allViews)
      .Quoted("l", logFile, "the log file path");
  // The bare word dd follows the log option and comes before any directives.
  if (exchangeVariant) command.Word("dd");
  AddDirectivesOption(command, directives);
  return command;
}

runner::CommandText DxfWriterCommand(const std::string& input, const std::string& output,
                                     char trace, const std::string& logFile,
                                     const std::string& directives) {
  runner::CommandText command = TranslatorCommand(kDxfTranslator);
  // tm=ad is always the first word. tr= carries the single trace character, so 'Y' gives "tr=Y".
  command.Word("tm=ad")
      .Quoted("i", input, "the input part path")
      .Quoted("o", output, "the output file path")
      .Word(std::string("tr=") + trace)
      .Quoted("l", logFile, "the log file path");
  AddDirectivesOption(command, directives);
  return command;
}

runner::CommandText VdaWriterCommand(const std::string& input, const std::string& output,
                                     const std::string& directives, const std::string& logFile) {
  runner::CommandText command = TranslatorCommand(kVdaTranslator);
  command.Quoted("i", input, "the input part path").Quoted("o", output, "the output file path");
  // Unlike the other writers, this one always adds the directives option, even when the path is
  // empty. TranslatePartToVda supplies a generated file when the user set none.
  command.Unquoted("d", directives, "the directives file path");
  command.Quoted("l", logFile, "the log file path");
  return command;
}

}  // namespace koraie::exporting
