/*
 * Builds the command line of each translator program from its folder, its program name and its
 * options, in the fixed order each program expects. Private helpers hold the shared shapes: the
 * part converter's plain form conversion, its renaming form, the DXF translator's two modes and
 * the VDA-FS form. The public functions only choose the program, the conversion code or mode, and
 * the label that names each path in the command's Problem() text. Every function returns the
 * CommandText without running it.
 */
#include "translation/commands.h"

#include <string_view>

namespace koraie::translation {

namespace {

// Program names inside the translator folder, each passed with the folder to CommandText.
constexpr const char kPartConverter[] = "zorero";
constexpr const char kIgesWriter[] = "igesout";
constexpr const char kIgesReader[] = "igesin";
constexpr const char kDxfTranslator[] = "roduvev";
constexpr const char kVdaTranslator[] = "zarizaro";
constexpr const char kStlConverter[] = "zozodav";

// Directives paths go without quotes unless they hold a blank.
void AddDirectivesOption(runner::CommandText& command, const std::string& directives) {
  if (!directives.empty()) command.Unquoted("d", directives, "the directives file path");
}

// K1 and K2: the part converter changing only the form of a part.
runner::CommandText ConverterCommand(const std::string& folder, const char* code,
                                     const std::string& input, std::string_view inputWhat,
                                     const std::string& output, std::string_view outputWhat,
                                     const std::string& logFile, const std::string& errorFile) {
  // Both K1 and K2 share this form; only the code and the labels of the input and output differ.
  runner::CommandText command(folder, kPartConverter);
  // The code goes in as a bare word, so kBinaryToAscii gives "t=bta".
  command.Word(std::string("t=") + code)
      .Quoted("i", input, inputWhat)
      .Quoted("o", output, outputWhat)
      .Quoted("ml", logFile, "the log file path")
      .Quoted("e", errorFile, "the error file path");
  return command;
}

// K3 and K4: the part converter writing `input` to `output` under a new
// part name and sheet.
runner::CommandText ConverterWithNewName(const std::string& folder, const std::string& code,
                                         const std::string& input, std::string_view inputWhat,
                                         const std::string& output, const std::string& partName,
                                         int sheet, const std::string& logFile,
                                         const std::string& errorFile) {
  runner::CommandText command(folder, kPartConverter);
  // A sheet of 1 gives the word "sn=1"; the number needs no quoting.
  command.Word("t=" + code)
      .Quoted("i", input, inputWhat)
      .Quoted("o", output, "the output part path")
      .Quoted("pn", partName, "the part name")
      .Word("sn=" + std::to_string(sheet))
      .Quoted("ml", logFile, "the log file path")
      .Quoted("e", errorFile, "the error file path");
  return command;
}

// The DXF translator in mode `mode` ("ad" part to DXF, "da" DXF to part).
runner::CommandText DxfCommand(const std::string& folder, const char* mode,
                               const std::string& input, std::string_view inputWhat,
                               const std::string& output, std::string_view outputWhat, char trace,
                               const std::string& logFile, const std::string& directives) {
  runner::CommandText command(folder, kDxfTranslator);
  // The mode is a bare word, so a part-to-DXF run starts with "tm=ad".
  command.Word(std::string("tm=") + mode)
      .Quoted("i", input, inputWhat)
      .Quoted("o", output, outputWhat)
      .Word(std::string("tr=") + trace)
      .Quoted("l", logFile, "the log file path");
  // Any directives path follows the log, so it is always the last option.
  AddDirectivesOption(command, directives);
  return command;
}

runner::CommandText VdaCommand(const std::string& folder, const std::string& input,
                               std::string_view inputWhat, const std::string& output,
                               std::string_view outputWhat, const std::string& directives,
                               const std::string& logFile) {
  // Input and output are quoted here, but the directives path stays unquoted.
  runner::CommandText command(folder, kVdaTranslator);
  command.Quoted("i", input, inputWhat).Quoted("o", output, outputWhat);
  // Unlike the other translators, the VDA-FS form always carries "d", even when the path is empty,
  // since its runs are driven by a directives file.
  command.Unquoted("d", directives, "the directives file path");
  command.Quoted("l", logFile, "the log file path");
  return command;
}

}  // namespace

const char* PartCopyCode(char sourceFormat, char outputFormat) {
  // Only an upper-case 'A' counts as ASCII; 'a' or any other character means binary.
  const bool asciiIn = sourceFormat == 'A';
  const bool asciiOut = outputFormat == 'A';
  // For example, an ASCII source copied to a binary output ('A', 'b') gives kAsciiToBinary, "atb".
  if (asciiIn) return asciiOut ? kAsciiToAscii : kAsciiToBinary;
  return asciiOut ? kBinaryToAscii : kBinaryToBinary;
}

runner::CommandText PartToAsciiCommand(const std::string& folder, const std::string& source,
                                       const std::string& output, const std::string& logFile,
                                       const std::string& errorFile) {
  // The output is labelled as the temporary part because K1 makes the ASCII copy that other
  // translators then read.
  return ConverterCommand(folder, kBinaryToAscii, source, "the source part path", output,
                          "the temporary part path", logFile, errorFile);
}

runner::CommandText PartToBinaryCommand(const std::string& folder, const std::string& input,
                                        const std::string& output, const std::string& logFile,
                                        const std::string& errorFile) {
  // K2 turns an ASCII part into the binary output, so its code is always kAsciiToBinary.
  return ConverterCommand(folder, kAsciiToBinary, input, "the input part path", output,
                          "the output part path", logFile, errorFile);
}

runner::CommandText RenamedPartCommand(const std::string& folder, const std::string& code,
                                       const std::string& input, const std::string& output,
                                       const std::string& partName, int sheet,
                                       const std::string& logFile, const std::string& errorFile) {
  // K3 and K4 build the same command; they differ only in the label of the input path, so a
  // problem names either the temporary part or the user's source.
  return ConverterWithNewName(folder, code, input, "the input part path", output, partName, sheet,
                              logFile, errorFile);
}

runner::CommandText PartCopyCommand(const std::string& folder, const std::string& code,
                                    const std::string& source, const std::string& output,
                                    const std::string& partName, int sheet,
                                    const std::string& logFile, const std::string& errorFile) {
  return ConverterWithNewName(folder, code, source, "the source part path", output, partName, sheet,
                              logFile, errorFile);
}

runner::CommandText IgesWriterCommand(const std::string& folder, const std::string& input,
                                      const std::string& output, const std::string& partName,
                                      const std::string& allViews, const std::string& logFile,
                                      bool exchangeVariant, const std::string& directives) {
  // The IGES writer takes the part name as "name" rather than the converter's "pn".
  runner::CommandText command(folder, kIgesWriter);
  command.Quoted("i", input, "the input part path")
      .Quoted("o", output, "the output file path")
      .Quoted("name", partName, "the part name")
      .Word("av=" + allViews)
      .Quoted("l", logFile, "the log file path");
  // The "dd" switch sits after the log and before any directives path.
  if (exchangeVariant) command.Word("dd");
  AddDirectivesOption(command, directives);
  return command;
}

runner::CommandText IgesReaderCommand(const std::string& folder, const std::string& source,
                                      const std::string& output, const std::string& partName,
                                      int sheet, char standard, const std::string& logFile,
                                      const std::string& directives) {
  runner::CommandText command(folder, kIgesReader);
  // "logit=no" always comes first, ahead of the paths.
  command.Word("logit=no")
      .Quoted("i", source, "the source file path")
      .Quoted("o", output, "the output part path")
      .Quoted("name", partName, "the part name")
      .Word("sheet=" + std::to_string(sheet))
      .Word(std::string("ds=") + standard)
      .Quoted("l", logFile, "the log file path");
  AddDirectivesOption(command, directives);
  return command;
}

runner::CommandText DxfWriterCommand(const std::string& folder, const std::string& input,
                                     const std::string& output, char trace,
                                     const std::string& logFile, const std::string& directives) {
  // Export mode: the part is the input and the exchange file the output.
  return DxfCommand(folder, "ad", input, "the input part path", output, "the output file path",
                    trace, logFile, directives);
}

runner::CommandText DxfReaderCommand(const std::string& folder, const std::string& source,
                                     const std::string& output, char trace,
                                     const std::string& logFile, const std::string& directives) {
  // Import mode writes a temporary part, which a second converter step later turns into the final
  // part.
  return DxfCommand(folder, "da", source, "the source file path", output, "the temporary part path",
                    trace, logFile, directives);
}

runner::CommandText VdaWriterCommand(const std::string& folder, const std::string& input,
                                     const std::string& output, const std::string& directives,
                                     const std::string& logFile) {
  // The directives path is passed on as given, and VdaCommand always includes it.
  return VdaCommand(folder, input, "the input part path", output, "the output file path",
                    directives, logFile);
}

runner::CommandText VdaReaderCommand(const std::string& folder, const std::string& source,
                                     const std::string& output, const std::string& directives,
                                     const std::string& logFile) {
  // As with DXF import, the output here is a temporary part.
  return VdaCommand(folder, source, "the source file path", output, "the temporary part path",
                    directives, logFile);
}

// The documented form has two blanks before "-v", and two before
// "-StlToPlx" for a binary file.
runner::CommandText StlToPlxCommand(const std::string& folder, const std::string& stl, bool ascii,
                                    const std::string& output, const std::string& logFile) {
  // Unlike the other forms, every path here is bare, and the log is reached by redirecting
  // standard output rather than by an option.
  runner::CommandText command(folder, kStlConverter);
  // The leading blank inside " -v" is what gives it a second blank before it.
  command.Word(" -v")
      .Word(ascii ? "-ascii" : "")
      .Word("-StlToPlx")
      .Bare(stl, "the STL file path")
      .Bare(output, "the PLX file path")
      .Word(">")
      .Bare(logFile, "the log file path");
  return command;
}

}  // namespace koraie::translation
