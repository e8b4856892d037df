#include "export/export_driver.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "export/destination_checks.h"
#include "export/exchange_exports.h"
#include "export/part_conversion.h"
#include "forms/export_forms.h"
#include "forms/results_dialog.h"
#include "naming/fields.h"
#include "naming/part_file_name.h"
#include "naming/time_key.h"
#include "naming/work_files.h"
#include "platform/files.h"
#include "selection/file_selection.h"
#include "selection/folder_selection.h"
#include "state/run_state.h"
#include "state/translation_settings.h"
#include "state/user_settings.h"
#include "ui/dialogs.h"
#include "ui/template.h"

namespace koraie::exporting {

namespace {

// What differs between the five kinds of ExportPart.
struct KindRow {
  int kind;
  int translationType;
  forms::ExportFormKind form;
  bool presetPartName;  // the form starts with the source's part name
  bool presetFileName;  // the form starts with a formed file name
  bool takesDirectives;
  bool takesPartName;
  bool takesSheet;
  int (*translate)();
};

const KindRow kKinds[] = {
    {kExportKindIges, state::kExportIges, forms::ExportFormKind::Iges, true, false, true, true,
     false, ExportToIges},
    {kExportKindDxf, state::kExportDxf, forms::ExportFormKind::Dxf, false, true, true, false, false,
     TranslatePartToDxf},
    {kExportKindVda, state::kExportVda, forms::ExportFormKind::Vda, false, true, true, false, false,
     TranslatePartToVda},
    {kExportKindPartCopy, state::kPartToPart, forms::ExportFormKind::PartCopy, false, false, false,
     true, true, CopyPartFile},
    {kExportKindProE, state::kExportProE, forms::ExportFormKind::ProE, true, false, true, true,
     false, ExportToProE},
};

const KindRow* RowOf(int kind) {
  for (const KindRow& row : kKinds) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

forms::ExportFormServices Services() {
  forms::ExportFormServices services;
  services.checkOverwriteDestination = CheckOverwriteDestination;
  services.checkNewPartDestination = CheckNewPartDestination;
  services.selectDestinationFolder = [] {
    return selection::SelectFolderInto(selection::FolderBuffer::Destination);
  };
  services.chooseDirectivesPath = [] { return selection::ChooseDirectivesPath(); };
  return services;
}

// The folder the output goes to: the one last chosen in a form, else the
// host's, with "/" as the native separator.
std::string StartingFolder(const std::string& defaultFolder) {
  const std::string& last = state::Settings().lastExportFolder;
  if (!last.empty()) return last;
  std::string folder = defaultFolder;
  naming::ToBackslashes(folder);
  return folder;
}

void RefuseTooLong(const std::string& what, const std::string& value, std::size_t limit) {
  ui::ShowMessage(TooLongText(what, value, limit), state::ApplicationName(), ui::Icon::Stop,
                  ui::Buttons::Ok);
}

// Deletes the host's part file and the run's error and log files when it
// goes out of scope, whichever way the export ends.
class ExportCleanUp {
 public:
  explicit ExportCleanUp(std::string sourcePath) : sourcePath_(std::move(sourcePath)) {}
  ~ExportCleanUp() {
    platform::RemoveFile(sourcePath_);
    const state::TranslatorRunState& run = state::RunState();
    if (!run.errorFilePath.empty()) platform::RemoveFile(run.errorFilePath);
    if (!run.logFilePath.empty()) platform::RemoveFile(run.logFilePath);
  }
  ExportCleanUp(const ExportCleanUp&) = delete;
  ExportCleanUp& operator=(const ExportCleanUp&) = delete;

 private:
  std::string sourcePath_;
};

int RunExport(const KindRow& row, const std::string& description, const partfile::PartInfo& info) {
  state::TranslationSettings& settings = state::Settings();
  settings.translationType = row.translationType;

  forms::ExportOptionsDialog form(row.form, Services());
  form.destinationFolder = settings.destinationFolder;
  form.sourceDescription = description;
  if (row.presetPartName) form.partName = info.partName;
  if (row.presetFileName) {
    form.fileName = naming::MakePartFileName(info.partName, SheetNumberOf(info.sheet));
  }
  if (row.takesSheet) form.sheetNumber = 1;
  if (form.DoModal() != ui::kResultOk) return kExportCancelled;

  if (row.takesDirectives) settings.directivesPath = form.directivesPath;
  if (row.takesPartName) settings.partName = form.partName;
  if (row.takesSheet) settings.sheetNumber = form.sheetNumber;
  settings.outputFileName = form.fileName;
  const int code = row.translate();
  forms::ShowTranslationResults(code, [] { return selection::ChooseResultsSavePath(); });
  return kExportDone;
}

}  // namespace

int SheetNumberOf(const std::string& text) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || end == text.c_str() || *end != '\0') return 0;
  return static_cast<int>(value);
}

std::string TooLongText(const std::string& what, const std::string& value, std::size_t limit) {
  return "The " + what + " is longer than " + std::to_string(limit) + " characters:\n" + value +
         "\n\nThe export cannot be performed.\n";
}

std::string SourceDescription(const partfile::PartInfo& info) {
  return " Part Name: \n   " + info.partName + "\n Sheet = " + info.sheet + "\n Format = " +
         info.format + "\n Date = " + info.date + "\n Time = " + info.time + "\n";
}

std::string SatSourceDescription(const std::string& partName, int sheet, int binaryFlag) {
  return " Part Name = " + partName + "\n Sheet = " + std::to_string(sheet) + "\n Format = " +
         (binaryFlag != 0 ? "Binary" : "ASCII") + "\n";
}

int ExportPart(int kind, const std::string& defaultFolder, const std::string& sourcePath) {
  state::TranslationSettings& settings = state::Settings();
  state::TranslatorRunState& run = state::RunState();
  run.logFilePath.clear();
  run.errorFilePath.clear();
  ExportCleanUp cleanUp(sourcePath);

  const std::size_t split = sourcePath.rfind(naming::kPathSeparator);
  const std::string sourceFolder =
      split == std::string::npos ? sourcePath : sourcePath.substr(0, split);
  const std::string destination = StartingFolder(defaultFolder);
  const KindRow* row = RowOf(kind);
  if (row && sourceFolder.size() > kSourceFolderLimit) {
    RefuseTooLong("folder of the part to export", sourceFolder, kSourceFolderLimit);
    return kExportCancelled;
  }
  if (row && destination.size() > kDestinationFolderLimit) {
    RefuseTooLong("export folder", destination, kDestinationFolderLimit);
    return kExportCancelled;
  }

  settings.sourceFolder = sourceFolder;
  settings.sourceFileName =
      split == std::string::npos ? sourcePath : sourcePath.substr(split + 1);
  settings.destinationFolder = destination;
  const std::vector<std::string> logs = naming::FreshWorkFiles({{"tlog", ""}, {"terr", ""}});
  run.logFilePath = logs[0];
  run.errorFilePath = logs[1];

  partfile::PartInfo info;
  std::string description = kNoSourceDescription;
  if (partfile::GetPartInfo(naming::JoinPath(settings.sourceFolder, settings.sourceFileName),
                            info) == 0) {
    description = SourceDescription(info);
    if (!info.format.empty()) {
      settings.sourceFormat = info.format[0];
      settings.outputFormat = info.format[0];
    }
  } else {
    info = partfile::PartInfo();
  }
  if (!row) return kExportDone;
  return RunExport(*row, description, info);
}

std::optional<SatChoice> ExportSatPart(const std::string& defaultFolder,
                                       const std::string& partName, int sheet, int binaryFlag) {
  state::TranslationSettings& settings = state::Settings();
  const std::string destination = StartingFolder(defaultFolder);
  if (destination.size() > kSatFolderLimit) {
    RefuseTooLong("export folder", destination, kSatFolderLimit);
    return std::nullopt;
  }
  settings.destinationFolder = destination;
  settings.translationType = state::kExportSat;

  forms::ExportSatDialog form(Services());
  form.sourceDescription = SatSourceDescription(partName, sheet, binaryFlag);
  form.destinationFolder = settings.destinationFolder;
  if (form.DoModal() != ui::kResultOk) return std::nullopt;

  SatChoice choice;
  if (!form.fileName.empty()) {
    choice.path = naming::JoinPath(form.destinationFolder, naming::StripKnownExtension(form.fileName));
  } else {
    settings.outputFileName = naming::MakePartFileName(partName, sheet);
    choice.path = naming::JoinPath(form.destinationFolder, settings.outputFileName);
  }
  choice.version = settings.satVersion;
  return choice;
}

std::string GetExportPath(const std::string& baseFolder) {
  std::string path = baseFolder;
  naming::ToBackslashes(path);
  return naming::JoinPath(path, "export" + naming::MakeTimeKey());
}

}  // namespace koraie::exporting
