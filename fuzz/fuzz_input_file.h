#pragma once
// Fuzz inputs that the code under test reads as files: a folder made for
// one input and removed with its files when the input is done. (A folder
// kept for the whole run would outlive it: libFuzzer ends without running
// destructors of statics.)
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/files.h"

namespace koraie::fuzz {

class FuzzInputFolder {
 public:
  FuzzInputFolder() : folder_(platform::MakeTemporaryFolder("koraie-fuzz-")) {}
  ~FuzzInputFolder() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  FuzzInputFolder(const FuzzInputFolder&) = delete;
  FuzzInputFolder& operator=(const FuzzInputFolder&) = delete;

  const std::string& path() const { return folder_; }

  // Writes the file `name` with the bytes given; its path, or an empty text
  // when it could not be written.
  std::string Write(const std::string& name, const void* data, std::size_t size) const {
    if (folder_.empty()) return std::string();
    const std::string path = folder_ + "/" + name;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return std::string();
    const bool written = size == 0 || std::fwrite(data, 1, size, out) == size;
    return std::fclose(out) == 0 && written ? path : std::string();
  }

 private:
  std::string folder_;
};

}  // namespace koraie::fuzz
