// The fuzz input becomes a file that the import browser lists and opens: its
// list type by name and its import kind by its first lines and its header.
#include <cstdint>
#include <string>

#include "fuzz_input_file.h"
#include "import/file_recognition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const koraie::fuzz::FuzzInputFolder folder;
  const std::string path = folder.Write("input.dat", data, size);
  if (path.empty()) return 0;
  const std::string head(reinterpret_cast<const char*>(data),
                         size < koraie::import::kClassifyReadLimit ? size
                                                                   : koraie::import::kClassifyReadLimit);

  using koraie::import::ImportKind;
  const ImportKind kind = koraie::import::ClassifyImportFile(path);
  if (kind == ImportKind::Sat) __builtin_trap();  // a file not named .sat is never a SAT file
  // What the first lines decide, the file decides the same way.
  const ImportKind byLines = koraie::import::ClassifyLeadingLines(head);
  if (byLines != ImportKind::NotImportable && byLines != kind) __builtin_trap();

  const koraie::import::SatListing listing = size % 2 == 0 ? koraie::import::SatListing::Listed
                                                           : koraie::import::SatListing::Hidden;
  const koraie::import::FileType type = koraie::import::FileTypeByExtension(path, listing);
  if (type.code != koraie::import::ListedType::Plain || type.typeText != "File") __builtin_trap();
  return 0;
}
