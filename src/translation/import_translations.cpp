// The translations that make a VKT Part from an exchange file, and the STL
// conversion.
#include "naming/work_files.h"
#include "platform/files.h"
#include "runner/status_lines.h"
#include "runner/translator_runner.h"
#include "translation/commands.h"
#include "translation/directives.h"
#include "translation/output_report.h"
#include "translation/translations.h"

namespace koraie::translation {

const char kVdaImportDirectives[] =
    "*FROM,VDA\n"
    "*TO,KORA VKT\n"
    "*PART=#\n"
    "*SHEET=1\n"
    "*DRAFT=DIN\n"
    "*UNITS=MM\n"
    "*DEFINE,RENAMING\n"
    "*DEFINE,LINE\n";

namespace {

constexpr const char kPartWord[] = "VKT Part";
constexpr const char kPlxWord[] = "TOVE PLX";

// The part converter's second step of a two-step import, from the
// temporary part the first step made.
enum class SecondStep {
  ToBinary,       // the reader's ASCII part becomes the binary output
  WithNameSheet,  // the part gets the chosen name and sheet, in the output's form
};

// Runs `step` on the temporary part `input`, with a message log of its own
// and the step's note appended to the conversion's log first.
runner::RunOutcome RunSecondStep(const Conversion& conversion, SecondStep step,
                                 const std::string& input) {
  naming::WorkFileGuard workFiles;
  const std::string messageLog = workFiles.Name("tlog2");
  const std::string output = OutputPath(conversion);
  const runner::RunFiles& files = conversion.runFiles;
  const std::string& folder = conversion.translatorFolder;
  if (step == SecondStep::ToBinary) {
    const runner::CommandText command =
        PartToBinaryCommand(folder, input, output, messageLog, files.errorFile);
    runner::AppendToLog(files.logFile, kBinaryNote);
    return ReportOutput(runner::RunTranslator(command, files, conversion.timeLimit), kPartWord,
                        output);
  }
  const char* code = conversion.outputFormat == 'A' ? kAsciiToAscii : kAsciiToBinary;
  const runner::CommandText command =
      RenamedPartCommand(folder, code, input, output, conversion.partName, conversion.sheet,
                         messageLog, files.errorFile);
  runner::AppendToLog(files.logFile, kNameSheetNote);
  return ReportOutput(runner::RunTranslator(command, files, conversion.timeLimit), kPartWord,
                      output);
}

// After the first run of a two-step import: a failed run ends the chain, a
// run that left no temporary part (the reserved file still empty) ends it
// with 3, otherwise the second step makes the final part from it.
runner::RunOutcome ContinueFromTemporary(const Conversion& conversion, runner::RunOutcome first,
                                         const std::string& temporary, SecondStep step) {
  if (first.code != runner::kTranslationDone) return first;
  if (!naming::WorkFileWritten(temporary)) {
    first.statusText = runner::NotGeneratedStatus(kPartWord);
    first.code = runner::kTranslatorFailed;
    return first;
  }
  return RunSecondStep(conversion, step, temporary);
}

}  // namespace

runner::RunOutcome TranslateIgesToPart(const Conversion& conversion) {
  // The reader writes ASCII parts only: a binary part goes through a
  // temporary one.
  const bool ascii = conversion.outputFormat == 'A';
  naming::WorkFileGuard workFiles;
  const std::string destination = OutputPath(conversion);
  const std::string output = ascii ? destination : workFiles.Name("tempprt");
  const runner::RunOutcome first = runner::RunTranslator(
      IgesReaderCommand(conversion.translatorFolder, conversion.sourcePath, output,
                        conversion.partName, conversion.sheet,
                        conversion.options.igesDraftingStandard, conversion.runFiles.logFile,
                        conversion.directivesPath),
      conversion.runFiles, conversion.timeLimit);
  if (ascii) return ReportOutput(first, kPartWord, destination);
  return ContinueFromTemporary(conversion, first, output, SecondStep::ToBinary);
}

runner::RunOutcome TranslateDxfToPart(const Conversion& conversion) {
  naming::WorkFileGuard workFiles;
  const std::string temporary = workFiles.Name("tempprt");
  const runner::RunOutcome first = runner::RunTranslator(
      DxfReaderCommand(conversion.translatorFolder, conversion.sourcePath, temporary,
                       conversion.options.dxfTrace, conversion.runFiles.logFile,
                       conversion.directivesPath),
      conversion.runFiles, conversion.timeLimit);
  return ContinueFromTemporary(conversion, first, temporary, SecondStep::WithNameSheet);
}

runner::RunOutcome TranslateVdaToPart(const Conversion& conversion) {
  naming::WorkFileGuard workFiles;
  const std::string directives = DirectivesFor(conversion, kVdaImportDirectives, workFiles);
  const std::string temporary = workFiles.Name("tempprt");
  const runner::RunOutcome first =
      runner::RunTranslator(VdaReaderCommand(conversion.translatorFolder, conversion.sourcePath,
                                             temporary, directives, conversion.runFiles.logFile),
                            conversion.runFiles, conversion.timeLimit);
  return ContinueFromTemporary(conversion, first, temporary, SecondStep::WithNameSheet);
}

bool IsAsciiStl(const std::string& path) {
  std::string head;
  if (platform::ReadFileHead(path, kStlFirstLineLimit, head) != 0) return false;
  // The first line as a C string: it ends at a NUL as well.
  const std::size_t end = head.find_first_of(std::string("\n\0", 2));
  return end != std::string::npos && head[end] == '\n';
}

// The PLX file decides: when the converter wrote it the status says so,
// whatever the converter returned; when it is missing or still the empty
// file reserved for it the conversion failed. A run ended by its time limit
// failed whatever it wrote.
runner::RunOutcome TranslateStlToPlx(const Conversion& conversion) {
  const std::string output = OutputPath(conversion);
  runner::RunOutcome outcome = runner::RunTranslator(
      StlToPlxCommand(conversion.translatorFolder, conversion.sourcePath,
                      IsAsciiStl(conversion.sourcePath), output, conversion.runFiles.logFile),
      conversion.runFiles, conversion.timeLimit);
  if (outcome.timedOut) return outcome;  // what it wrote is not a finished file
  if (naming::WorkFileWritten(output)) {
    outcome.statusText = runner::GeneratedStatus(kPlxWord, output);
  } else {
    outcome.statusText = runner::NotGeneratedStatus(kPlxWord);
    outcome.code = runner::kTranslatorFailed;
  }
  return outcome;
}

}  // namespace koraie::translation
