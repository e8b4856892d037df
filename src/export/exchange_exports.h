#pragma once
// The exports to exchange formats: IGES, Pro/ENGINEER, DXF and VDA-FS. Each
// reads the translation settings, runs its translator on an ASCII part (a
// binary source is first copied to a temporary ASCII part), checks that the
// output was written and sets the status lines. Result 0, 2 or 3.
#include <string>

namespace koraie::exporting {

int ExportToIges();
int ExportToProE();
int TranslatePartToDxf();
int TranslatePartToVda();

// The directives file written for a VDA-FS export when the user chose none.
extern const char kVdaExportDirectives[];

}  // namespace koraie::exporting
