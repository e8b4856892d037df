#pragma once
// The conversions koraie-convert runs, one row each: the translation
// routine the matching driver calls, how the output is named, and the
// command lines a dry run shows.
#include <string>
#include <vector>

#include "runner/command_text.h"
#include "runner/run_outcome.h"
#include "naming/part_file_name.h"
#include "translation/conversion.h"

namespace koraie::convert {

// How a format's form proposes the output name.
enum class NameRule {
  PartNameSheetOne,  // IGES, Pro/ENGINEER: from the part name, sheet 1
  SourceName,        // DXF, VDA: from the source's part name and sheet, extension completed
  PartNameSheet,     // every VKT Part output: from the part name and the chosen sheet
  SourceStem,        // STL: the source's name with the PLX extension
};

// The work files a dry run names in its command lines.
struct WorkNames {
  std::string logFile;
  std::string errorFile;
  std::string temporaryPart;
  std::string secondLog;
  std::string directives;  // the standard directives, when none is chosen
};

struct FormatRow {
  const char* kind;  // as the report names it: "iges", "dxf", "vda", "proe", "part", "stl"
  naming::TranslationType type;
  NameRule rule;
  const char* extension;  // completes the DXF and VDA names and names PLX files
  bool partOutput;        // a VKT Part: the forms never replace one
  bool takesPartName;     // the translator carries the part name
  runner::RunOutcome (*translate)(const translation::Conversion&);
  // The commands the translation runs when each step succeeds.
  std::vector<runner::CommandText> (*commands)(const translation::Conversion&, const WorkNames&);
};

// The export to `to` (iges, dxf, vda, proe, part); null for another word.
const FormatRow* ExportFormat(const std::string& to);

// The imports, by what the import browser recognises.
const FormatRow& ImportIges();
const FormatRow& ImportDxf();
const FormatRow& ImportVda();
const FormatRow& ImportPart();
const FormatRow& ImportStl();

}  // namespace koraie::convert
