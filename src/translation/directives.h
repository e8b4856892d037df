#pragma once
// The directives file a VDA-FS run is given when the user chose none.
#include <string>

#include "naming/work_files.h"
#include "translation/conversion.h"

namespace koraie::translation {

// The user's directives file, or - when there is none - a new work file of
// `guard` holding `standardLines`. The new file's path is used even when it
// could not be written, as the translator then says in its log.
std::string DirectivesFor(const Conversion& conversion, const char* standardLines,
                          naming::WorkFileGuard& guard);

}  // namespace koraie::translation
