// The translations that read a VKT Part: to the exchange formats and to
// another part file.
#include <functional>

#include "naming/work_files.h"
#include "runner/translator_runner.h"
#include "translation/commands.h"
#include "translation/directives.h"
#include "translation/output_report.h"
#include "translation/translations.h"

namespace koraie::translation {

// The standard lines written into a new work file by DirectivesFor when the user chose no
// directives file for a part-to-VDA run.
const char kVdaExportDirectives[] =
    "*FROM,KORA VKT\n"
    "*TO,VDA\n"
    "*PART=#\n"
    "*SHEET=1\n"
    "VDA=HEADER/1\n"
    "   ** Translated By KORA Translator **\n"
    "*CONVERT,LINE\n"
    "*CONVERT,SPLINE\n"
    "VDA=END\n";

namespace {

// The command of one translator from its input and output paths.
using CommandFor =
    std::function<runner::CommandText(const std::string& input, const std::string& output)>;

// Runs a translator on the source part, through a temporary ASCII copy when
// the source is binary, and reports its output as `word`.
runner::RunOutcome RunOnAsciiSource(const Conversion& conversion, const char* word,
                                    const CommandFor& commandFor,
                                    naming::WorkFileGuard& workFiles) {
  const runner::RunFiles& files = conversion.runFiles;
  std::string input = conversion.sourcePath;
  // Only an upper-case 'A' counts as ASCII; any other source format first gets an ASCII copy in a
  // work file.
  if (conversion.sourceFormat != 'A') {
    // The temporary copy belongs to the caller's guard, so it stays in place until the caller
    // returns, after the translator has read it.
    input = workFiles.Name("tempprt");
    runner::RunOutcome converted =
        runner::RunTranslator(PartToAsciiCommand(conversion.translatorFolder, conversion.sourcePath,
                                                 input, files.logFile, files.errorFile),
                              files, conversion.timeLimit);
    // A failed copy is returned as it is, without ReportOutput, and the translator never runs.
    if (converted.code != runner::kTranslationDone) return converted;
  }
  const std::string output = OutputPath(conversion);
  // The translator reads either the source itself or the temporary ASCII copy, and its outcome is
  // passed to ReportOutput with the output path.
  return ReportOutput(runner::RunTranslator(commandFor(input, output), files, conversion.timeLimit),
                      word, output);
}

runner::RunOutcome RunIgesWriter(const Conversion& conversion, const char* word,
                                 bool exchangeVariant) {
  // The guard is declared here so that it outlives both runs made inside RunOnAsciiSource.
  naming::WorkFileGuard workFiles;
  return RunOnAsciiSource(
      conversion, word,
      [&](const std::string& input, const std::string& output) {
        // The lambda captures by reference and is called within RunOnAsciiSource, while conversion
        // and exchangeVariant are still alive.
        return IgesWriterCommand(conversion.translatorFolder, input, output, conversion.partName,
                                 conversion.options.allViews, conversion.runFiles.logFile,
                                 exchangeVariant, conversion.directivesPath);
      },
      workFiles);
}

}  // namespace

runner::RunOutcome TranslatePartToIges(const Conversion& conversion) {
  return RunIgesWriter(conversion, "IGES", false);
}

runner::RunOutcome TranslatePartToProE(const Conversion& conversion) {
  // The only difference from IGES export is the exchange-file switch "dd" and the word used in the
  // report.
  return RunIgesWriter(conversion, "Pro/ENGINEER", true);
}

runner::RunOutcome TranslatePartToDxf(const Conversion& conversion) {
  naming::WorkFileGuard workFiles;
  return RunOnAsciiSource(
      conversion, "DXF",
      [&](const std::string& input, const std::string& output) {
        // The user's directives path is passed as it is; when it is empty the DXF command leaves
        // out the option.
        return DxfWriterCommand(conversion.translatorFolder, input, output,
                                conversion.options.dxfTrace, conversion.runFiles.logFile,
                                conversion.directivesPath);
      },
      workFiles);
}

runner::RunOutcome TranslatePartToVda(const Conversion& conversion) {
  naming::WorkFileGuard workFiles;
  // Computed before the run, so the same guard owns both the directives work file and the
  // temporary part, and removes both when the function returns.
  const std::string directives = DirectivesFor(conversion, kVdaExportDirectives, workFiles);
  return RunOnAsciiSource(
      conversion, "VDA",
      [&](const std::string& input, const std::string& output) {
        return VdaWriterCommand(conversion.translatorFolder, input, output, directives,
                                conversion.runFiles.logFile);
      },
      workFiles);
}

// A single converter run with no temporary copy, since the conversion code already covers every
// pairing of source and output forms.
runner::RunOutcome TranslatePartToPart(const Conversion& conversion) {
  const runner::RunFiles& files = conversion.runFiles;
  const std::string output = OutputPath(conversion);
  return ReportOutput(
      runner::RunTranslator(
          PartCopyCommand(conversion.translatorFolder,
                          PartCopyCode(conversion.sourceFormat, conversion.outputFormat),
                          conversion.sourcePath, output, conversion.partName, conversion.sheet,
                          files.logFile, files.errorFile),
          files, conversion.timeLimit),
      "VKT Part", output);
}

}  // namespace koraie::translation
