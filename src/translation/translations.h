#pragma once
// The translation routines: each runs the translators one conversion needs,
// checks that the output was written, and returns the outcome of its last
// run (result 0, 2 or 3, the command, the run files and the status lines).
// Every work file a routine makes (temporary parts, generated directives,
// batch files, extra message logs) is gone when it returns; the run files
// of the conversion are the caller's.
#include <cstddef>
#include <string>

#include "runner/run_outcome.h"
#include "translation/conversion.h"

namespace koraie::translation {

// A part (ASCII, or binary through a temporary ASCII copy) to an exchange
// file.
runner::RunOutcome TranslatePartToIges(const Conversion& conversion);
runner::RunOutcome TranslatePartToProE(const Conversion& conversion);
runner::RunOutcome TranslatePartToDxf(const Conversion& conversion);
// Without a chosen directives file the standard ones are written for the run.
runner::RunOutcome TranslatePartToVda(const Conversion& conversion);

// A part to a new part file in the output format, with the part name and
// sheet of the conversion.
runner::RunOutcome TranslatePartToPart(const Conversion& conversion);

// An exchange file to a part file in the output format, with the part name
// and sheet of the conversion.
runner::RunOutcome TranslateIgesToPart(const Conversion& conversion);
runner::RunOutcome TranslateDxfToPart(const Conversion& conversion);
// Without a chosen directives file the standard ones are written for the run.
runner::RunOutcome TranslateVdaToPart(const Conversion& conversion);

// An STL file (ASCII or binary, told by its first line) to a TOVE PLX file.
// The result is 3 whenever the PLX file is missing afterwards.
runner::RunOutcome TranslateStlToPlx(const Conversion& conversion);

// Whether the file at `path` is an ASCII STL file: its first line, line end
// included, fits in kStlFirstLineLimit characters (a binary file's 80-byte
// header as a rule holds no line feed that early).
constexpr std::size_t kStlFirstLineLimit = 59;
bool IsAsciiStl(const std::string& path);

// The directives files written when the user chose none.
extern const char kVdaExportDirectives[];
extern const char kVdaImportDirectives[];

// The notes a two-step import appends to the log before its second run.
constexpr const char kBinaryNote[] = "\n Creating Binary VKT Part from Ascii VKT Part\n";
constexpr const char kNameSheetNote[] = "\nAdding Name/Sheet to translated VKT Part\n";

}  // namespace koraie::translation
