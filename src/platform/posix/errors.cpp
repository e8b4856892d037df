#include "platform/errors.h"

#include <cstring>

namespace koraie::platform {

namespace {

// strerror_r comes in two flavours; each overload takes the result of one.
[[maybe_unused]] const char* ResultOf(int status, const char* buffer) { return status == 0 ? buffer : nullptr; }
[[maybe_unused]] const char* ResultOf(const char* text, const char*) { return text; }

}  // namespace

std::string ErrorText(int errorNumber) {
  char buffer[256] = "";
  const char* text = ResultOf(::strerror_r(errorNumber, buffer, sizeof buffer), buffer);
  if (text && *text) return text;
  return "error " + std::to_string(errorNumber);
}

}  // namespace koraie::platform
