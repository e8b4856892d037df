#pragma once
// The paths every export translation works with, and the status lines it
// leaves for the results window.
#include <string>
#include <string_view>

namespace koraie::exporting {

// sourceFolder + separator + sourceFileName.
std::string SourcePath();

// The output file `fileName` in destinationFolder, or next to the source
// when no destination folder is set.
std::string DestinationPath(const std::string& fileName);

// After a run with result `code`: when it is 0, the output must exist; the
// status lines say "<word> File generated" with the location, or "<word>
// File not generated" and the result becomes 3. Other codes keep the status
// lines the runner left. Returns the result.
int ReportOutput(int code, std::string_view word, const std::string& outputPath);

}  // namespace koraie::exporting
