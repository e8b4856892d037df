#include "export/export_paths.h"

#include "naming/fields.h"
#include "platform/files.h"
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
  if (code != runner::kTranslationDone) return code;
  std::string& status = state::RunState().statusText;
  if (!platform::PathExists(outputPath)) {
    status = std::string(word) + " File not generated.......\r\n\r\n";
    return runner::kTranslatorFailed;
  }
  status = std::string(word) + " File generated.......\r\nLocation = " + outputPath + "\r\n\r\n";
  return code;
}

}  // namespace koraie::exporting
