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

namespace export_controls = option_controls;

using ExportFormServices = OptionFormServices;

enum class ExportFormKind { Iges, ProE, Dxf, Vda, PartCopy, Sat };

class ExportOptionsDialog : public OptionsDialog {
 public:
  ExportOptionsDialog(ExportFormKind kind, ExportFormServices services);

  ExportFormKind Kind() const { return kind_; }

 private:
  ExportFormKind kind_;
};

class ExportIgesDialog : public ExportOptionsDialog {
 public:
  explicit ExportIgesDialog(ExportFormServices services)
      : ExportOptionsDialog(ExportFormKind::Iges, std::move(services)) {}
};

class ExportProEDialog : public ExportOptionsDialog {
 public:
  explicit ExportProEDialog(ExportFormServices services)
      : ExportOptionsDialog(ExportFormKind::ProE, std::move(services)) {}
};

class ExportDxfDialog : public ExportOptionsDialog {
 public:
  explicit ExportDxfDialog(ExportFormServices services)
      : ExportOptionsDialog(ExportFormKind::Dxf, std::move(services)) {}
};

class ExportVdaDialog : public ExportOptionsDialog {
 public:
  explicit ExportVdaDialog(ExportFormServices services)
      : ExportOptionsDialog(ExportFormKind::Vda, std::move(services)) {}
};

class ExportPartCopyDialog : public ExportOptionsDialog {
 public:
  explicit ExportPartCopyDialog(ExportFormServices services)
      : ExportOptionsDialog(ExportFormKind::PartCopy, std::move(services)) {}
};

class ExportSatDialog : public ExportOptionsDialog {
 public:
  explicit ExportSatDialog(ExportFormServices services)
      : ExportOptionsDialog(ExportFormKind::Sat, std::move(services)) {}
};

}  // namespace koraie::forms
