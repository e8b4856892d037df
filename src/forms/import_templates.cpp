// Layout of the import option forms, in dialog units: the source in the
// "From" group, then in the "To" group the part name and sheet, the format
// and the form's own option side by side, the directives, then the buttons.
#include "forms/import_templates.h"

#include <string>
#include <vector>

#include "forms/import_forms.h"
#include "forms/option_templates.h"
#include "ui/template_builders.h"

namespace koraie::forms {

namespace {

using namespace option_controls;
using namespace option_layout;

constexpr int kNameY = 86;
constexpr int kOptionY = 116;
constexpr int kDirectivesY = 152;

// The eight lines that describe a source part need a taller "From" group;
// everything below it moves down as much.
constexpr int kPartDescriptionExtra = 18;

// Buttons, name, sheet and the two groups of a form that makes a VKT Part.
std::vector<ui::ControlTemplate> PartControls(int descriptionId, int toHeight, int buttonsY,
                                              int extra = 0) {
  return Join({{OkButton("Translate", buttonsY + extra), CancelButton(buttonsY + extra),
                NameLabel(kPartNameLabel, "VKT Part Name", kNameY + extra),
                NameField(kPartName, kNameY + extra).Uppercase()},
               SheetFields(kNameY + extra),
               {Description(descriptionId, extra), FromGroup("From", extra),
                ToGroup("To", toHeight, extra)}});
}

std::vector<ui::ControlTemplate> Format(bool binaryFirst, int extra = 0) {
  return RadioPair(kFormatGroup, "Format", kLeft, kOptionY + extra, kAscii, "ASCII", kBinary,
                   "Binary", binaryFirst);
}

std::vector<ui::ControlTemplate> Directives() {
  return {DirectivesButton(kDirectivesY), DirectivesField(kDirectivesY)};
}

}  // namespace

const ui::DialogTemplate& ImportIgesDialogTemplate() {
  static const ui::DialogTemplate dialog =
      ui::Dialog(kImportIgesDialogId, "Import IGES To VKT Part", kWidth, 230)
          .Controls(Join({PartControls(kSourceDescription, 124, 208), Format(false),
                          RadioPair(kDraftingGroup, "Drafting Std", kOptions, kOptionY, kAnsi,
                                    "ANSI", kDin, "DIN"),
                          Directives()}));
  return dialog;
}

const ui::DialogTemplate& ImportDxfDialogTemplate() {
  static const ui::DialogTemplate dialog =
      ui::Dialog(kImportDxfDialogId, "Import DXF To VKT Part", kWidth, 230)
          .Controls(Join({PartControls(kDxfSourceDescription, 124, 208), Format(false), Directives(),
                          RadioPair(kTraceGroup, "Trace Mode", kOptions, kOptionY, kTraceYes, "Yes",
                                    kTraceNo, "No")}));
  return dialog;
}

const ui::DialogTemplate& ImportVdaDialogTemplate() {
  static const ui::DialogTemplate dialog =
      ui::Dialog(kImportVdaDialogId, "Import  VDA To VKT Part", kWidth, 230)
          .Controls(Join({PartControls(kVdaSourceDescription, 124, 208), Format(true), Directives()}));
  return dialog;
}

const ui::DialogTemplate& ImportPartCopyDialogTemplate() {
  static const ui::DialogTemplate dialog =
      ui::Dialog(kImportPartCopyDialogId, "Import  VKT Part To VKT Part", kWidth,
                 184 + kPartDescriptionExtra)
          .Controls(Join({PartControls(kSourceDescription, 80, 162, kPartDescriptionExtra),
                          Format(false, kPartDescriptionExtra)}));
  return dialog;
}

const ui::DialogTemplate& ImportSatDialogTemplate() {
  static const ui::DialogTemplate dialog =
      ui::Dialog(kImportSatDialogId, "Import  SAT To VKT Part", kWidth, 184)
          .Controls(Join({
              {OkButton("Ok", 162), CancelButton(162),
               NameLabel(kPartNameLabel, "VKT Part Name", kNameY),
               NameField(kSatPartName, kNameY).Uppercase()},
              SheetFields(kNameY),
              {Description(kSatSourceDescription), FromGroup("From"), ToGroup("To", 80)},
              Format(true),
              {ui::Label(kSatStandardLabel, "Drafting Std", {kOptions, kOptionY + 3, 60, 8}).Right(),
               ui::Label(kSatUnitsLabel, "Units ", {kOptions, kOptionY + 21, 60, 8}).Right(),
               ui::DropDownList(kSatStandard, {kOptions + 65, kOptionY, 60, 60}),
               ui::DropDownList(kSatUnits, {kOptions + 65, kOptionY + 18, 90, 60})},
          }));
  return dialog;
}

}  // namespace koraie::forms
