#pragma once
// The "From" texts of the option forms: what the source of a translation is.
#include <string>

#include "partfile/part_info.h"

namespace koraie::forms {

// A part file's description from its information, one line each for name,
// sheet, format, date and time.
std::string SourceDescription(const partfile::PartInfo& info);
// Shown when a part file's information cannot be read.
constexpr const char kNoSourceDescription[] = "Error obtaining source Part Information!";
// The part the host describes to the SAT export form.
std::string SatSourceDescription(const std::string& partName, int sheet, int binaryFlag);
// " IGES File Name:\n   NAME\n": an exchange file by its `word` and name.
std::string FileNameDescription(const char* word, const std::string& fileName);

using partfile::SheetNumberOf;

}  // namespace koraie::forms
