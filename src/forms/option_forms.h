#pragma once
// The option-form family shared by the export and the import forms: one
// class with the field exchange, the shared buttons, the radio groups and
// lists that change the form's choices at once, and the OK steps. What makes
// one form is a row (template, fields, name rules, destination check); the
// export and import families keep their rows in their own files.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "naming/part_file_name.h"
#include "state/translation_settings.h"
#include "translation/conversion.h"
#include "translation/quoted_values.h"
#include "ui/form.h"
#include "ui/template.h"

namespace koraie::forms {

// Control ids shared by the family.
namespace option_controls {
constexpr int kDestinationFolder = 2023;
constexpr int kDirectivesButton = 2024;
constexpr int kDirectivesPath = 2025;
constexpr int kFolderButton = 2027;
constexpr int kPartNameLabel = 2030;
constexpr int kPartName = 2033;
constexpr int kSheetLabel = 2034;
constexpr int kSheetNumber = 2036;
constexpr int kSatVersion = 2037;
constexpr int kSatVersionLabel = 2038;
constexpr int kSatStandardLabel = 2039;
constexpr int kSatUnitsLabel = 2040;
constexpr int kSatStandard = 2041;
constexpr int kSatUnits = 2042;
constexpr int kPartFileNameLabel = 2043;
constexpr int kSatSourceDescription = 2044;
constexpr int kPartFileName = 2045;
constexpr int kSatPartName = 2046;
constexpr int kSourceDescription = 2048;
constexpr int kFormatGroup = 2058;
constexpr int kAscii = 2060;
constexpr int kBinary = 2062;
constexpr int kFromGroup = 2064;
constexpr int kToGroup = 2066;
constexpr int kDraftingGroup = 2068;
constexpr int kAnsi = 2070;
constexpr int kDin = 2072;
constexpr int kDxfSourceDescription = 2077;
constexpr int kTraceGroup = 2078;
constexpr int kTraceYes = 2079;
constexpr int kTraceNo = 2080;
constexpr int kAllViewsGroup = 2081;
constexpr int kAllViewsYes = 2082;
constexpr int kAllViewsNo = 2083;
constexpr int kFileName = 2084;
constexpr int kFileNameLabel = 2085;
constexpr int kVdaSourceDescription = 2086;
}  // namespace option_controls

// What a form reaches outside itself through, given by the driver that
// shows it.
struct OptionFormServices {
  // Destination checks for a completed output file name: 0 lets the form
  // close, anything else keeps it open (the check has told the user why).
  std::function<int(const std::string& fileName)> checkOverwriteDestination;
  std::function<int(const std::string& fileName)> checkNewPartDestination;
  // Lets the user choose the output folder; the folder chosen, or nothing.
  std::function<std::optional<std::string>()> selectDestinationFolder;
  // The directives file the user chose, or nothing.
  std::function<std::optional<std::string>()> chooseDirectivesPath;
};

enum class OptionField { DestinationFolder, SourceDescription, PartName, DirectivesPath, FileName, Sheet };

// One bound field: which member, its control and its character limit (0:
// none). The sheet number is an integer from 0 to 9999 instead.
struct OptionBinding {
  OptionField field;
  int control;
  std::size_t limit;
};

enum class RequiredName { PartOrFileName, FileName, PartName, Nothing };
enum class DestinationCheck { Overwrite, NewPart, None };

// What makes one form of the family, written with named steps:
//   OptionFormRow(template, naming::TranslationType::ExportDxf)
//       .Bind(OptionField::FileName, kFileName, 85)
//       .TypedFileName(kFileName, ".dxf")
//       .Requires(RequiredName::FileName, "...")
class OptionFormRow {
 public:
  // `outputType` picks the extension of the file names the form forms.
  OptionFormRow(const ui::DialogTemplate& (*layout)(), naming::TranslationType type)
      : dialogTemplate(layout), outputType(type) {}

  // A bound field, in the order of the exchange.
  OptionFormRow& Bind(OptionField field, int control, std::size_t limit) {
    fields.push_back({field, control, limit});
    return *this;
  }
  // The control of a typed output name; `extension` is appended to a typed
  // name (null: typed names stay as they are).
  OptionFormRow& TypedFileName(int control, const char* typedExtension) {
    fileNameControl = control;
    extension = typedExtension;
    return *this;
  }
  // Without a typed name the name is formed from part name and sheet.
  OptionFormRow& FormsFileName() { return Set(formsPartFileName); }
  // What OK refuses to go without, and the refusal.
  OptionFormRow& Requires(RequiredName name, const char* refusal) {
    required = name;
    requiredText = refusal;
    return *this;
  }
  OptionFormRow& TrimsPartName() { return Set(trimPartName); }
  OptionFormRow& TrimsFileName() { return Set(trimFileName); }
  // The trimmed names are shown in the controls before the form closes (and
  // so read back trimmed); otherwise only the formed file name comes from
  // the trimmed part name.
  OptionFormRow& ShowsTrimmed() { return Set(showTrimmed); }
  // Names are formed for the typed sheet, not for sheet 1.
  OptionFormRow& FormsForTheSheet() { return Set(sheetFromField); }
  OptionFormRow& Checks(DestinationCheck destinationCheck) {
    check = destinationCheck;
    return *this;
  }
  // Values that the translator command carries in double quotes are refused
  // when they hold one; the SAT forms hand their values to the host instead.
  OptionFormRow& RefusesDoubleQuotes() { return Set(refuseDoubleQuotes); }
  OptionFormRow& RequiresFolder() { return Set(folderRequired); }

  const ui::DialogTemplate& (*dialogTemplate)();
  naming::TranslationType outputType;
  std::vector<OptionBinding> fields;
  int fileNameControl = 0;
  const char* extension = nullptr;
  bool formsPartFileName = false;
  RequiredName required = RequiredName::Nothing;
  const char* requiredText = "";
  bool trimPartName = false;
  bool trimFileName = false;
  bool showTrimmed = false;
  bool sheetFromField = false;
  DestinationCheck check = DestinationCheck::None;
  bool refuseDoubleQuotes = false;
  bool folderRequired = false;

 private:
  OptionFormRow& Set(bool& flag) {
    flag = true;
    return *this;
  }
};

// Our own refusal at OK of a value that the translator command carries in
// double quotes.
using translation::DoubleQuoteRefusalText;
// A form whose output needs a folder, without one: the out path would lie at
// the root of the file system.
constexpr const char kFolderRequiredText[] = "An Export To Folder is required!\n";

// The SAT lists: version texts by version 1 to 6, unit texts by units 1 to 3,
// and the drafting standards with their numbers.
constexpr const char* kSatVersionTexts[] = {" 1.6", " 1.7", " 2.0", " 2.1", " 3.0", " 4.0"};
constexpr const char* kSatUnitTexts[] = {" METRIC (MM)        ", " ENGLISH (INCH)     ",
                                         " ENGLISH (FOOT/INCH)"};
constexpr const char kSatDinText[] = " DIN ";
constexpr const char kSatAnsiText[] = " ANSI";
constexpr int kSatDin = 1;
constexpr int kSatAnsi = 6;

class OptionsDialog : public ui::Form {
 public:
  OptionsDialog(const OptionFormRow& row, OptionFormServices services);

  // Bound fields; a form exchanges those its row names, in the row's order.
  std::string destinationFolder;
  std::string sourceDescription;
  std::string partName;
  std::string directivesPath;
  // The output file name: typed, completed or formed at OK.
  std::string fileName;
  int sheetNumber = 0;
  // Shown when the form opens, changed by the radio buttons and lists at
  // once; the driver keeps them however the form ends.
  state::FormChoices choices;

  // The answers a translation takes: output name and form, part name and
  // sheet, directives and switches. A field the form does not have leaves
  // its default.
  void AnswerInto(translation::Conversion& conversion) const;

 protected:
  void OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(ui::DataExchange& exchange) override;

 private:
  void ClearOptionalFileName();
  void ChooseDirectivesPath();
  void BrowseExportFolder();
  // Shows `text` with the stop icon; the form stays open.
  void Refuse(const std::string& text);
  bool RefusesDoubleQuotes(const std::string& trimmedPartName);
  void CompleteFileName(const std::string& trimmedPartName);
  void FillSatLists();

  const OptionFormRow& row_;
  OptionFormServices services_;
};

}  // namespace koraie::forms
