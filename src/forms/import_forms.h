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
};

}  // namespace koraie::forms
