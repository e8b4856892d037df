#include "import/import_driver.h"

#include <utility>
#include <vector>

#include "forms/import_browser_dialog.h"
#include "forms/import_forms.h"
#include "forms/results_dialog.h"
#include "forms/source_description.h"
#include "import/browser_model.h"
#include "import/file_recognition.h"
#include "import/iges_part_name.h"
#include "naming/fields.h"
#include "naming/part_file_name.h"
#include "naming/work_files.h"
#include "partfile/part_info.h"
#include "selection/file_selection.h"
#include "state/environment_state.h"
#include "state/import_state.h"
#include "state/remembered.h"
#include "state/translation_settings.h"
#include "translation/conversion.h"
#include "translation/destination_checks.h"
#include "translation/translations.h"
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

// One kind of file that becomes a VKT Part: the kind the browser tells, the
// form that asks for the part, and the translation that makes it.
struct ImportFormat {
  ImportKind kind;
  naming::TranslationType type;  // picks the extension of formed names
  forms::ImportFormKind form;
  const char* word;             // of the description " IGES File Name:\n   %s\n"; null: a part file
  runner::RunOutcome (*translate)(const translation::Conversion&);
};

const ImportFormat kFormats[] = {
    {ImportKind::Iges, naming::TranslationType::ImportIges, forms::ImportFormKind::Iges, "IGES",
     translation::TranslateIgesToPart},
    {ImportKind::Dxf, naming::TranslationType::ImportDxf, forms::ImportFormKind::Dxf, "DXF", translation::TranslateDxfToPart},
    {ImportKind::VdaFs, naming::TranslationType::ImportVda, forms::ImportFormKind::Vda, "VDA", translation::TranslateVdaToPart},
    {ImportKind::VktPart, naming::TranslationType::PartToPart, forms::ImportFormKind::PartCopy, nullptr,
     translation::TranslatePartToPart},
};

const ImportFormat* FormatOf(ImportKind kind) {
  for (const ImportFormat& format : kFormats) {
    if (format.kind == kind) return &format;
  }
  return nullptr;
}

// The file opened in the browser, and where a part made of it goes.
struct ImportSource {
  std::string folder;
  std::string fileName;
  std::string path;               // folder + separator + file name
  std::string destinationFolder;  // the host's folder, or the source's when it gave none
};

forms::OptionFormServices Services(const ImportSource& source) {
  forms::OptionFormServices services;
  services.checkNewPartDestination = [source](const std::string& fileName) {
    return translation::CheckNewPartDestination(
        naming::JoinPath(source.destinationFolder, fileName), source.path);
  };
  services.chooseDirectivesPath = [] { return selection::ChooseDirectivesPath(); };
  return services;
}

// A folder or name that the translator command would carry in double
// quotes and that holds one: refused before any form, with the reason.
bool RefusesQuotedPaths(const ImportSource& source) {
  const std::pair<const std::string*, const char*> values[] = {
      {&source.fileName, "name of the selected file"},
      {&source.folder, "folder of the selected file"},
      {&source.destinationFolder, "VKT Part folder"},
  };
  for (const auto& [value, what] : values) {
    if (value->find('"') == std::string::npos) continue;
    ShowError(forms::DoubleQuoteRefusalText(what));
    return true;
  }
  return false;
}

// Shows `form` starting from the user's last choices, and keeps its choices
// as the next defaults however it ends; true when it was confirmed.
bool AskThrough(forms::OptionsDialog& form, state::TranslationSettings& settings) {
  form.choices = settings.choices;
  const bool confirmed = form.DoModal() == ui::kResultOk;
  settings.choices = form.choices;
  return confirmed;
}

// One browser call: what it was asked for, and what it hands back.
class ImportSession {
 public:
  // `destinationFolder`: where parts go; empty, beside their source.
  // `settings`: the remembered choices, which the forms start from and change.
  ImportSession(ImportCall call, std::string destinationFolder, state::TranslationSettings& settings)
      : call_(call), destinationFolder_(std::move(destinationFolder)), settings_(settings) {}

  // The handler of a double-clicked file: true when the browser is to end
  // with OK.
  bool Open(const std::string& folder, const std::string& fileName);

  const ImportResult& Result() const { return result_; }

 private:
  bool ImportAsPart(const ImportFormat& format, const ImportSource& source,
                    const runner::RunFiles& runFiles);
  bool ChooseSatOptions(const ImportSource& source);
  // What the browser hands back when it ends with OK.
  void Hand(BrowseOutcome outcome, const std::string& path, const std::string& partName, int sheet) {
    result_.outcome = outcome;
    result_.path = path;
    result_.partName = partName;
    result_.sheet = sheet;
  }

  ImportCall call_;
  std::string destinationFolder_;
  state::TranslationSettings& settings_;
  ImportResult result_;
};

// The option form of a kind that becomes a VKT Part, then its translation
// and the results; true when the part was made.
bool ImportSession::ImportAsPart(const ImportFormat& format, const ImportSource& source,
                                 const runner::RunFiles& runFiles) {
  state::TranslationSettings& settings = settings_;
  if (RefusesQuotedPaths(source)) return false;

  forms::ImportOptionsDialog form(format.form, Services(source));
  form.sheetNumber = 1;
  if (format.kind == ImportKind::Iges) form.partName = IgesPartNameOf(source.path);
  if (format.word) {
    form.sourceDescription = forms::FileNameDescription(format.word, source.fileName);
  } else {
    partfile::PartInfo info;
    form.sourceDescription = forms::kNoSourceDescription;
    form.sheetNumber = 0;
    if (partfile::GetPartInfo(source.path, info) == 0) {
      form.sourceDescription =
          " File Name: \n   " + source.fileName + "\n" + forms::SourceDescription(info);
      form.sheetNumber = forms::SheetNumberOf(info.sheet);
      if (!info.format.empty()) {
        settings.sourceFormat = info.format[0];
        settings.choices.outputFormat = info.format[0];
      }
    }
  }
  if (!AskThrough(form, settings)) return false;

  translation::Conversion conversion;
  conversion.translatorFolder = state::Environment().translatorFolder;
  conversion.sourcePath = source.path;
  conversion.sourceFormat = settings.sourceFormat;
  conversion.destinationFolder = source.destinationFolder;
  conversion.runFiles = runFiles;
  form.AnswerInto(conversion);
  const runner::RunOutcome outcome = format.translate(conversion);
  forms::ShowTranslationResults(outcome, [] { return selection::ChooseResultsSavePath(); });
  if (outcome.code != runner::kTranslationDone) return false;
  Hand(BrowseOutcome::Imported, translation::OutputPath(conversion), conversion.partName,
       conversion.sheet);
  return true;
}

// The SAT form: the name and sheet the host gets with the file.
bool ImportSession::ChooseSatOptions(const ImportSource& source) {
  forms::ImportOptionsDialog form(forms::ImportFormKind::Sat, Services(source));
  form.sourceDescription = forms::FileNameDescription("SAT", source.fileName);
  form.partName = kSatPartName;
  form.sheetNumber = 1;
  if (!AskThrough(form, settings_)) return false;
  Hand(BrowseOutcome::SatChosen, source.path, form.partName.empty() ? kSatPartName : form.partName,
       form.sheetNumber);
  return true;
}

bool ImportSession::Open(const std::string& folder, const std::string& fileName) {
  const ImportSource source{folder, fileName, naming::JoinPath(folder, fileName),
                            destinationFolder_.empty() ? folder : destinationFolder_};
  const ImportKind kind = ClassifyImportFile(source.path);
  naming::WorkFileGuard workFiles;
  const runner::RunFiles runFiles = translation::NameRunFiles(workFiles);

  if (kind == ImportKind::NotImportable) {
    ShowError(RefusalText());
    return false;
  }
  if (kind == ImportKind::Sat) {
    if (call_ == ImportCall::SatFile) {
      Hand(BrowseOutcome::SatChosen, source.path, std::string(), 0);
      return true;
    }
    // ImportPart writes no part for a SAT file: it has nothing to hand back.
    if (call_ == ImportCall::Part) {
      ShowError(kSatRefusalText);
      return false;
    }
    return ChooseSatOptions(source);
  }
  const ImportFormat* format = FormatOf(kind);
  return format && ImportAsPart(*format, source, runFiles);
}

}  // namespace

std::string RefusalText() {
  return std::string("The selected file is not a valid VKT Part File,\n") +
         "IGES File, DXF File, VDA File, or SAT File.\n";
}

ImportResult RunImportBrowser(ImportCall call, const std::string& hostFolder, int satSwitch,
                              const FolderChooser& chooseFolder) {
  state::Remembered<state::ImportState, state::Import> import;
  state::Remembered<state::TranslationSettings, state::Settings> settings;
  SatListing satListing = SatListing::Hidden;
  if (call == ImportCall::SatFile) {
    satListing = SatListing::Only;
  } else if (call == ImportCall::PartWithSat && satSwitch != 0) {
    satListing = SatListing::Listed;
  }

  // The host's folder is where the browser starts and where parts go.
  const std::string folder = WithNativeSeparators(hostFolder);
  ImportBrowserModel model(satListing, import->sortAscending);
  ImportSession session(call, folder, *settings);
  forms::ImportBrowserActions actions;
  actions.scan = [&model](const std::string& scanned) {
    model.Scan(scanned);
    return RowsOf(model);
  };
  actions.sort = [&model](int column) {
    const bool ascending = model.SortByColumn(column);
    return forms::SortedRows{RowsOf(model), ascending};
  };
  actions.chooseFolder = chooseFolder;
  actions.openFile = [&session](const std::string& browsed, const std::string& name) {
    return session.Open(browsed, name);
  };

  forms::ImportPartDialog browser(std::move(actions));
  browser.folder = import->lastImportFolder.empty() ? folder : import->lastImportFolder;
  const bool confirmed = browser.DoModal() == ui::kResultOk;
  // What the browser leaves for the next call, however it ended.
  import->sortAscending = model.Directions();
  if (browser.folderChosen) import->lastImportFolder = browser.folder;
  if (!confirmed) return ImportResult();
  ImportResult result = session.Result();
  result.choices = settings->choices;
  return result;
}

}  // namespace koraie::import
