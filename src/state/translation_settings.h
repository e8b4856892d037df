#pragma once
// The options of the conversion under way. Process-wide and never reset:
// the last choices become the next defaults.
#include <string>

namespace koraie::state {

// Kind of the conversion under way; picks the extension of formed names.
enum TranslationType : int {
  kExportSat = 0,
  kPartToPart = 1,
  kExportIges = 2,
  kImportIges = 3,
  kExportDxf = 4,
  kImportDxf = 5,
  kExportVda = 6,
  kImportVda = 7,
  kImportSat = 8,
  kExportProE = 9,
};

struct TranslationSettings {
  std::string sourceFolder;
  std::string sourceFileName;
  std::string destinationFolder;
  std::string outputFileName;
  std::string lastExportFolder;
  std::string partName;
  int sheetNumber = 1;
  char sourceFormat = 0;  // 'A' ASCII, anything else binary
  char outputFormat = 0;  // 'A' ASCII, anything else binary
  std::string directivesPath;
  std::string allViews = "yes";
  char dxfTrace = 'n';
  char igesDraftingStandard = 'a';
  int satVersion = 6;
  int satUnits = 1;
  int satDraftingStandard = 6;
  int translationType = kExportSat;
};

// The one process-wide record; only ResetAll() (tests) brings back the
// initial values.
TranslationSettings& Settings();

}  // namespace koraie::state
