/*
 * Derives the source and destination paths from the shared translation settings, and turns a
 * translator's result into the status line for the results window.
 */
#include "export/export_paths.h"

#include "naming/fields.h"
#include "platform/files.h"
#include "runner/status_lines.h"
#include "runner/translator_runner.h"
#include "state/run_state.h"
#include "state/translation_settings.h"

namespace koraie::exporting {

std::string SourcePath() {
  const state::TranslationSettings& settings = state::Settings();
  return naming::JoinPath(settings.sourceFolder, settings.sourceFileName);
}

std::string DestinationPath(const std::string& fileName) {
  const state::TranslationSettings& settings = state::Settings();
  const std::string& folder =
      settings.destinationFolder.empty() ? settings.sourceFolder : settings.destinationFolder;
  return naming::JoinPath(folder, fileName);
}

int ReportOutput(int code, std::string_view word, const std::string& outputPath) {
  // Failure codes pass through untouched. Only a successful run is checked against the file
  // system, so a translator that reports success but writes no output becomes kTranslatorFailed.
  if (code != runner::kTranslationDone) return code;
  std::string& status = state::RunState().statusText;
  if (!platform::PathExists(outputPath)) {
    status = runner::NotGeneratedStatus(word);
    return runner::kTranslatorFailed;
  }
  status = runner::GeneratedStatus(word, outputPath);
  return code;
}

}  // namespace koraie::exporting
