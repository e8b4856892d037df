/*
 * Builds one option-form row per export kind and hands the row for the requested kind to the
 * shared options dialog. Each row names its layout and its translation type, binds each form field
 * to a control with a number per field, and adds naming and checking rules through chained calls.
 * IGES, Pro/ENGINEER, DXF and VDA share their rules through ExchangeFileRow, while the part copy
 * and SAT rows list their own. RowOf picks the row by kind, and the ExportOptionsDialog
 * constructor passes that row to OptionsDialog together with the services.
 */
#include "forms/export_forms.h"

#include <utility>

#include "forms/export_templates.h"

namespace koraie::forms {

using namespace option_controls;

namespace {

using F = OptionField;

// A form that writes an exchange file: a typed file name, completed with the
// format's extension and trimmed, or one formed from the part name; an
// existing file is replaced when the user agrees.
OptionFormRow ExchangeFileRow(const ui::DialogTemplate& (*dialogTemplate)(),
                              naming::TranslationType type, const char* extension,
                              RequiredName required, const char* requiredText) {
  // These are the rules the four exchange formats share; each row in kRows then adds its own
  // bindings and, for IGES and Pro/ENGINEER, the part-name trimming.
  return OptionFormRow(dialogTemplate, type)
      .TypedFileName(kFileName, extension)
      .FormsFileName()
      .Requires(required, requiredText)
      .TrimsFileName()
      .ShowsTrimmed()
      .Checks(DestinationCheck::Overwrite)
      .RefusesDoubleQuotes();
}

struct ExportRow {
  ExportFormKind kind;
  OptionFormRow row;
};

// The table is keyed by kind, so the order of its rows does not matter to RowOf. The order of the
// Bind calls within a row differs from form to form, and so does their number: the folder takes
// 300 in most rows but 256 for SAT, and the VDA description and the part-copy sheet take 0.
const ExportRow kRows[] = {
    {ExportFormKind::Iges,
     ExchangeFileRow(ExportIgesDialogTemplate, naming::TranslationType::ExportIges, ".igs",
                     RequiredName::PartOrFileName,
                     "A IGES VKT Part Name or IGES File Name is required!\n")
         .TrimsPartName()
         .Bind(F::DestinationFolder, kDestinationFolder, 300)
         .Bind(F::SourceDescription, kSourceDescription, 300)
         .Bind(F::PartName, kPartName, 70)
         .Bind(F::DirectivesPath, kDirectivesPath, 300)
         .Bind(F::FileName, kFileName, 85)},
    {ExportFormKind::ProE,
     ExchangeFileRow(ExportProEDialogTemplate, naming::TranslationType::ExportProE, ".kra",
                     RequiredName::PartOrFileName,
                     "A Pro/ENGINEER VKT Part Name or Pro/ENGINEER File Name is required!\n")
         .TrimsPartName()
         .Bind(F::DirectivesPath, kDirectivesPath, 300)
         .Bind(F::SourceDescription, kSourceDescription, 300)
         .Bind(F::DestinationFolder, kDestinationFolder, 300)
         .Bind(F::FileName, kFileName, 85)
         .Bind(F::PartName, kPartName, 70)},
    {ExportFormKind::Dxf,
     ExchangeFileRow(ExportDxfDialogTemplate, naming::TranslationType::ExportDxf, ".dxf", RequiredName::FileName,
                     "A DXF File Name is required!\n")
         .Bind(F::FileName, kFileName, 85)
         .Bind(F::DirectivesPath, kDirectivesPath, 300)
         .Bind(F::SourceDescription, kSourceDescription, 500)
         .Bind(F::DestinationFolder, kDestinationFolder, 300)},
    {ExportFormKind::Vda,
     ExchangeFileRow(ExportVdaDialogTemplate, naming::TranslationType::ExportVda, ".vda", RequiredName::FileName,
                     "A VDA File Name is required!\n")
         .Bind(F::DirectivesPath, kDirectivesPath, 300)
         .Bind(F::FileName, kFileName, 85)
         .Bind(F::DestinationFolder, kDestinationFolder, 300)
         .Bind(F::SourceDescription, kSourceDescription, 0)},
    {ExportFormKind::PartCopy,
     OptionFormRow(ExportPartCopyDialogTemplate, naming::TranslationType::PartToPart)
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
     OptionFormRow(ExportSatDialogTemplate, naming::TranslationType::ExportSat)
         .Bind(F::SourceDescription, kSourceDescription, 500)
         .Bind(F::DestinationFolder, kDestinationFolder, 256)
         .Bind(F::FileName, kFileName, 85)
         .TypedFileName(kFileName, nullptr)
         .ShowsTrimmed()
         .RequiresFolder()},
};

// A linear search over the six rows, returning the first row whose kind matches.
const OptionFormRow& RowOf(ExportFormKind kind) {
  for (const ExportRow& row : kRows) {
    if (row.kind == kind) return row.row;
  }
  // Each of the six enum values has a row, so this line is reached only by a kind outside the
  // enum; such a kind gets the IGES row, which is kRows[0].
  return kRows[0].row;
}

}  // namespace

// The reference points into the static table, which outlives any dialog; the services are moved
// in.
ExportOptionsDialog::ExportOptionsDialog(ExportFormKind kind, OptionFormServices services)
    : OptionsDialog(RowOf(kind), std::move(services)) {}

}  // namespace koraie::forms
