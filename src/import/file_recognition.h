#pragma once
// What the import browser makes of a file: the type it lists it under, told
// by the name alone, and the kind it imports it as, told by the name and the
// file's first lines.
#include <cstddef>
#include <string>
#include <string_view>

namespace koraie::import {

// The type a file is listed under.
enum class ListedType { NotListed, Plain, Part, Iges, Dxf, Vda, Sat };

// Kinds an opened file is imported as.
enum class ImportKind { NotImportable, VktPart, Iges, Dxf, VdaFs, Sat };

// How a browser call lists SAT files.
enum class SatListing {
  Hidden,  // as plain files
  Listed,  // as "SAT File", with all other files
  Only,    // as "SAT File", and nothing else
};

struct FileType {
  ListedType code = ListedType::NotListed;
  std::string typeText;  // "File", "KoraVKT Part", ...
  std::string partText;  // "name/sheet" of a readable part, else empty
};

// The list type of the file at `path`, by the end of its name and how SAT
// files are listed; a part file's name and sheet come from its header.
// NotListed when the file does not exist.
FileType FileTypeByExtension(const std::string& path, SatListing satListing);

// As FileTypeByExtension, for a file that is known to exist (the folder scan
// has just read its status). Devices and pipes are never opened.
FileType FileTypeOfExistingFile(const std::string& path, bool special, SatListing satListing);

// How many bytes ClassifyImportFile reads at most: the first two lines and
// room for the comment groups some DXF writers put before them.
constexpr std::size_t kClassifyReadLimit = 4096;

// The import kind of the file at `path`. Only a regular, readable file is
// importable; a SAT file is told by its name and never opened; other files
// by their first kClassifyReadLimit bytes, then by their part header.
ImportKind ClassifyImportFile(const std::string& path);

// The rules over the first lines alone: Iges, Dxf, VdaFs or NotImportable
// (also when the bytes end before a second line).
ImportKind ClassifyLeadingLines(std::string_view head);

}  // namespace koraie::import
