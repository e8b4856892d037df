#include "platform/errors.h"

#include <cstring>

namespace koraie::platform {

std::string ErrorText(int errorNumber) {
  char buffer[256] = "";
  if (::strerror_s(buffer, sizeof buffer, errorNumber) == 0 && *buffer) return buffer;
  return "error " + std::to_string(errorNumber);
}

}  // namespace koraie::platform
