// The fuzz input becomes a file that the recogniser and the part information
// query read, as they read any file a user points them at.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "partfile/header_recognition.h"
#include "partfile/part_info.h"
#include "partfile/record_files.h"
#include "partfile/text_units.h"
#include "platform/files.h"

namespace {

// One file, rewritten for every input, in a folder removed at exit.
struct FuzzFile {
  FuzzFile() : folder(koraie::platform::MakeTemporaryFolder("koraie-fuzz-")), path(folder + "/input.kpr") {}
  ~FuzzFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string folder;
  std::string path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFile file;
  std::FILE* out = std::fopen(file.path.c_str(), "wb");
  if (!out) return 0;
  if (size > 0) std::fwrite(data, 1, size, out);
  std::fclose(out);

  koraie::partfile::RecognitionResult result = koraie::partfile::IdentifyPartFile(file.path);
  if (result.kind.size() != koraie::partfile::kKindWidth || result.name.size() != koraie::partfile::kNameWidth ||
      result.description.size() != koraie::partfile::kDescriptionWidth) {
    __builtin_trap();
  }
  koraie::partfile::PartInfo info;
  int status = koraie::partfile::GetPartInfo(file.path, info);
  if (status == 0 && (info.partName.size() > 70 || info.sheet.size() > 4 || info.date.size() > 10 ||
                      info.time.size() > 5)) {
    __builtin_trap();
  }
  // Nothing may stay open between calls.
  if (koraie::partfile::SlotInUse(1) || koraie::partfile::TextUnitInput(koraie::partfile::kRecognitionUnit)) {
    __builtin_trap();
  }
  return 0;
}
