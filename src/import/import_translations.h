#pragma once
// The translations of an opened IGES, DXF or VDA-FS file into a VKT Part
// file, and the part converter's two follow-up steps. Each reads the shared
// settings, returns the result of its last run (0, 2 or 3) with the status
// lines set, and deletes every temporary file it made on every way out.
#include <string>

namespace koraie::import {

constexpr const char kBinaryNote[] = "\n Creating Binary VKT Part from Ascii VKT Part\n";
constexpr const char kNameSheetNote[] = "\nAdding Name/Sheet to translated VKT Part\n";

// The lines of the directives file made for a VDA-FS import without a
// chosen one.
extern const char kVdaImportDirectives[];

int TranslateIgesToPart();
int TranslateDxfToPart();
int TranslateVdaToPart();

// The ASCII part `input` to the binary part at the destination.
int ConvertAsciiToBinaryPart(const std::string& input);
// The ASCII part `input` to the destination in the chosen form, with the
// chosen part name and sheet.
int PutNameSheetIntoPart(const std::string& input);

}  // namespace koraie::import
