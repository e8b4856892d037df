#include "forms/export_forms.h"

#include <utility>

#include "forms/export_templates.h"

namespace koraie::forms {

using namespace option_controls;

namespace {

using F = OptionField;

struct ExportRow {
  ExportFormKind kind;
  OptionFormRow row;
};

const ExportRow kRows[] = {
    {ExportFormKind::Iges,
     {ExportIgesDialogTemplate,
      {{F::DestinationFolder, kDestinationFolder, 300}, {F::SourceDescription, kSourceDescription, 300},
       {F::PartName, kPartName, 70}, {F::DirectivesPath, kDirectivesPath, 300},
       {F::FileName, kFileName, 85}},
      kFileName, ".igs", true, RequiredName::PartOrFileName,
      "A IGES VKT Part Name or IGES File Name is required!\n", true, true, true, false,
      DestinationCheck::Overwrite, true, false}},
    {ExportFormKind::ProE,
     {ExportProEDialogTemplate,
      {{F::DirectivesPath, kDirectivesPath, 300}, {F::SourceDescription, kSourceDescription, 300},
       {F::DestinationFolder, kDestinationFolder, 300}, {F::FileName, kFileName, 85},
       {F::PartName, kPartName, 70}},
      kFileName, ".kra", true, RequiredName::PartOrFileName,
      "A Pro/ENGINEER VKT Part Name or Pro/ENGINEER File Name is required!\n", true, true, true,
      false, DestinationCheck::Overwrite, true, false}},
    {ExportFormKind::Dxf,
     {ExportDxfDialogTemplate,
      {{F::FileName, kFileName, 85}, {F::DirectivesPath, kDirectivesPath, 300},
       {F::SourceDescription, kSourceDescription, 500}, {F::DestinationFolder, kDestinationFolder, 300}},
      kFileName, ".dxf", true, RequiredName::FileName, "A DXF File Name is required!\n", false, true,
      true, false, DestinationCheck::Overwrite, true, false}},
    {ExportFormKind::Vda,
     {ExportVdaDialogTemplate,
      {{F::DirectivesPath, kDirectivesPath, 300}, {F::FileName, kFileName, 85},
       {F::DestinationFolder, kDestinationFolder, 300}, {F::SourceDescription, kSourceDescription, 0}},
      kFileName, ".vda", true, RequiredName::FileName, "A VDA File Name is required!\n", false, true,
      true, false, DestinationCheck::Overwrite, true, false}},
    {ExportFormKind::PartCopy,
     {ExportPartCopyDialogTemplate,
      {{F::DestinationFolder, kDestinationFolder, 300}, {F::FileName, kPartFileName, 85},
       {F::Sheet, kSheetNumber, 0}, {F::SourceDescription, kSourceDescription, 300},
       {F::PartName, kPartName, 70}},
      kPartFileName, ".kpr", true, RequiredName::PartName, "A VKT Part Name is required!\n", true,
      true, true, true, DestinationCheck::NewPart, true, false}},
    {ExportFormKind::Sat,
     {ExportSatDialogTemplate,
      {{F::SourceDescription, kSourceDescription, 500}, {F::DestinationFolder, kDestinationFolder, 256},
       {F::FileName, kFileName, 85}},
      kFileName, nullptr, false, RequiredName::Nothing, "", false, false, true, false,
      DestinationCheck::None, false, true}},
};

const OptionFormRow& RowOf(ExportFormKind kind) {
  for (const ExportRow& row : kRows) {
    if (row.kind == kind) return row.row;
  }
  return kRows[0].row;
}

}  // namespace

ExportOptionsDialog::ExportOptionsDialog(ExportFormKind kind, ExportFormServices services)
    : OptionsDialog(RowOf(kind), std::move(services)), kind_(kind) {}

}  // namespace koraie::forms
