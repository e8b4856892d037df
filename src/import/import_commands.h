#pragma once
// The command forms of the three import translators. Like the export forms
// (export/export_commands.h) each starts with the translator folder and the
// program, and names in Problem() a value it cannot carry.
#include <string>

#include "runner/command_text.h"

namespace koraie::import {

// The IGES reader: `source` to the ASCII part `output` named `partName` on
// `sheet`, with the drafting standard 'a' or 'd'; a non-empty `directives`
// follows at the end.
runner::CommandText IgesReaderCommand(const std::string& source, const std::string& output,
                                      const std::string& partName, int sheet, char standard,
                                      const std::string& logFile, const std::string& directives);

// The DXF translator in its import mode: `source` to the ASCII part
// `output` without name and sheet.
runner::CommandText DxfReaderCommand(const std::string& source, const std::string& output,
                                     char trace, const std::string& logFile,
                                     const std::string& directives);

// The VDA-FS translator driven by `directives`: `source` to the ASCII part
// `output` without name and sheet.
runner::CommandText VdaReaderCommand(const std::string& source, const std::string& output,
                                     const std::string& directives, const std::string& logFile);

}  // namespace koraie::import
