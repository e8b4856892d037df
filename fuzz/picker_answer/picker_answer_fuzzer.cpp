// The fuzz input becomes the external selector's answer file. The answer is
// the start of the first line, holds no line feed or NUL, ends in no CR that
// belonged to the line end, and reads the same with CR LF line ends.
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_input_file.h"
#include "line_ends.h"
#include "selection/picker_answer.h"

namespace selection = koraie::selection;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const koraie::fuzz::FuzzInputFolder folder;
  const std::string path = folder.Write(selection::kAnswerFileName, data, size);
  if (path.empty()) return 0;

  const std::optional<std::string> answer = selection::ReadPickerAnswer(path);
  if (!answer) __builtin_trap();  // a plain file of ours is always read
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (answer->size() > selection::kAnswerReadLimit) __builtin_trap();
  if (bytes.compare(0, answer->size(), *answer) != 0) __builtin_trap();
  if (answer->find('\n') != std::string::npos || answer->find('\0') != std::string::npos) __builtin_trap();

  if (const std::optional<std::string> crlf = koraie::fuzz::WithCrLf(data, size)) {
    const std::string crlfPath = folder.Write("crlf", crlf->data(), crlf->size());
    const std::optional<std::string> again = selection::ReadPickerAnswer(crlfPath);
    // Past the read limit the two files are cut at different places.
    if (crlf->size() <= selection::kAnswerReadLimit && again != answer) __builtin_trap();
  }
  return 0;
}
