#pragma once
// Text files opened under caller-chosen unit numbers and read line by line
// or as free-format lists (see text_input.h).
#include <string_view>

#include "partfile/text_input.h"

namespace koraie::partfile {

// What OpenTextUnit does about the file before opening it.
enum class Existence {
  kMustExist = 2,
  kCreateWhenMissing = 1,  // made empty when it does not exist
  kReplace = 3,            // made empty, replacing an existing file
  kCreateNew = 4,          // made empty; an existing file gives status -3
};
enum class TextForm { kFormatted = 1, kUnformatted = 2 };

// Opens the file named by the field (up to its last non-blank character,
// unchanged) for reading under `unit`; a unit already open is closed first.
// Status 0; a failed creation gives the system's error number, an existing
// file with kCreateNew -3, and an open that fails (a missing file, a folder,
// a negative unit) -4.
int OpenTextUnit(std::string_view pathField, Existence existence, TextForm form, int unit);

// The reading side of an open unit; null when the unit is not open.
TextInput* TextUnitInput(int unit);

// Closes a unit with disposition "keep" or "delete" (case and trailing
// blanks do not matter). 0 on success; 1 when the unit is not open, the
// disposition is unknown (the unit stays open), or closing or deleting fails.
int CloseTextUnit(int unit, std::string_view disposition);

}  // namespace koraie::partfile
