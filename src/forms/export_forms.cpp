#include "forms/export_forms.h"

#include <utility>

#include "forms/export_templates.h"

namespace koraie::forms {

using namespace option_controls;

namespace {

using F = OptionField;

// IGES and Pro/ENGINEER: a part name or a typed file name, both trimmed.
OptionFormRow ExchangeRow(const ui::DialogTemplate& (*dialogTemplate)(),
                          state::TranslationType type, const char* extension,
                          const char* requiredText) {
  return OptionFormRow(dialogTemplate, type)
      .TypedFileName(kFileName, extension)
      .FormsFileName()
      .Requires(RequiredName::PartOrFileName, requiredText)
      .TrimsPartName()
      .TrimsFileName()
      .ShowsTrimmed()
      .Checks(DestinationCheck::Overwrite)
      .RefusesDoubleQuotes();
}

// DXF and VDA-FS: a file name, proposed by the driver.
OptionFormRow DrawingRow(const ui::DialogTemplate& (*dialogTemplate)(),
                         state::TranslationType type, const char* extension,
                         const char* requiredText) {
  return OptionFormRow(dialogTemplate, type)
      .TypedFileName(kFileName, extension)
      .FormsFileName()
      .Requires(RequiredName::FileName, requiredText)
      .TrimsFileName()
      .ShowsTrimmed()
      .Checks(DestinationCheck::Overwrite)
      .RefusesDoubleQuotes();
}

struct ExportRow {
  ExportFormKind kind;
  OptionFormRow row;
};

const ExportRow kRows[] = {
    {ExportFormKind::Iges,
     ExchangeRow(ExportIgesDialogTemplate, state::kExportIges, ".igs",
                 "A IGES VKT Part Name or IGES File Name is required!\n")
         .Bind(F::DestinationFolder, kDestinationFolder, 300)
         .Bind(F::SourceDescription, kSourceDescription, 300)
         .Bind(F::PartName, kPartName, 70)
         .Bind(F::DirectivesPath, kDirectivesPath, 300)
         .Bind(F::FileName, kFileName, 85)},
    {ExportFormKind::ProE,
     ExchangeRow(ExportProEDialogTemplate, state::kExportProE, ".kra",
                 "A Pro/ENGINEER VKT Part Name or Pro/ENGINEER File Name is required!\n")
         .Bind(F::DirectivesPath, kDirectivesPath, 300)
         .Bind(F::SourceDescription, kSourceDescription, 300)
         .Bind(F::DestinationFolder, kDestinationFolder, 300)
         .Bind(F::FileName, kFileName, 85)
         .Bind(F::PartName, kPartName, 70)},
    {ExportFormKind::Dxf,
     DrawingRow(ExportDxfDialogTemplate, state::kExportDxf, ".dxf", "A DXF File Name is required!\n")
         .Bind(F::FileName, kFileName, 85)
         .Bind(F::DirectivesPath, kDirectivesPath, 300)
         .Bind(F::SourceDescription, kSourceDescription, 500)
         .Bind(F::DestinationFolder, kDestinationFolder, 300)},
    {ExportFormKind::Vda,
     DrawingRow(ExportVdaDialogTemplate, state::kExportVda, ".vda", "A VDA File Name is required!\n")
         .Bind(F::DirectivesPath, kDirectivesPath, 300)
         .Bind(F::FileName, kFileName, 85)
         .Bind(F::DestinationFolder, kDestinationFolder, 300)
         .Bind(F::SourceDescription, kSourceDescription, 0)},
    {ExportFormKind::PartCopy,
     OptionFormRow(ExportPartCopyDialogTemplate, state::kPartToPart)
         .Bind(F::DestinationFolder, kDestinationFolder, 300)
         .Bind(F::FileName, kPartFileName, 85)
         .Bind(F::Sheet, kSheetNumber, 0)
         .Bind(F::SourceDescription, kSourceDescription, 300)
         .Bind(F::PartName, kPartName, 70)
         .TypedFileName(kPartFileName, ".kpr")
         .FormsFileName()
         .Requires(RequiredName::PartName, "A VKT Part Name is required!\n")
         .TrimsPartName()
         .TrimsFileName()
         .ShowsTrimmed()
         .FormsForTheSheet()
         .Checks(DestinationCheck::NewPart)
         .RefusesDoubleQuotes()},
    // The choices go to the host as they are: nothing is checked but the folder.
    {ExportFormKind::Sat,
     OptionFormRow(ExportSatDialogTemplate, state::kExportSat)
         .Bind(F::SourceDescription, kSourceDescription, 500)
         .Bind(F::DestinationFolder, kDestinationFolder, 256)
         .Bind(F::FileName, kFileName, 85)
         .TypedFileName(kFileName, nullptr)
         .ShowsTrimmed()
         .RequiresFolder()},
};

const OptionFormRow& RowOf(ExportFormKind kind) {
  for (const ExportRow& row : kRows) {
    if (row.kind == kind) return row.row;
  }
  return kRows[0].row;
}

}  // namespace

ExportOptionsDialog::ExportOptionsDialog(ExportFormKind kind, OptionFormServices services)
    : OptionsDialog(RowOf(kind), std::move(services)) {}

}  // namespace koraie::forms
