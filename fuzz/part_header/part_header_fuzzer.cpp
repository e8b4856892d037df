// The fuzz input becomes a file that the recogniser and the part information
// query read, as they read any file a user points them at.
#include <cstdint>
#include <string>

#include "fuzz_input_file.h"
#include "partfile/header_recognition.h"
#include "partfile/part_info.h"
#include "partfile/record_files.h"
#include "partfile/text_units.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const koraie::fuzz::FuzzInputFolder folder;
  const std::string path = folder.Write("input.kpr", data, size);
  if (path.empty()) return 0;

  koraie::partfile::RecognitionResult result = koraie::partfile::IdentifyPartFile(path);
  if (result.kind.size() != koraie::partfile::kKindWidth || result.name.size() != koraie::partfile::kNameWidth ||
      result.description.size() != koraie::partfile::kDescriptionWidth) {
    __builtin_trap();
  }
  koraie::partfile::PartInfo info;
  int status = koraie::partfile::GetPartInfo(path, info);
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
