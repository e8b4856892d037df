#pragma once
// The import option forms: IGES, DXF, VDA-FS, VKT Part copy and SAT, each a
// row of the option-form family. The four that make a VKT Part form the
// output file name from the part name and sheet at OK and refuse an
// existing destination; the SAT form only collects the choices.
#include <string>

#include "forms/option_forms.h"

namespace koraie::forms {

constexpr int kImportIgesDialogId = 2011;
constexpr int kImportDxfDialogId = 2014;
constexpr int kImportVdaDialogId = 2015;
constexpr int kImportPartCopyDialogId = 2016;
constexpr int kImportSatDialogId = 2019;

enum class ImportFormKind { Iges, Dxf, Vda, PartCopy, Sat };

constexpr const char kPartNameRequiredText[] = "A VKT Part Name is required!\n";

class ImportOptionsDialog : public OptionsDialog {
 public:
  ImportOptionsDialog(ImportFormKind kind, OptionFormServices services);

  ImportFormKind Kind() const { return kind_; }

 private:
  ImportFormKind kind_;
};

class ImportIgesDialog : public ImportOptionsDialog {
 public:
  explicit ImportIgesDialog(OptionFormServices services)
      : ImportOptionsDialog(ImportFormKind::Iges, std::move(services)) {}
};

class ImportDxfDialog : public ImportOptionsDialog {
 public:
  explicit ImportDxfDialog(OptionFormServices services)
      : ImportOptionsDialog(ImportFormKind::Dxf, std::move(services)) {}
};

class ImportVdaDialog : public ImportOptionsDialog {
 public:
  explicit ImportVdaDialog(OptionFormServices services)
      : ImportOptionsDialog(ImportFormKind::Vda, std::move(services)) {}
};

class ImportPartCopyDialog : public ImportOptionsDialog {
 public:
  explicit ImportPartCopyDialog(OptionFormServices services)
      : ImportOptionsDialog(ImportFormKind::PartCopy, std::move(services)) {}
};

class ImportSatDialog : public ImportOptionsDialog {
 public:
  explicit ImportSatDialog(OptionFormServices services)
      : ImportOptionsDialog(ImportFormKind::Sat, std::move(services)) {}
};

}  // namespace koraie::forms
