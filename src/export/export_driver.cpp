#include "export/export_driver.h"

#include "forms/export_forms.h"
#include "forms/results_dialog.h"
#include "forms/source_description.h"
#include "naming/fields.h"
#include "naming/part_file_name.h"
#include "naming/time_key.h"
#include "naming/work_files.h"
#include "partfile/part_info.h"
#include "selection/file_selection.h"
#include "selection/folder_selection.h"
#include "state/environment_state.h"
#include "state/remembered.h"
#include "state/translation_settings.h"
#include "state/user_settings.h"
#include "translation/conversion.h"
#include "translation/destination_checks.h"
#include "translation/translations.h"
#include "ui/dialogs.h"
#include "ui/template.h"

namespace koraie::exporting {

namespace {

// What an export form starts with besides the destination and the source.
enum class Preset {
  PartName,  // the source's part name
  FileName,  // a file name formed from the source's part name and sheet
  Sheet,     // sheet 1, and no part name
};

// One format of ExportPart: the host's kind, the form that asks for it,
// and the translation that makes it.
struct ExportFormat {
  int kind;
  naming::TranslationType type;  // picks the extension of formed names
  forms::ExportFormKind form;
  Preset preset;
  runner::RunOutcome (*translate)(const translation::Conversion&);
};

const ExportFormat kFormats[] = {
    {kExportKindIges, naming::TranslationType::ExportIges, forms::ExportFormKind::Iges, Preset::PartName,
     translation::TranslatePartToIges},
    {kExportKindDxf, naming::TranslationType::ExportDxf, forms::ExportFormKind::Dxf, Preset::FileName,
     translation::TranslatePartToDxf},
    {kExportKindVda, naming::TranslationType::ExportVda, forms::ExportFormKind::Vda, Preset::FileName,
     translation::TranslatePartToVda},
    {kExportKindPartCopy, naming::TranslationType::PartToPart, forms::ExportFormKind::PartCopy, Preset::Sheet,
     translation::TranslatePartToPart},
    {kExportKindProE, naming::TranslationType::ExportProE, forms::ExportFormKind::ProE, Preset::PartName,
     translation::TranslatePartToProE},
};

const ExportFormat* FormatOf(int kind) {
  for (const ExportFormat& format : kFormats) {
    if (format.kind == kind) return &format;
  }
  return nullptr;
}

// The folder an export form writes to; its folder button changes it.
struct OutputFolder {
  std::string folder;
  bool chosen = false;  // with the folder button
};

// The source part as the export driver reads it.
struct ExportSource {
  std::string folder;
  std::string fileName;
  std::string path;  // folder + separator + file name
  partfile::PartInfo info;
  std::string description;
};

// Where `fileName` goes: the output folder, or the source's folder when
// there is none.
std::string OutputPathFor(const OutputFolder& output, const ExportSource& source,
                          const std::string& fileName) {
  return naming::JoinPath(output.folder.empty() ? source.folder : output.folder, fileName);
}

forms::OptionFormServices Services(OutputFolder& output, const ExportSource& source) {
  forms::OptionFormServices services;
  services.checkOverwriteDestination = [&output, &source](const std::string& fileName) {
    return translation::CheckOverwriteDestination(OutputPathFor(output, source, fileName),
                                                  source.path);
  };
  services.checkNewPartDestination = [&output, &source](const std::string& fileName) {
    return translation::CheckNewPartDestination(OutputPathFor(output, source, fileName),
                                                source.path);
  };
  services.selectDestinationFolder = [&output]() -> std::optional<std::string> {
    std::optional<std::string> chosen =
        selection::ChooseFolderFor(selection::FolderPurpose::Export, output.folder);
    if (!chosen) return std::nullopt;
    output.folder = *chosen;
    output.chosen = true;
    return chosen;
  };
  services.chooseDirectivesPath = [] { return selection::ChooseDirectivesPath(); };
  return services;
}

// The remembered choices for the length of one export.
using RememberedSettings = state::Remembered<state::TranslationSettings, state::Settings>;

// Shows `form` starting from the user's last choices, and keeps its choices
// and a folder chosen in it as the next defaults however it ends; true when
// it was confirmed.
bool AskThrough(forms::OptionsDialog& form, const OutputFolder& output,
                state::TranslationSettings& settings) {
  form.choices = settings.choices;
  form.destinationFolder = output.folder;
  const bool confirmed = form.DoModal() == ui::kResultOk;
  settings.choices = form.choices;
  if (output.chosen) settings.lastExportFolder = output.folder;
  return confirmed;
}

// The folder the output goes to: the one last chosen in a form, else the
// host's, with "/" as the native separator.
std::string StartingFolder(const std::string& defaultFolder,
                           const state::TranslationSettings& settings) {
  const std::string& last = settings.lastExportFolder;
  if (!last.empty()) return last;
  std::string folder = defaultFolder;
  naming::ToBackslashes(folder);
  return folder;
}

void RefuseTooLong(const std::string& what, const std::string& value, std::size_t limit) {
  ui::ShowMessage(TooLongText(what, value, limit), state::ApplicationName(), ui::Icon::Stop,
                  ui::Buttons::Ok);
}

// The option form of `format`, then its translation and the results.
int RunExport(const ExportFormat& format, const ExportSource& source, const std::string& folder,
              const runner::RunFiles& runFiles, state::TranslationSettings& settings) {
  OutputFolder output{folder};
  forms::ExportOptionsDialog form(format.form, Services(output, source));
  form.sourceDescription = source.description;
  switch (format.preset) {
    case Preset::PartName:
      form.partName = source.info.partName;
      break;
    case Preset::FileName:
      form.fileName = naming::MakePartFileName(
          source.info.partName, forms::SheetNumberOf(source.info.sheet), format.type);
      break;
    case Preset::Sheet:
      form.sheetNumber = 1;
      break;
  }
  if (!AskThrough(form, output, settings)) return kExportCancelled;

  translation::Conversion conversion;
  conversion.translatorFolder = state::Environment().translatorFolder;
  conversion.sourcePath = source.path;
  conversion.sourceFormat = settings.sourceFormat;
  conversion.destinationFolder = output.folder.empty() ? source.folder : output.folder;
  conversion.runFiles = runFiles;
  form.AnswerInto(conversion);
  forms::ShowTranslationResults(format.translate(conversion),
                                [] { return selection::ChooseResultsSavePath(); });
  return kExportDone;
}

}  // namespace

std::string TooLongText(const std::string& what, const std::string& value, std::size_t limit) {
  return "The " + what + " is longer than " + std::to_string(limit) + " characters:\n" + value +
         "\n\nThe export cannot be performed.\n";
}

int ExportPart(int kind, const std::string& defaultFolder, const std::string& sourcePath) {
  RememberedSettings settings;
  // The host's part file, then the error and the log file, go on every way out.
  naming::WorkFileGuard workFiles;
  workFiles.Keep(sourcePath);

  ExportSource source;
  const std::size_t split = sourcePath.rfind(naming::kPathSeparator);
  source.folder = split == std::string::npos ? sourcePath : sourcePath.substr(0, split);
  source.fileName = split == std::string::npos ? sourcePath : sourcePath.substr(split + 1);
  source.path = naming::JoinPath(source.folder, source.fileName);
  const std::string destination = StartingFolder(defaultFolder, *settings);
  const ExportFormat* format = FormatOf(kind);
  if (format && source.folder.size() > kSourceFolderLimit) {
    RefuseTooLong("folder of the part to export", source.folder, kSourceFolderLimit);
    return kExportCancelled;
  }
  if (format && destination.size() > kDestinationFolderLimit) {
    RefuseTooLong("export folder", destination, kDestinationFolderLimit);
    return kExportCancelled;
  }

  const runner::RunFiles runFiles = translation::NameRunFiles(workFiles);

  source.description = forms::kNoSourceDescription;
  if (partfile::GetPartInfo(source.path, source.info) == 0) {
    source.description = forms::SourceDescription(source.info);
    if (!source.info.format.empty()) {
      settings->sourceFormat = source.info.format[0];
      settings->choices.outputFormat = source.info.format[0];
    }
  } else {
    source.info = partfile::PartInfo();
  }
  if (!format) return kExportDone;
  return RunExport(*format, source, destination, runFiles, *settings);
}

std::optional<SatChoice> ExportSatPart(const std::string& defaultFolder,
                                       const std::string& partName, int sheet, int binaryFlag) {
  RememberedSettings settings;
  const std::string destination = StartingFolder(defaultFolder, *settings);
  if (destination.size() > kSatFolderLimit) {
    RefuseTooLong("export folder", destination, kSatFolderLimit);
    return std::nullopt;
  }
  OutputFolder output{destination};
  const ExportSource noSource;  // the SAT form checks no destination
  forms::ExportOptionsDialog form(forms::ExportFormKind::Sat, Services(output, noSource));
  form.sourceDescription = forms::SatSourceDescription(partName, sheet, binaryFlag);
  if (!AskThrough(form, output, *settings)) return std::nullopt;

  SatChoice choice;
  const std::string name = form.fileName.empty()
                               ? naming::MakePartFileName(partName, sheet, naming::TranslationType::ExportSat)
                               : naming::StripKnownExtension(form.fileName);
  choice.path = naming::JoinPath(form.destinationFolder, name);
  choice.version = form.choices.satVersion;
  return choice;
}

std::string GetExportPath(const std::string& baseFolder) {
  std::string path = baseFolder;
  naming::ToBackslashes(path);
  return naming::JoinPath(path, "export" + naming::MakeTimeKey());
}

}  // namespace koraie::exporting
