// The fuzz input becomes an STL file. It counts as ASCII exactly when a line
// feed comes within its first 59 bytes and before any NUL.
#include <cstdint>
#include <string>

#include "fuzz_input_file.h"
#include "translation/translations.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const koraie::fuzz::FuzzInputFolder folder;
  const std::string path = folder.Write("input.stl", data, size);
  if (path.empty()) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t end = bytes.substr(0, 59).find_first_of(std::string("\n\0", 2));
  const bool expected = end != std::string::npos && bytes[end] == '\n';
  if (koraie::translation::IsAsciiStl(path) != expected) __builtin_trap();
  return 0;
}
