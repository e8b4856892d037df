#pragma once
// The export driver: ExportPart, ExportSatPart and GetExportPath as the
// entry points hand them over, after the environment was prepared.
#include <optional>
#include <string>

#include "koraie/koraie.h"

namespace koraie::exporting {

// Export kinds the host passes to ExportPart, as koraie.h names them.
using ExportKind = koraie_export_kind;
constexpr ExportKind kExportKindIges = KORAIE_EXPORT_IGES;
constexpr ExportKind kExportKindDxf = KORAIE_EXPORT_DXF;
constexpr ExportKind kExportKindVda = KORAIE_EXPORT_VDA;
constexpr ExportKind kExportKindPartCopy = KORAIE_EXPORT_PART_COPY;
constexpr ExportKind kExportKindProE = KORAIE_EXPORT_PROE;

// Results handed to the host.
constexpr int kExportDone = KORAIE_RESULT_DONE;
constexpr int kExportCancelled = KORAIE_RESULT_CANCELLED;

// The longest folders the driver's records and forms hold; a longer one
// from the host is refused, never cut (a cut path names another file).
constexpr std::size_t kDestinationFolderLimit = 259;
constexpr std::size_t kSourceFolderLimit = 263;
constexpr std::size_t kSatFolderLimit = 256;

// Exports the host's part at `sourcePath` as `kind`; kExportDone or
// kExportCancelled. The host's part file and the run's log and error files
// are deleted on every way through.
int ExportPart(int kind, const std::string& defaultFolder, const std::string& sourcePath);

struct SatChoice {
  std::string path;  // without extension
  int version = 0;
};

// Asks where to write a SAT file of the part described and in which version.
std::optional<SatChoice> ExportSatPart(const std::string& defaultFolder,
                                       const std::string& partName, int sheet, int binaryFlag);

// baseFolder + separator + "export" + the time key.
std::string GetExportPath(const std::string& baseFolder);

// Our message for a folder or path from the host that does not fit.
std::string TooLongText(const std::string& what, const std::string& value, std::size_t limit);

}  // namespace koraie::exporting
