/*
 * Runs the part converter for two jobs, both reading the source folder, file name and formats from
 * the translation settings and writing to the run's log and error files. One is a binary-to-ASCII
 * copy into a path the caller gives. The other is a part-file export under a new part name and
 * sheet.
 */
#include "export/part_conversion.h"

#include "export/export_commands.h"
#include "export/export_paths.h"
#include "runner/translator_runner.h"
#include "state/run_state.h"
#include "state/translation_settings.h"

namespace koraie::exporting {

int ConvertPartToAscii(const std::string& temporaryPath) {
  const state::TranslationSettings& settings = state::Settings();
  const state::TranslatorRunState& run = state::RunState();
  return runner::RunTranslator(PartToAsciiCommand(settings.sourceFolder, settings.sourceFileName,
                                                  temporaryPath, run.logFilePath,
                                                  run.errorFilePath));
}

int CopyPartFile() {
  const state::TranslationSettings& settings = state::Settings();
  const state::TranslatorRunState& run = state::RunState();
  const std::string output = DestinationPath(settings.outputFileName);
  const int code = runner::RunTranslator(PartCopyCommand(
      PartCopyCode(settings.sourceFormat, settings.outputFormat), settings.sourceFolder,
      settings.sourceFileName, output, settings.partName, settings.sheetNumber, run.logFilePath,
      run.errorFilePath));
  // Unlike the temporary conversion, the copy's output is checked on disk and reported as "VKT
  // Part".
  return ReportOutput(code, "VKT Part", output);
}

}  // namespace koraie::exporting
