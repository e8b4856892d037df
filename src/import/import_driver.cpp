#include "import/import_driver.h"

#include <vector>

#include "forms/import_browser_dialog.h"
#include "import/browser_model.h"
#include "import/file_recognition.h"
#include "naming/fields.h"
#include "naming/work_files.h"
#include "platform/files.h"
#include "state/environment_state.h"
#include "state/import_state.h"
#include "state/run_state.h"
#include "state/translation_settings.h"
#include "ui/dialogs.h"

namespace koraie::import {

namespace {

std::string WithNativeSeparators(std::string path) {
  naming::ToBackslashes(path);
  return path;
}

std::vector<ui::ListRow> RowsOf(const ImportBrowserModel& model) {
  std::vector<ui::ListRow> rows;
  rows.reserve(model.Order().size());
  for (std::size_t record : model.Order()) {
    rows.push_back(ui::ListRow{model.Cells(record), static_cast<std::int64_t>(record), false});
  }
  return rows;
}

// Until the option forms of the other kinds exist, opening one of them says
// so and leaves the browser open.
void TellKindNotYetImported() {
  ui::ShowMessage("Files of this kind cannot be imported yet.\n", "IMPORT PART", ui::Icon::Info);
}

}  // namespace

std::string RefusalText() {
  return std::string("The selected file is not a valid VKT Part File,\n") +
         "IGES File, DXF File, VDA File, or SAT File.\n";
}

bool ImportSelectedFile(const std::string& fileName) {
  state::TranslationSettings& settings = state::Settings();
  settings.sourceFileName = fileName;
  const int kind = ClassifyImportFile(naming::JoinPath(settings.sourceFolder, fileName));

  // The attempt's log and error files; none when the work folder offers no
  // safe place for them.
  state::TranslatorRunState& run = state::RunState();
  const std::vector<std::string> files = naming::FreshWorkFiles({{"tlog", ""}, {"terr", ""}});
  run.logFilePath = files[0];
  run.errorFilePath = files[1];

  bool endBrowser = false;
  if (kind == kNotImportable) {
    ui::ShowMessage(RefusalText(), kRefusalCaption, ui::Icon::Stop, ui::Buttons::Ok);
  } else if (kind == kSat && state::Import().satOnly) {
    settings.translationType = state::kImportSat;
    endBrowser = true;
  } else {
    TellKindNotYetImported();
  }

  for (const std::string* path : {&run.errorFilePath, &run.logFilePath}) {
    if (!path->empty()) platform::RemoveFile(*path);
  }
  return endBrowser;
}

BrowseOutcome RunImportBrowser(ImportCall call, const std::string& hostFolder, int satSwitch,
                               const FolderChooser& chooseFolder) {
  state::ImportState& import = state::Import();
  import.satListed = call == ImportCall::SatFile || (call == ImportCall::PartWithSat && satSwitch != 0);
  import.satOnly = call == ImportCall::SatFile;

  state::TranslationSettings& settings = state::Settings();
  const std::string folder = WithNativeSeparators(hostFolder);
  settings.sourceFolder = import.lastImportFolder.empty() ? folder : import.lastImportFolder;
  if (call != ImportCall::SatFile) settings.destinationFolder = folder;

  ImportBrowserModel model;
  forms::ImportBrowserActions actions;
  actions.scan = [&model](const std::string& scanned) {
    model.Scan(scanned);
    return RowsOf(model);
  };
  actions.sort = [&model](int column) {
    model.SortByColumn(column);
    return RowsOf(model);
  };
  actions.chooseFolder = chooseFolder;
  actions.openFile = ImportSelectedFile;

  forms::ImportPartDialog browser(std::move(actions));
  if (browser.DoModal() != ui::kResultOk) return BrowseOutcome::Cancelled;
  if (settings.translationType == state::kImportSat &&
      (call == ImportCall::SatFile || call == ImportCall::PartWithSat)) {
    return BrowseOutcome::SatChosen;
  }
  return BrowseOutcome::Imported;
}

}  // namespace koraie::import
