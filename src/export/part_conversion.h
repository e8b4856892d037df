#pragma once
// The part converter's runs on the export side: a temporary ASCII copy of a
// binary source, and the copy of a part into a new part file.
#include <string>

namespace koraie::exporting {

// Copies the source part (sourceFolder, sourceFileName) into the ASCII part
// `temporaryPath`; the result of the run (0, 2 or 3). The caller deletes the
// copy.
int ConvertPartToAscii(const std::string& temporaryPath);

// Copies the source part to outputFileName in the destination, in the form
// of outputFormat, with partName and sheetNumber; result 0, 2 or 3 with the
// status lines set.
int CopyPartFile();

}  // namespace koraie::exporting
