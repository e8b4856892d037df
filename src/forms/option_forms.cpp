/*
 * Runs every form of the option family from its row. The constructor attaches handlers only to
 * controls that the row's template has. OnInitDialog shows the stored choices, and DoDataExchange
 * moves just the row's bound fields. OnOK reads the fields, trims names, requires a name and a
 * folder, refuses double quotes, completes the file name, then asks the driver's destination
 * check. Any refusal along the way leaves the form open. Radio and list choices are written into
 * choices at each click, apart from OK, and AnswerInto copies the outcome into a Conversion.
 */
#include "forms/option_forms.h"

#include <cctype>
#include <utility>

#include "naming/part_file_name.h"
#include "state/user_settings.h"
#include "ui/data_exchange.h"
#include "ui/dialogs.h"

namespace koraie::forms {

using namespace option_controls;

namespace {

// Bounds that the sheet exchange enforces on the typed number.
constexpr int kSheetMinimum = 0;
constexpr int kSheetMaximum = 9999;

// Drops leading whitespace only and keeps trailing spaces: "  AB " gives "AB ", and an empty or
// all-space text gives "". The cast to unsigned char keeps isspace defined for bytes above 127.
std::string WithoutLeadingWhiteSpace(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  return text.substr(start);
}

}  // namespace

// row_ is a reference, so the row must outlive the dialog. The part-name handler is attached only
// when the row has a typed file name control, since only then is there a typed name to clear.
OptionsDialog::OptionsDialog(const OptionFormRow& row, OptionFormServices services)
    : ui::Form(row.dialogTemplate()), row_(row), services_(std::move(services)) {
  if (row_.fileNameControl != 0 && HasControl(kPartName)) {
    On(kPartName, ui::Notify::Changed, [this](const ui::Event&) { ClearOptionalFileName(); });
  }
  if (HasControl(kDirectivesButton)) {
    On(kDirectivesButton, ui::Notify::Clicked, [this](const ui::Event&) { ChooseDirectivesPath(); });
  }
  if (HasControl(kFolderButton)) {
    On(kFolderButton, ui::Notify::Clicked, [this](const ui::Event&) { BrowseExportFolder(); });
  }
  // Option choices are taken at the click, so that they stay in force even
  // when the form is then cancelled.
  struct Choice {
    int id;
    std::function<void()> store;
  };
  // Each radio's handler writes its letter or word into choices at click time; radios that the
  // template lacks are skipped below.
  const Choice radios[] = {
      {kAllViewsYes, [this] { choices.allViews = "yes"; }},
      {kAllViewsNo, [this] { choices.allViews = "no"; }},
      {kTraceYes, [this] { choices.dxfTrace = 'y'; }},
      {kTraceNo, [this] { choices.dxfTrace = 'n'; }},
      {kAscii, [this] { choices.outputFormat = 'A'; }},
      {kBinary, [this] { choices.outputFormat = 'B'; }},
      {kAnsi, [this] { choices.igesDraftingStandard = 'a'; }},
      {kDin, [this] { choices.igesDraftingStandard = 'd'; }},
  };
  for (const Choice& choice : radios) {
    if (!HasControl(choice.id)) continue;
    // The store function is copied into the handler because the radios array ends with the
    // constructor.
    On(choice.id, ui::Notify::Clicked, [store = choice.store](const ui::Event&) { store(); });
  }
  // A confirmed choice in a list takes the chosen entry's number.
  const std::pair<int, int*> lists[] = {
      {kSatVersion, &choices.satVersion},
      {kSatStandard, &choices.satDraftingStandard},
      {kSatUnits, &choices.satUnits},
  };
  for (const auto& [id, setting] : lists) {
    if (!HasControl(id)) continue;
    // Init-captures copy id and the pointer into choices, since a structured binding cannot be
    // captured directly before C++20. A selection with no entry, a negative index, leaves the
    // setting as it was.
    On(id, ui::Notify::SelectionChanged, [this, id = id, setting = setting](const ui::Event&) {
      const int selected = SelectedItem(id);
      if (selected >= 0) *setting = static_cast<int>(ItemData(id, selected));
    });
  }
}

void OptionsDialog::OnInitDialog() {
  ui::Form::OnInitDialog();
  // Any value other than the first button's checks the second one; an outputFormat of 'X', for
  // example, checks Binary.
  if (HasControl(kAllViewsYes)) CheckRadio(choices.allViews == "yes" ? kAllViewsYes : kAllViewsNo);
  if (HasControl(kTraceYes)) CheckRadio(choices.dxfTrace == 'y' ? kTraceYes : kTraceNo);
  if (HasControl(kAscii)) CheckRadio(choices.outputFormat == 'A' ? kAscii : kBinary);
  if (HasControl(kAnsi)) CheckRadio(choices.igesDraftingStandard == 'a' ? kAnsi : kDin);
  FillSatLists();
}

// The lists are cleared before filling so that reopening never doubles their entries. Item data is
// the version number 1 to 6 or the units number 1 to 3, and the selected index is that number
// minus one: satVersion 3 selects " 2.0". The standard list holds DIN (1) then ANSI (6), and any
// value but kSatDin selects ANSI.
void OptionsDialog::FillSatLists() {
  if (HasControl(kSatVersion)) {
    ClearItems(kSatVersion);
    for (int version = 1; version <= 6; ++version) {
      AddItem(kSatVersion, kSatVersionTexts[version - 1], version);
    }
    SelectItem(kSatVersion, choices.satVersion - 1);
  }
  if (HasControl(kSatUnits)) {
    ClearItems(kSatUnits);
    for (int units = 1; units <= 3; ++units) AddItem(kSatUnits, kSatUnitTexts[units - 1], units);
    SelectItem(kSatUnits, choices.satUnits - 1);
  }
  if (HasControl(kSatStandard)) {
    ClearItems(kSatStandard);
    AddItem(kSatStandard, kSatDinText, kSatDin);
    AddItem(kSatStandard, kSatAnsiText, kSatAnsi);
    SelectItem(kSatStandard, choices.satDraftingStandard == kSatDin ? 0 : 1);
  }
}

// One loop serves both directions of the exchange, over the row's bindings in their order. The
// sheet ignores the binding's limit and is exchanged as an integer bounded 0 to 9999.
void OptionsDialog::DoDataExchange(ui::DataExchange& exchange) {
  for (const OptionBinding& binding : row_.fields) {
    switch (binding.field) {
      case OptionField::DestinationFolder:
        exchange.Text(binding.control, destinationFolder, binding.limit);
        break;
      case OptionField::SourceDescription:
        exchange.Text(binding.control, sourceDescription, binding.limit);
        break;
      case OptionField::PartName:
        exchange.Text(binding.control, partName, binding.limit);
        break;
      case OptionField::DirectivesPath:
        exchange.Text(binding.control, directivesPath, binding.limit);
        break;
      case OptionField::FileName:
        exchange.Text(binding.control, fileName, binding.limit);
        break;
      case OptionField::Sheet:
        exchange.Integer(binding.control, sheetNumber, kSheetMinimum, kSheetMaximum);
        break;
    }
  }
}

void OptionsDialog::Refuse(const std::string& text) {
  ui::ShowMessage(text, state::ApplicationName(), ui::Icon::Stop, ui::Buttons::Ok);
}

// Checks the four values in order and shows only the first refusal. The part name checked is the
// trimmed one, and values the form does not bind are checked as they stand.
bool OptionsDialog::RefusesDoubleQuotes(const std::string& trimmedPartName) {
  const std::pair<const std::string*, const char*> values[] = {
      {&trimmedPartName, "VKT Part Name"},
      {&fileName, "File Name"},
      {&destinationFolder, "Export To Folder"},
      {&directivesPath, "Directives File"},
  };
  for (const auto& [value, what] : values) {
    if (!translation::HoldsDoubleQuote(*value)) continue;
    Refuse(DoubleQuoteRefusalText(what));
    return true;
  }
  return false;
}

// A typed name has its known extension stripped and the row's extension appended, when the row has
// one. Without a typed name, a forming row builds one from the trimmed part name and the typed
// sheet, or sheet 1. Otherwise fileName stays empty.
void OptionsDialog::CompleteFileName(const std::string& trimmedPartName) {
  if (!fileName.empty()) {
    if (row_.extension) fileName = naming::StripKnownExtension(fileName) + row_.extension;
  } else if (row_.formsPartFileName) {
    fileName = naming::MakePartFileName(trimmedPartName, row_.sheetFromField ? sheetNumber : 1,
                                        row_.outputType);
  }
}

void OptionsDialog::OnOK() {
  // A failed read means the exchange refused a value, so the form stays open without the later
  // checks.
  if (!UpdateData(true)) return;
  const std::string trimmedPartName = row_.trimPartName ? WithoutLeadingWhiteSpace(partName) : partName;
  // A form without a typed name forms a new one at every OK.
  if (row_.fileNameControl == 0) fileName.clear();
  if (row_.trimFileName) fileName = WithoutLeadingWhiteSpace(fileName);
  // PartOrFileName refuses only when both names are empty; Nothing never refuses.
  const bool missing = (row_.required == RequiredName::PartOrFileName && trimmedPartName.empty() &&
                        fileName.empty()) ||
                       (row_.required == RequiredName::FileName && fileName.empty()) ||
                       (row_.required == RequiredName::PartName && trimmedPartName.empty());
  if (missing) {
    Refuse(row_.requiredText);
    return;
  }
  if (row_.folderRequired && destinationFolder.empty()) {
    Refuse(kFolderRequiredText);
    return;
  }
  // Quotes are checked before the name is completed, so a formed file name is not itself checked
  // here.
  if (row_.refuseDoubleQuotes && RefusesDoubleQuotes(trimmedPartName)) return;
  CompleteFileName(trimmedPartName);
  // Writing the trimmed name back means the controls and partName, and so AnswerInto, carry it
  // trimmed.
  if (row_.showTrimmed) {
    partName = trimmedPartName;
    UpdateData(false);
  }

  // A check runs only if the driver supplied it; without one, refused stays 0 and the form closes.
  // Any nonzero answer keeps the form open.
  int refused = 0;
  if (row_.check == DestinationCheck::Overwrite && services_.checkOverwriteDestination) {
    refused = services_.checkOverwriteDestination(fileName);
  } else if (row_.check == DestinationCheck::NewPart && services_.checkNewPartDestination) {
    refused = services_.checkNewPartDestination(fileName);
  }
  if (refused == 0) ui::Form::OnOK();
}

// Typing a part name discards a file name typed before it.
void OptionsDialog::ClearOptionalFileName() {
  // All fields are read first because the write-back puts every member into its control, and stale
  // members would undo what was typed elsewhere.
  if (!UpdateData(true)) return;
  fileName.clear();
  UpdateData(false);
}

void OptionsDialog::ChooseDirectivesPath() {
  if (!services_.chooseDirectivesPath) return;
  const std::optional<std::string> chosen = services_.chooseDirectivesPath();
  // A cancelled or empty choice keeps the previous path.
  if (!chosen || chosen->empty()) return;
  directivesPath = *chosen;
  SetText(kDirectivesPath, directivesPath);
}

void OptionsDialog::BrowseExportFolder() {
  if (!services_.selectDestinationFolder) return;
  const std::optional<std::string> chosen = services_.selectDestinationFolder();
  // Unlike the directives path, an empty folder answer is taken and shown.
  if (!chosen) return;
  destinationFolder = *chosen;
  SetText(kDestinationFolder, destinationFolder);
}

// partName is the name as last read or shown, so it is trimmed only for rows that show trimmed
// names. The output format goes in its own field, and the other three switches go together in
// options.
void OptionsDialog::AnswerInto(translation::Conversion& conversion) const {
  conversion.outputFileName = fileName;
  conversion.outputFormat = choices.outputFormat;
  conversion.partName = partName;
  conversion.sheet = sheetNumber;
  conversion.directivesPath = directivesPath;
  conversion.options = {choices.allViews, choices.dxfTrace, choices.igesDraftingStandard};
}

}  // namespace koraie::forms
