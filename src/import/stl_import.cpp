#include "import/stl_import.h"

#include "forms/message_forms.h"
#include "forms/results_dialog.h"
#include "naming/fields.h"
#include "naming/work_files.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "selection/file_selection.h"
#include "state/environment_state.h"
#include "translation/conversion.h"
#include "translation/translations.h"

namespace koraie::import {

namespace {

constexpr const char* kTranslator = "zozodav";

}  // namespace

std::optional<std::string> StlTranslatorFolder() {
  const std::optional<std::string> installation = platform::GetEnv("kora_acn");
  if (!installation) return std::nullopt;
  if (const std::optional<std::string> scanner = platform::GetEnv("kora_scan_acn")) return *scanner;
  return naming::JoinPath(*installation, "vkt");
}

std::optional<std::string> ImportStl(const std::string& stlPath) {
  const std::optional<std::string> folder = StlTranslatorFolder();
  if (!folder) {
    forms::ShowErrorDialog(
        "KORA_ACN and/or KORA_SCAN_ACN environment variables not set!\r\n\r\n"
        "Cannot find the ZOZODAV translator.\r\n");
    return std::nullopt;
  }
  const std::string translator = naming::ProgramPath(*folder, kTranslator);
  if (!platform::PathExists(translator)) {
    forms::ShowErrorDialog("Cannot find the ZOZODAV translator\r\n\r\n" + translator + "\r\n");
    return std::nullopt;
  }

  // Only an existing regular file goes to the translator: an empty path
  // would drop a word from the command, and a pipe or device never ends.
  if (!platform::IsRegularFile(stlPath)) {
    forms::ShowErrorDialog("Cannot read the STL file\r\n\r\n" + stlPath + "\r\n");
    return std::nullopt;
  }

  // The log and error files go when the results are dismissed; the PLX file
  // is the host's once it is made.
  naming::WorkFileGuard workFiles;
  const std::vector<std::string> files =
      workFiles.Name({{"tlog", ""}, {"terr", ""}, {"tempplx", ""}});
  if (files[0].empty()) {
    forms::ShowErrorDialog(naming::NoPrivateFolderText(state::Environment().workFolder));
    return std::nullopt;
  }
  const std::string& plx = files[2];

  translation::Conversion conversion;
  conversion.translatorFolder = *folder;
  conversion.sourcePath = naming::NotAnOption(stlPath);
  const std::size_t split = plx.rfind(naming::kPathSeparator);
  conversion.destinationFolder = plx.substr(0, split);
  conversion.outputFileName = plx.substr(split + 1);
  conversion.runFiles = {files[0], files[1]};
  const runner::RunOutcome outcome = translation::TranslateStlToPlx(conversion);
  forms::ShowTranslationResults(outcome, selection::ChooseResultsSavePath);
  if (outcome.code != runner::kTranslationDone) return std::nullopt;
  workFiles.Release(plx);
  return plx;
}

}  // namespace koraie::import
