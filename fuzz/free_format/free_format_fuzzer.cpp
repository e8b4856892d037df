// Reads the fuzz input as the header and body of a legible file: fixed-width
// lines and free-format integer and real lists, then every value converter
// on the input as one text.
#include <algorithm>
#include <cstdint>
#include <string>

#include "partfile/text_input.h"

using koraie::partfile::ListReader;
using koraie::partfile::ReadOutcome;
using koraie::partfile::TextInput;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TextInput input(data, size);
  std::string field;
  while (ReadLineField(input, 70, field) == ReadOutcome::kDone) {
    if (field.size() != 70) __builtin_trap();
    {
      ListReader list(input);
      std::int32_t count = 0;
      if (list.Integer(count) == ReadOutcome::kDone) {
        int more = std::min(std::max(count, 1), 13);
        std::int32_t value;
        for (int i = 0; i < more && list.Integer(value) == ReadOutcome::kDone; ++i) {
        }
      }
    }
    if (ReadLineField(input, 26, field) != ReadOutcome::kDone) break;
    ListReader list(input);
    double real;
    for (int i = 0; i < 96 && list.Real(real) == ReadOutcome::kDone; ++i) {
    }
  }

  std::string text(reinterpret_cast<const char*>(data), std::min<size_t>(size, 4096));
  std::int32_t integer;
  double real;
  koraie::partfile::ParseInteger(text, integer);
  koraie::partfile::ParseReal(text, real);
  return 0;
}
