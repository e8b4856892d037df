// The fuzz input becomes an IGES file whose third Start line proposes the
// part name of an import.
#include <cstdint>
#include <string>

#include "fuzz_input_file.h"
#include "import/iges_part_name.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const koraie::fuzz::FuzzInputFolder folder;
  const std::string path = folder.Write("input.igs", data, size);
  if (path.empty()) return 0;
  const std::string name = koraie::import::IgesPartNameOf(path);
  // At most the 72 name columns, no trailing blank, no line end, no NUL:
  // the name goes to the host as a C string and into a command as a word.
  if (name.size() > 72) __builtin_trap();
  if (!name.empty() && name.back() == ' ') __builtin_trap();
  if (name.find_first_of(std::string("\n\0", 2)) != std::string::npos) __builtin_trap();
  // The name is taken from the input's own bytes.
  if (!name.empty() &&
      std::string(reinterpret_cast<const char*>(data), size).find(name) == std::string::npos) {
    __builtin_trap();
  }
  return 0;
}
