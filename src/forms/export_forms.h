#pragma once
// The export option forms: one family for IGES, Pro/ENGINEER, DXF, VDA-FS,
// VKT Part copy and SAT. The family's base holds the field exchange, the
// shared buttons, the radio groups and the OK steps; each form is one row of
// a table (template, fields, extension, required-field rule and message,
// trims, destination check).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "ui/form.h"

namespace koraie::forms {

constexpr int kExportIgesDialogId = 2010;
constexpr int kExportProEDialogId = 2020;
constexpr int kExportDxfDialogId = 2012;
constexpr int kExportVdaDialogId = 2013;
constexpr int kExportPartCopyDialogId = 2017;
constexpr int kExportSatDialogId = 2018;

// Control ids shared by the family.
namespace export_controls {
constexpr int kDestinationFolder = 2023;
constexpr int kDirectivesButton = 2024;
constexpr int kDirectivesPath = 2025;
constexpr int kFolderButton = 2027;
constexpr int kPartNameLabel = 2030;
constexpr int kPartName = 2033;
constexpr int kSheetLabel = 2034;
constexpr int kSheetNumber = 2036;
constexpr int kSatVersion = 2037;
constexpr int kSatVersionLabel = 2038;
constexpr int kPartFileNameLabel = 2043;
constexpr int kPartFileName = 2045;
constexpr int kSourceDescription = 2048;
constexpr int kFormatGroup = 2058;
constexpr int kAscii = 2060;
constexpr int kBinary = 2062;
constexpr int kFromGroup = 2064;
constexpr int kToGroup = 2066;
constexpr int kTraceGroup = 2078;
constexpr int kTraceYes = 2079;
constexpr int kTraceNo = 2080;
constexpr int kAllViewsGroup = 2081;
constexpr int kAllViewsYes = 2082;
constexpr int kAllViewsNo = 2083;
constexpr int kFileName = 2084;
constexpr int kFileNameLabel = 2085;
}  // namespace export_controls

// What a form reaches outside itself through, given by the driver that
// shows it.
struct ExportFormServices {
  // Destination checks for a completed output file name: 0 lets the form
  // close, anything else keeps it open (the check has told the user why).
  std::function<int(const std::string& fileName)> checkOverwriteDestination;
  std::function<int(const std::string& fileName)> checkNewPartDestination;
  // Runs the folder selection on the shared destination folder; true when
  // a folder was chosen.
  std::function<bool()> selectDestinationFolder;
  // The directives file the user chose, or nothing.
  std::function<std::optional<std::string>()> chooseDirectivesPath;
};

enum class ExportFormKind { Iges, ProE, Dxf, Vda, PartCopy, Sat };

struct ExportFormRow;

// Our own refusals at OK, beside the documented ones.
// A value that the translator command carries in double quotes.
std::string DoubleQuoteRefusalText(const std::string& what);
// The SAT form without a destination folder: the out path would lie at the
// root of the file system.
constexpr const char kFolderRequiredText[] = "An Export To Folder is required!\n";

// The SAT version list: entry texts by version 1 to 6.
constexpr const char* kSatVersionTexts[] = {" 1.6", " 1.7", " 2.0", " 2.1", " 3.0", " 4.0"};

class ExportOptionsDialog : public ui::Form {
 public:
  ExportOptionsDialog(ExportFormKind kind, ExportFormServices services);

  // Bound fields; a form exchanges those its row names, in the row's order.
  std::string destinationFolder;
  std::string sourceDescription;
  std::string partName;
  std::string directivesPath;
  std::string fileName;
  int sheetNumber = 0;

  ExportFormKind Kind() const;

 protected:
  void OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(ui::DataExchange& exchange) override;

 private:
  void ClearOptionalFileName();
  void ChooseDirectivesPath();
  void BrowseExportFolder();
  // Shows `text` with the stop icon; the form stays open.
  void Refuse(const std::string& text);
  bool RefusesDoubleQuotes();
  void CompleteFileName();

  const ExportFormRow& row_;
  ExportFormServices services_;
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
