#include "import/import_driver.h"

#include <utility>
#include <vector>

#include "export/destination_checks.h"
#include "export/export_driver.h"
#include "export/export_paths.h"
#include "export/part_conversion.h"
#include "forms/import_browser_dialog.h"
#include "forms/import_forms.h"
#include "forms/results_dialog.h"
#include "import/browser_model.h"
#include "import/file_recognition.h"
#include "import/iges_part_name.h"
#include "import/import_translations.h"
#include "naming/fields.h"
#include "naming/part_file_name.h"
#include "naming/work_files.h"
#include "partfile/part_info.h"
#include "platform/files.h"
#include "runner/translator_runner.h"
#include "selection/file_selection.h"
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

void ShowError(const std::string& text) {
  ui::ShowMessage(text, kRefusalCaption, ui::Icon::Stop, ui::Buttons::Ok);
}

// What differs between the kinds that become a VKT Part.
struct KindRow {
  int kind;
  int translationType;
  forms::ImportFormKind form;
  const char* word;  // of the description " IGES File Name:\n   %s\n"
  bool takesDirectives;
  int (*translate)();
};

const KindRow kKinds[] = {
    {kIges, state::kImportIges, forms::ImportFormKind::Iges, "IGES", true, TranslateIgesToPart},
    {kDxf, state::kImportDxf, forms::ImportFormKind::Dxf, "DXF", true, TranslateDxfToPart},
    {kVdaFs, state::kImportVda, forms::ImportFormKind::Vda, "VDA", true, TranslateVdaToPart},
    {kVktPart, state::kPartToPart, forms::ImportFormKind::PartCopy, nullptr, false,
     exporting::CopyPartFile},
};

const KindRow* RowOf(int kind) {
  for (const KindRow& row : kKinds) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

std::string FileNameDescription(const char* word, const std::string& fileName) {
  return std::string(" ") + word + " File Name:\n   " + fileName + "\n";
}

forms::OptionFormServices Services() {
  forms::OptionFormServices services;
  services.checkNewPartDestination = exporting::CheckNewPartDestination;
  services.chooseDirectivesPath = [] { return selection::ChooseDirectivesPath(); };
  return services;
}

// A folder or name that the translator command would carry in double
// quotes and that holds one: refused before any form, with the reason.
bool RefusesQuotedPaths() {
  const state::TranslationSettings& settings = state::Settings();
  const std::pair<const std::string*, const char*> values[] = {
      {&settings.sourceFileName, "name of the selected file"},
      {&settings.sourceFolder, "folder of the selected file"},
      {&settings.destinationFolder, "VKT Part folder"},
  };
  for (const auto& [value, what] : values) {
    if (value->find('"') == std::string::npos) continue;
    ShowError(forms::DoubleQuoteRefusalText(what));
    return true;
  }
  return false;
}

// The option form of a kind that becomes a VKT Part, then its translation
// and the results; true when the part was made.
bool ImportAsPart(const KindRow& row) {
  state::TranslationSettings& settings = state::Settings();
  if (RefusesQuotedPaths()) return false;
  settings.translationType = row.translationType;

  forms::ImportOptionsDialog form(row.form, Services());
  form.sheetNumber = 1;
  if (row.kind == kIges) {
    ReadIgesPartName();
    form.partName = settings.partName;
  }
  if (row.word) {
    form.sourceDescription = FileNameDescription(row.word, settings.sourceFileName);
  } else {
    partfile::PartInfo info;
    form.sourceDescription = exporting::kNoSourceDescription;
    form.sheetNumber = 0;
    if (partfile::GetPartInfo(exporting::SourcePath(), info) == 0) {
      form.sourceDescription =
          " File Name: \n   " + settings.sourceFileName + "\n" + exporting::SourceDescription(info);
      form.sheetNumber = exporting::SheetNumberOf(info.sheet);
      if (!info.format.empty()) {
        settings.sourceFormat = info.format[0];
        settings.outputFormat = info.format[0];
      }
    }
  }
  if (form.DoModal() != ui::kResultOk) return false;

  settings.partName = form.partName;
  settings.sheetNumber = form.sheetNumber;
  if (row.takesDirectives) settings.directivesPath = form.directivesPath;
  settings.outputFileName = form.fileName;
  const int code = row.translate();
  forms::ShowTranslationResults(code, [] { return selection::ChooseResultsSavePath(); });
  return code == runner::kTranslationDone;
}

// The SAT form: the name, sheet and choices the host gets with the file.
bool ChooseSatOptions() {
  state::TranslationSettings& settings = state::Settings();
  settings.translationType = state::kImportSat;
  settings.partName = kSatPartName;
  forms::ImportSatDialog form(Services());
  form.sourceDescription = FileNameDescription("SAT", settings.sourceFileName);
  form.partName = settings.partName;
  form.sheetNumber = 1;
  if (form.DoModal() != ui::kResultOk) return false;
  settings.partName = form.partName.empty() ? kSatPartName : form.partName;
  settings.sheetNumber = form.sheetNumber;
  settings.outputFileName = naming::MakePartFileName(settings.partName, settings.sheetNumber);
  return true;
}

// Names the attempt's log and error files, and deletes them when the
// attempt ends, whichever way.
class AttemptFiles {
 public:
  AttemptFiles() {
    const std::vector<std::string> paths = naming::FreshWorkFiles({{"tlog", ""}, {"terr", ""}});
    state::TranslatorRunState& run = state::RunState();
    run.logFilePath = paths[0];
    run.errorFilePath = paths[1];
  }
  ~AttemptFiles() {
    const state::TranslatorRunState& run = state::RunState();
    for (const std::string* path : {&run.errorFilePath, &run.logFilePath}) {
      if (!path->empty()) platform::RemoveFile(*path);
    }
  }
  AttemptFiles(const AttemptFiles&) = delete;
  AttemptFiles& operator=(const AttemptFiles&) = delete;
};

}  // namespace

std::string RefusalText() {
  return std::string("The selected file is not a valid VKT Part File,\n") +
         "IGES File, DXF File, VDA File, or SAT File.\n";
}

bool ImportSelectedFile(const std::string& fileName, ImportCall call) {
  state::TranslationSettings& settings = state::Settings();
  settings.sourceFileName = fileName;
  const int kind = ClassifyImportFile(naming::JoinPath(settings.sourceFolder, fileName));
  const AttemptFiles attempt;

  if (kind == kNotImportable) {
    ShowError(RefusalText());
    return false;
  }
  if (kind == kSat) {
    if (state::Import().satOnly) {
      settings.translationType = state::kImportSat;
      return true;
    }
    // ImportPart writes no part for a SAT file: it has nothing to hand back.
    if (call == ImportCall::Part) {
      ShowError(kSatRefusalText);
      return false;
    }
    return ChooseSatOptions();
  }
  const KindRow* row = RowOf(kind);
  return row && ImportAsPart(*row);
}

std::string MadePartPath() {
  return exporting::DestinationPath(state::Settings().outputFileName);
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
  actions.openFile = [call](const std::string& name) { return ImportSelectedFile(name, call); };

  forms::ImportPartDialog browser(std::move(actions));
  if (browser.DoModal() != ui::kResultOk) return BrowseOutcome::Cancelled;
  if (settings.translationType == state::kImportSat &&
      (call == ImportCall::SatFile || call == ImportCall::PartWithSat)) {
    return BrowseOutcome::SatChosen;
  }
  return BrowseOutcome::Imported;
}

}  // namespace koraie::import
