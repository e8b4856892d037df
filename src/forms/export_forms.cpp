#include "forms/export_forms.h"

#include <cctype>
#include <utility>
#include <vector>

#include "forms/export_templates.h"
#include "naming/part_file_name.h"
#include "state/translation_settings.h"
#include "state/user_settings.h"
#include "ui/data_exchange.h"
#include "ui/dialogs.h"

namespace koraie::forms {

using namespace export_controls;

namespace {

enum class Field { DestinationFolder, SourceDescription, PartName, DirectivesPath, FileName, Sheet };

// One bound field: which member, its control and its character limit (0:
// none). The sheet number is an integer from 0 to 9999 instead.
struct Binding {
  Field field;
  int control;
  std::size_t limit;
};

enum class Required { PartOrFileName, FileName, PartName, Nothing };
enum class DestinationCheck { Overwrite, NewPart, None };

constexpr int kSheetMinimum = 0;
constexpr int kSheetMaximum = 9999;

}  // namespace

// What makes one form of the family.
struct ExportFormRow {
  ExportFormKind kind;
  const ui::DialogTemplate& (*dialogTemplate)();
  std::vector<Binding> fields;  // in declaration order, the order of the exchange
  int fileNameControl;
  const char* extension;  // appended to a typed file name; null: no completion
  Required required;
  const char* requiredText;
  bool trimPartName;
  bool trimFileName;
  bool sheetFromField;  // names formed for the typed sheet, else for sheet 1
  DestinationCheck check;
  // Values that the translator command carries in double quotes are refused
  // when they hold one; the SAT form hands its path to the host instead.
  bool refuseDoubleQuotes;
  bool folderRequired;
};

namespace {

using F = Field;

const ExportFormRow kRows[] = {
    {ExportFormKind::Iges, ExportIgesDialogTemplate,
     {{F::DestinationFolder, kDestinationFolder, 300}, {F::SourceDescription, kSourceDescription, 300},
      {F::PartName, kPartName, 70}, {F::DirectivesPath, kDirectivesPath, 300},
      {F::FileName, kFileName, 85}},
     kFileName, ".igs", Required::PartOrFileName,
     "A IGES VKT Part Name or IGES File Name is required!\n", true, true, false,
     DestinationCheck::Overwrite, true, false},
    {ExportFormKind::ProE, ExportProEDialogTemplate,
     {{F::DirectivesPath, kDirectivesPath, 300}, {F::SourceDescription, kSourceDescription, 300},
      {F::DestinationFolder, kDestinationFolder, 300}, {F::FileName, kFileName, 85},
      {F::PartName, kPartName, 70}},
     kFileName, ".kra", Required::PartOrFileName,
     "A Pro/ENGINEER VKT Part Name or Pro/ENGINEER File Name is required!\n", true, true, false,
     DestinationCheck::Overwrite, true, false},
    {ExportFormKind::Dxf, ExportDxfDialogTemplate,
     {{F::FileName, kFileName, 85}, {F::DirectivesPath, kDirectivesPath, 300},
      {F::SourceDescription, kSourceDescription, 500}, {F::DestinationFolder, kDestinationFolder, 300}},
     kFileName, ".dxf", Required::FileName, "A DXF File Name is required!\n", false, true, false,
     DestinationCheck::Overwrite, true, false},
    {ExportFormKind::Vda, ExportVdaDialogTemplate,
     {{F::DirectivesPath, kDirectivesPath, 300}, {F::FileName, kFileName, 85},
      {F::DestinationFolder, kDestinationFolder, 300}, {F::SourceDescription, kSourceDescription, 0}},
     kFileName, ".vda", Required::FileName, "A VDA File Name is required!\n", false, true, false,
     DestinationCheck::Overwrite, true, false},
    {ExportFormKind::PartCopy, ExportPartCopyDialogTemplate,
     {{F::DestinationFolder, kDestinationFolder, 300}, {F::FileName, kPartFileName, 85},
      {F::Sheet, kSheetNumber, 0}, {F::SourceDescription, kSourceDescription, 300},
      {F::PartName, kPartName, 70}},
     kPartFileName, ".kpr", Required::PartName, "A VKT Part Name is required!\n", true, true, true,
     DestinationCheck::NewPart, true, false},
    {ExportFormKind::Sat, ExportSatDialogTemplate,
     {{F::SourceDescription, kSourceDescription, 500}, {F::DestinationFolder, kDestinationFolder, 256},
      {F::FileName, kFileName, 85}},
     kFileName, nullptr, Required::Nothing, "", false, false, false, DestinationCheck::None, false,
     true},
};

const ExportFormRow& RowOf(ExportFormKind kind) {
  for (const ExportFormRow& row : kRows) {
    if (row.kind == kind) return row;
  }
  return kRows[0];
}

void TrimLeadingWhiteSpace(std::string& text) {
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  text.erase(0, start);
}

bool HoldsDoubleQuote(const std::string& text) { return text.find('"') != std::string::npos; }

}  // namespace

std::string DoubleQuoteRefusalText(const std::string& what) {
  return "The " + what + " cannot contain a double quote (\").\n" +
         "The translator could not be given it as it stands.\n";
}

ExportOptionsDialog::ExportOptionsDialog(ExportFormKind kind, ExportFormServices services)
    : ui::Form(RowOf(kind).dialogTemplate()), row_(RowOf(kind)), services_(std::move(services)) {
  state::TranslationSettings& settings = state::Settings();
  if (HasControl(kPartName)) {
    On(kPartName, ui::Notify::Changed, [this](const ui::Event&) { ClearOptionalFileName(); });
  }
  if (HasControl(kDirectivesButton)) {
    On(kDirectivesButton, ui::Notify::Clicked, [this](const ui::Event&) { ChooseDirectivesPath(); });
  }
  On(kFolderButton, ui::Notify::Clicked, [this](const ui::Event&) { BrowseExportFolder(); });
  // Option choices go into the shared settings at the click, so that they
  // stay in force even when the form is then cancelled.
  struct Choice {
    int id;
    std::function<void()> store;
  };
  const Choice choices[] = {
      {kAllViewsYes, [&settings] { settings.allViews = "yes"; }},
      {kAllViewsNo, [&settings] { settings.allViews = "no"; }},
      {kTraceYes, [&settings] { settings.dxfTrace = 'y'; }},
      {kTraceNo, [&settings] { settings.dxfTrace = 'n'; }},
      {kAscii, [&settings] { settings.outputFormat = 'A'; }},
      {kBinary, [&settings] { settings.outputFormat = 'B'; }},
  };
  for (const Choice& choice : choices) {
    if (!HasControl(choice.id)) continue;
    On(choice.id, ui::Notify::Clicked, [store = choice.store](const ui::Event&) { store(); });
  }
  if (HasControl(kSatVersion)) {
    On(kSatVersion, ui::Notify::SelectionChanged, [this, &settings](const ui::Event&) {
      const int selected = SelectedItem(kSatVersion);
      if (selected >= 0) settings.satVersion = static_cast<int>(ItemData(kSatVersion, selected));
    });
  }
}

ExportFormKind ExportOptionsDialog::Kind() const { return row_.kind; }

void ExportOptionsDialog::OnInitDialog() {
  ui::Form::OnInitDialog();
  const state::TranslationSettings& settings = state::Settings();
  if (HasControl(kAllViewsYes)) CheckRadio(settings.allViews == "yes" ? kAllViewsYes : kAllViewsNo);
  if (HasControl(kTraceYes)) CheckRadio(settings.dxfTrace == 'y' ? kTraceYes : kTraceNo);
  if (HasControl(kAscii)) CheckRadio(settings.outputFormat == 'A' ? kAscii : kBinary);
  if (HasControl(kSatVersion)) {
    ClearItems(kSatVersion);
    for (int version = 1; version <= 6; ++version) {
      AddItem(kSatVersion, kSatVersionTexts[version - 1], version);
    }
    SelectItem(kSatVersion, settings.satVersion - 1);
  }
}

void ExportOptionsDialog::DoDataExchange(ui::DataExchange& exchange) {
  for (const Binding& binding : row_.fields) {
    switch (binding.field) {
      case Field::DestinationFolder:
        exchange.Text(binding.control, destinationFolder, binding.limit);
        break;
      case Field::SourceDescription:
        exchange.Text(binding.control, sourceDescription, binding.limit);
        break;
      case Field::PartName:
        exchange.Text(binding.control, partName, binding.limit);
        break;
      case Field::DirectivesPath:
        exchange.Text(binding.control, directivesPath, binding.limit);
        break;
      case Field::FileName:
        exchange.Text(binding.control, fileName, binding.limit);
        break;
      case Field::Sheet:
        exchange.Integer(binding.control, sheetNumber, kSheetMinimum, kSheetMaximum);
        break;
    }
  }
}

void ExportOptionsDialog::Refuse(const std::string& text) {
  ui::ShowMessage(text, state::ApplicationName(), ui::Icon::Stop, ui::Buttons::Ok);
}

bool ExportOptionsDialog::RefusesDoubleQuotes() {
  const std::pair<const std::string*, const char*> values[] = {
      {&partName, "VKT Part Name"},
      {&fileName, "File Name"},
      {&destinationFolder, "Export To Folder"},
      {&directivesPath, "Directives File"},
  };
  for (const auto& [value, what] : values) {
    if (!HoldsDoubleQuote(*value)) continue;
    Refuse(DoubleQuoteRefusalText(what));
    return true;
  }
  return false;
}

void ExportOptionsDialog::CompleteFileName() {
  if (!row_.extension) return;
  if (!fileName.empty()) {
    fileName = naming::StripKnownExtension(fileName) + row_.extension;
  } else {
    fileName = naming::MakePartFileName(partName, row_.sheetFromField ? sheetNumber : 1);
  }
}

void ExportOptionsDialog::OnOK() {
  if (!UpdateData(true)) return;
  if (row_.trimPartName) TrimLeadingWhiteSpace(partName);
  if (row_.trimFileName) TrimLeadingWhiteSpace(fileName);
  const bool missing = (row_.required == Required::PartOrFileName && partName.empty() &&
                        fileName.empty()) ||
                       (row_.required == Required::FileName && fileName.empty()) ||
                       (row_.required == Required::PartName && partName.empty());
  if (missing) {
    Refuse(row_.requiredText);
    return;
  }
  if (row_.folderRequired && destinationFolder.empty()) {
    Refuse(kFolderRequiredText);
    return;
  }
  if (row_.refuseDoubleQuotes && RefusesDoubleQuotes()) return;
  CompleteFileName();
  UpdateData(false);

  int refused = 0;
  if (row_.check == DestinationCheck::Overwrite && services_.checkOverwriteDestination) {
    refused = services_.checkOverwriteDestination(fileName);
  } else if (row_.check == DestinationCheck::NewPart && services_.checkNewPartDestination) {
    refused = services_.checkNewPartDestination(fileName);
  }
  if (refused == 0) ui::Form::OnOK();
}

// Typing a part name discards a file name typed before it.
void ExportOptionsDialog::ClearOptionalFileName() {
  if (!UpdateData(true)) return;
  fileName.clear();
  UpdateData(false);
}

void ExportOptionsDialog::ChooseDirectivesPath() {
  if (!services_.chooseDirectivesPath) return;
  const std::optional<std::string> chosen = services_.chooseDirectivesPath();
  if (!chosen || chosen->empty()) return;
  directivesPath = *chosen;
  SetText(kDirectivesPath, directivesPath);
}

void ExportOptionsDialog::BrowseExportFolder() {
  if (!services_.selectDestinationFolder || !services_.selectDestinationFolder()) return;
  state::TranslationSettings& settings = state::Settings();
  settings.lastExportFolder = settings.destinationFolder;
  destinationFolder = settings.destinationFolder;
  SetText(kDestinationFolder, destinationFolder);
}

}  // namespace koraie::forms
