#pragma once
// What the import browser makes of a file: the type it lists it under, told
// by the name alone, and the kind it imports it as, told by the name and the
// file's first lines.
#include <cstddef>
#include <string>
#include <string_view>

namespace koraie::import {

// Type codes of the list.
enum ListedType : int {
  kNotListed = -1,
  kPlainFile = 0,
  kPartFile = 1,
  kIgesFile = 2,
  kDxfFile = 3,
  kVdaFile = 4,
  kSatFile = 5,
};

// Kinds an opened file is imported as.
enum ImportKind : int {
  kNotImportable = 0,
  kVktPart = 1,
  kIges = 2,
  kDxf = 3,
  kVdaFs = 4,
  kSat = 5,
};

struct FileType {
  int code = kNotListed;
  std::string typeText;  // "File", "KoraVKT Part", ...
  std::string partText;  // "name/sheet" of a readable part, else empty
};

// The list type of the file at `path`, by the end of its name and the SAT
// flags of the import state; a part file's name and sheet come from its
// header. kNotListed when the file does not exist.
FileType FileTypeByExtension(const std::string& path);

// As FileTypeByExtension, for a file that is known to exist (the folder scan
// has just read its status). Devices and pipes are never opened.
FileType FileTypeOfExistingFile(const std::string& path, bool special);

// How many bytes ClassifyImportFile reads at most: the first two lines and
// room for the comment groups some DXF writers put before them.
constexpr std::size_t kClassifyReadLimit = 4096;

// The import kind of the file at `path`. Only a regular, readable file is
// importable; a SAT file is told by its name and never opened; other files
// by their first kClassifyReadLimit bytes, then by their part header.
int ClassifyImportFile(const std::string& path);

// The rules over the first lines alone: kIges, kDxf, kVdaFs or
// kNotImportable (also when the bytes end before a second line).
int ClassifyLeadingLines(std::string_view head);

}  // namespace koraie::import
