#pragma once
// The export option forms: IGES, Pro/ENGINEER, DXF, VDA-FS, VKT Part copy
// and SAT, each a row of the option-form family.
#include <string>

#include "forms/option_forms.h"

namespace koraie::forms {

constexpr int kExportIgesDialogId = 2010;
constexpr int kExportProEDialogId = 2020;
constexpr int kExportDxfDialogId = 2012;
constexpr int kExportVdaDialogId = 2013;
constexpr int kExportPartCopyDialogId = 2017;
constexpr int kExportSatDialogId = 2018;

enum class ExportFormKind { Iges, ProE, Dxf, Vda, PartCopy, Sat };

class ExportOptionsDialog : public OptionsDialog {
 public:
  ExportOptionsDialog(ExportFormKind kind, OptionFormServices services);
};

}  // namespace koraie::forms
