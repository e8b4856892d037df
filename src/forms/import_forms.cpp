/*
 * Builds one option-form row for each import kind and hands the matching row to OptionsDialog. The
 * four VKT Part forms share PartRow's rules. Each then binds its own fields with their character
 * limits, in the order the exchange moves them. OptionsDialog keeps only a reference to the row,
 * so the rows live in a namespace-scope table that outlasts every dialog. The SAT row binds its
 * fields and sets none of PartRow's steps.
 */
#include "forms/import_forms.h"

#include <utility>

#include "forms/import_templates.h"

namespace koraie::forms {

using namespace option_controls;

namespace {

using F = OptionField;

// The forms that make a VKT Part: the file name is formed from the part
// name, trimmed for it only - the form hands the name back as typed - and
// the typed sheet.
OptionFormRow PartRow(const ui::DialogTemplate& (*dialogTemplate)(), naming::TranslationType type) {
  // Each step sets a rule and returns the same row, so the chain yields a row by value that each
  // table entry extends with its own Bind calls.
  return OptionFormRow(dialogTemplate, type)
      .FormsFileName()
      .Requires(RequiredName::PartName, kPartNameRequiredText)
      .TrimsPartName()
      .FormsForTheSheet()
      .Checks(DestinationCheck::NewPart)
      .RefusesDoubleQuotes();
}

// Pairs a kind with its row so that RowOf can look the row up.
struct ImportRow {
  ImportFormKind kind;
  OptionFormRow row;
};

// The sheet is bound with limit 0 because it is exchanged as an integer from 0 to 9999, not as
// text. The part-copy row binds no directives path and binds the name after the description. SAT
// forms no file name, checks no destination and refuses no double quotes.
const ImportRow kRows[] = {
    {ImportFormKind::Iges, PartRow(ImportIgesDialogTemplate, naming::TranslationType::ImportIges)
                               .Bind(F::DirectivesPath, kDirectivesPath, 256)
                               .Bind(F::PartName, kPartName, 70)
                               .Bind(F::Sheet, kSheetNumber, 0)
                               .Bind(F::SourceDescription, kSourceDescription, 300)},
    {ImportFormKind::Dxf, PartRow(ImportDxfDialogTemplate, naming::TranslationType::ImportDxf)
                              .Bind(F::DirectivesPath, kDirectivesPath, 300)
                              .Bind(F::PartName, kPartName, 70)
                              .Bind(F::Sheet, kSheetNumber, 0)
                              .Bind(F::SourceDescription, kDxfSourceDescription, 300)},
    {ImportFormKind::Vda, PartRow(ImportVdaDialogTemplate, naming::TranslationType::ImportVda)
                              .Bind(F::DirectivesPath, kDirectivesPath, 300)
                              .Bind(F::PartName, kPartName, 70)
                              .Bind(F::Sheet, kSheetNumber, 0)
                              .Bind(F::SourceDescription, kVdaSourceDescription, 300)},
    {ImportFormKind::PartCopy, PartRow(ImportPartCopyDialogTemplate, naming::TranslationType::PartToPart)
                                   .Bind(F::Sheet, kSheetNumber, 0)
                                   .Bind(F::SourceDescription, kSourceDescription, 500)
                                   .Bind(F::PartName, kPartName, 70)},
    // OK only reads the fields: an empty name is the driver's to replace.
    {ImportFormKind::Sat, OptionFormRow(ImportSatDialogTemplate, naming::TranslationType::ImportSat)
                              .Bind(F::SourceDescription, kSatSourceDescription, 400)
                              .Bind(F::PartName, kSatPartName, 70)
                              .Bind(F::Sheet, kSheetNumber, 0)},
};

// Linear search over the table: a kind without a row falls back to the first entry, the IGES row.
const OptionFormRow& RowOf(ImportFormKind kind) {
  for (const ImportRow& row : kRows) {
    if (row.kind == kind) return row.row;
  }
  return kRows[0].row;
}

}  // namespace

// The services are moved into the base, which calls them at OK and at the browse buttons.
ImportOptionsDialog::ImportOptionsDialog(ImportFormKind kind, OptionFormServices services)
    : OptionsDialog(RowOf(kind), std::move(services)) {}

}  // namespace koraie::forms
