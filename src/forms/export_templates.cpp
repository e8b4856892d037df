// Layout of the export option forms, in dialog units. Every form has the
// same arrangement: the "From" group with the source description, the "To"
// group with the folder button and field, the name fields, the directives
// button and field and the options, then the two buttons.
#include "forms/export_templates.h"

#include <string>
#include <vector>

#include "forms/export_forms.h"
#include "forms/option_templates.h"
#include "ui/template_builders.h"

namespace koraie::forms {

namespace {

using namespace option_controls;
using namespace option_layout;

// These shorthands fix the controls that every export form shares at the same ids and positions,
// so each layout passes only what differs.
ui::ControlBuilder Description() { return option_layout::Description(kSourceDescription); }
ui::ControlBuilder FolderButton() {
  // In every export form the folder button sits at y 86 with the read-only folder field below it
  // at y 103. The user cannot type a folder in; it is set through the button.
  return ui::PushButton(kFolderButton, "Export To Folder", {kLeft, 86, 72, 14});
}
ui::ControlBuilder FolderField() {
  return ui::Edit(kDestinationFolder, {kLeft, 103, kInner, 12}).ReadOnly().Border().AutoHScroll();
}
std::vector<ui::ControlTemplate> RadioPair(int groupId, const std::string& title, int y, int firstId,
                                           const std::string& first, int secondId,
                                           const std::string& second) {
  // Passes kOptions as the x of the options column, so every radio pair in these forms lines up in
  // the same column.
  return option_layout::RadioPair(groupId, title, kOptions, y, firstId, first, secondId, second);
}

// IGES and Pro/ENGINEER share one layout under their own words.
ui::DialogTemplate IgesLayout(int id, const std::string& title, const std::string& word) {
  // The form is 262 units high, where the others are 230, to fit the optional file name row at y
  // 150 and OK/Cancel at y 240. The word goes into the labels and the "To" group title, for
  // example "IGES VKT Part Name" and " To IGES File".
  return ui::Dialog(id, title, kWidth, 262)
      .Controls(Join({
          {OkButton("Translate", 240), CancelButton(240),
           NameLabel(kPartNameLabel, word + " VKT Part Name", 122),
           NameField(kPartName, 122).Uppercase(),
           NameLabel(kFileNameLabel, word + " File Name (Optional)", 150),
           NameField(kFileName, 150), Description(), FromGroup("From VKT Part"),
           ToGroup(" To " + word + " File", 158), DirectivesButton(180), DirectivesField(180)},
          RadioPair(kAllViewsGroup, "All Views", 126, kAllViewsYes, "Yes", kAllViewsNo, "No"),
          {FolderField(), FolderButton()},
      }));
}

// DXF and VDA-FS: a file name, directives and, for DXF, the trace switch.
std::vector<ui::ControlTemplate> ExchangeFileControls(const std::string& word) {
  // OK and Cancel at y 208 fit the 230-unit height of the DXF and VDA forms; the directives row at
  // y 150 lies below the file name at 122.
  return {OkButton("Translate", 208),
          CancelButton(208),
          NameLabel(kFileNameLabel, word + " File Name", 122),
          NameField(kFileName, 122),
          Description(),
          FromGroup("From VKT Part"),
          ToGroup(" To " + word + " File", 124),
          DirectivesButton(150),
          DirectivesField(150)};
}

}  // namespace

const ui::DialogTemplate& ExportIgesDialogTemplate() {
  // The template is built on the first call and kept, so every later call returns the same object.
  static const ui::DialogTemplate dialog =
      IgesLayout(kExportIgesDialogId, "Export VKT Part To IGES", "IGES");
  return dialog;
}

const ui::DialogTemplate& ExportProEDialogTemplate() {
  static const ui::DialogTemplate dialog =
      IgesLayout(kExportProEDialogId, "Export VKT Part To Pro/ENGINEER", "Pro/ENGINEER");
  return dialog;
}

const ui::DialogTemplate& ExportDxfDialogTemplate() {
  // DXF adds its Trace Mode pair at y 118 to the shared exchange-file controls; VDA adds nothing
  // but the folder controls.
  static const ui::DialogTemplate dialog =
      ui::Dialog(kExportDxfDialogId, "Export  VKT Part To DXF", kWidth, 230)
          .Controls(Join({
              ExchangeFileControls("DXF"),
              RadioPair(kTraceGroup, "Trace Mode", 118, kTraceYes, "Yes", kTraceNo, "No"),
              {FolderField(), FolderButton()},
          }));
  return dialog;
}

const ui::DialogTemplate& ExportVdaDialogTemplate() {
  static const ui::DialogTemplate dialog =
      ui::Dialog(kExportVdaDialogId, "Export VKT Part To VDA", kWidth, 230)
          .Controls(Join({ExchangeFileControls("VDA"), {FolderField(), FolderButton()}}));
  return dialog;
}

const ui::DialogTemplate& ExportPartCopyDialogTemplate() {
  // The part copy form has no directives row. It puts sheet fields beside the part name at y 122
  // and an ASCII/Binary format pair at y 152.
  static const ui::DialogTemplate dialog =
      ui::Dialog(kExportPartCopyDialogId, "Export VKT Part To VKT Part", kWidth, 230)
          .Controls(Join({
              {OkButton("Translate", 208), CancelButton(208),
               NameLabel(kPartNameLabel, "VKT Part Name", 122),
               NameField(kPartName, 122).Uppercase()},
              SheetFields(122),
              {NameLabel(kPartFileNameLabel, "VKT Part File Name (Optional)", 150),
               NameField(kPartFileName, 150), Description()},
              RadioPair(kFormatGroup, "Format", 152, kAscii, "ASCII", kBinary, "Binary"),
              {FromGroup("From"), ToGroup("To", 124), FolderField(), FolderButton()},
          }));
  return dialog;
}

const ui::DialogTemplate& ExportSatDialogTemplate() {
  // SAT lists its controls directly rather than through Join, and its OK button reads "Ok" rather
  // than "Translate". It adds a version drop-down with a right-aligned label, at y 132 and 134.
  static const ui::DialogTemplate dialog =
      ui::Dialog(kExportSatDialogId, "Export VKT Part To SAT File", kWidth, 230)
          .Controls({
              OkButton("Ok", 208),
              CancelButton(208),
              NameLabel(kFileNameLabel, "Sat File Name (Optional)", 122),
              NameField(kFileName, 122),
              Description(),
              FromGroup("From"),
              ToGroup("To SAT File", 100),
              FolderField(),
              FolderButton(),
              ui::DropDownList(kSatVersion, {kOptions + 80, 132, 60, 80}),
              ui::Label(kSatVersionLabel, "SAT Version", {kOptions, 134, 75, 8}).Right(),
          });
  return dialog;
}

}  // namespace koraie::forms
