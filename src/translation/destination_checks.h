#pragma once
// Whether the output file an option form names may be written: 0 lets the
// form close, 1 keeps it open after the user was told why. `outputPath` is
// the file the translation would write, `sourcePath` the file it reads.
#include <string>

namespace koraie::translation {

constexpr const char kExistingPartText[] =
    "The destination VKT Part file currently exists.\n\n"
    "Overwriting an existing VKT Part file is not allowed.\n\n"
    "A different VKT Part Name must be specified\n";
constexpr const char kSameFileText[] =
    "The destination and source files are the same!\n\n"
    "The translation cannot be performed.\n";
constexpr const char kOverwriteQuestion[] =
    "The destination file currently exists.\n\n"
    "Do you want to overwrite the current file?\n";

// For outputs that are VKT Part files: an existing file is never replaced.
int CheckNewPartDestination(const std::string& outputPath, const std::string& sourcePath);

// For exchange files: an existing file is replaced when the user agrees.
int CheckOverwriteDestination(const std::string& outputPath, const std::string& sourcePath);

// Whether the output is the source: the same path text, or the same file
// reached another way (a link, "..", a doubled separator).
bool DestinationIsSource(const std::string& outputPath, const std::string& sourcePath);

}  // namespace koraie::translation
