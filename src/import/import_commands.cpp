/*
 * Builds the command lines of the IGES, DXF and VDA-FS import translators. Each command starts
 * from exporting::TranslatorCommand with the program name, then gets its words and options in a
 * fixed order. The IGES and DXF forms add the directives through exporting::AddDirectivesOption as
 * their last option. The VDA form always passes its directives as an unquoted "d" option, placed
 * before the log file.
 */
#include "import/import_commands.h"

#include "export/export_commands.h"

namespace koraie::import {

namespace {

// Program names that are handed to exporting::TranslatorCommand.
constexpr const char kIgesReader[] = "igesin";
constexpr const char kDxfTranslator[] = "roduvev";
constexpr const char kVdaTranslator[] = "zarizaro";

}  // namespace

runner::CommandText IgesReaderCommand(const std::string& source, const std::string& output,
                                      const std::string& partName, int sheet, char standard,
                                      const std::string& logFile, const std::string& directives) {
  runner::CommandText command = exporting::TranslatorCommand(kIgesReader);
  // Each Quoted option also gets a description of its value, which the header says Problem() names
  // when the value cannot be carried. The sheet becomes decimal text, for example 3 gives
  // "sheet=3", and the standard character is added as it is, for example 'a' gives "ds=a".
  command.Word("logit=no")
      .Quoted("i", source, "the source file path")
      .Quoted("o", output, "the output part path")
      .Quoted("name", partName, "the part name")
      .Word("sheet=" + std::to_string(sheet))
      .Word(std::string("ds=") + standard)
      .Quoted("l", logFile, "the log file path");
  // This comes after the log option, so any directives are the last thing on the command.
  exporting::AddDirectivesOption(command, directives);
  return command;
}

runner::CommandText DxfReaderCommand(const std::string& source, const std::string& output,
                                     char trace, const std::string& logFile,
                                     const std::string& directives) {
  runner::CommandText command = exporting::TranslatorCommand(kDxfTranslator);
  // The mode word comes first; unlike the IGES form, there is no name or sheet option.
  command.Word("tm=da")
      .Quoted("i", source, "the source file path")
      .Quoted("o", output, "the temporary part path")
      .Word(std::string("tr=") + trace)
      .Quoted("l", logFile, "the log file path");
  exporting::AddDirectivesOption(command, directives);
  return command;
}

runner::CommandText VdaReaderCommand(const std::string& source, const std::string& output,
                                     const std::string& directives, const std::string& logFile) {
  runner::CommandText command = exporting::TranslatorCommand(kVdaTranslator);
  command.Quoted("i", source, "the source file path").Quoted("o", output, "the temporary part path");
  // The directives path is added even when empty and without quotes, and before the log option.
  command.Unquoted("d", directives, "the directives file path");
  command.Quoted("l", logFile, "the log file path");
  return command;
}

}  // namespace koraie::import
