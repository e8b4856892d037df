#include "forms/import_forms.h"

#include <utility>

#include "forms/import_templates.h"

namespace koraie::forms {

using namespace option_controls;

namespace {

using F = OptionField;

// The part name is trimmed for the formed file name only: the form hands it
// back as typed.
OptionFormRow PartRow(const ui::DialogTemplate& (*dialogTemplate)(),
                      std::vector<OptionBinding> fields) {
  return {dialogTemplate, std::move(fields), 0, nullptr, true, RequiredName::PartName,
          kPartNameRequiredText, true, false, false, true, DestinationCheck::NewPart, true, false};
}

struct ImportRow {
  ImportFormKind kind;
  OptionFormRow row;
};

const ImportRow kRows[] = {
    {ImportFormKind::Iges,
     PartRow(ImportIgesDialogTemplate,
             {{F::DirectivesPath, kDirectivesPath, 256}, {F::PartName, kPartName, 70},
              {F::Sheet, kSheetNumber, 0}, {F::SourceDescription, kSourceDescription, 300}})},
    {ImportFormKind::Dxf,
     PartRow(ImportDxfDialogTemplate,
             {{F::DirectivesPath, kDirectivesPath, 300}, {F::PartName, kPartName, 70},
              {F::Sheet, kSheetNumber, 0}, {F::SourceDescription, kDxfSourceDescription, 300}})},
    {ImportFormKind::Vda,
     PartRow(ImportVdaDialogTemplate,
             {{F::DirectivesPath, kDirectivesPath, 300}, {F::PartName, kPartName, 70},
              {F::Sheet, kSheetNumber, 0}, {F::SourceDescription, kVdaSourceDescription, 300}})},
    {ImportFormKind::PartCopy,
     PartRow(ImportPartCopyDialogTemplate,
             {{F::Sheet, kSheetNumber, 0}, {F::SourceDescription, kSourceDescription, 500},
              {F::PartName, kPartName, 70}})},
    // OK only reads the fields: an empty name is the driver's to replace.
    {ImportFormKind::Sat,
     {ImportSatDialogTemplate,
      {{F::SourceDescription, kSatSourceDescription, 400}, {F::PartName, kSatPartName, 70},
       {F::Sheet, kSheetNumber, 0}},
      0, nullptr, false, RequiredName::Nothing, "", false, false, false, false,
      DestinationCheck::None, false, false}},
};

const OptionFormRow& RowOf(ImportFormKind kind) {
  for (const ImportRow& row : kRows) {
    if (row.kind == kind) return row.row;
  }
  return kRows[0].row;
}

}  // namespace

ImportOptionsDialog::ImportOptionsDialog(ImportFormKind kind, OptionFormServices services)
    : OptionsDialog(RowOf(kind), std::move(services)), kind_(kind) {}

}  // namespace koraie::forms
