#include "platform/errors.h"

#include <cstring>

namespace koraie::platform {

std::string ErrorText(int errorNumber) {
  // The runtime names numbers it does not know "Unknown error".
  char buffer[256] = "";
  if (::strerror_s(buffer, sizeof buffer, errorNumber) == 0 && *buffer &&
      std::strcmp(buffer, "Unknown error") != 0) {
    return buffer;
  }
  return "error " + std::to_string(errorNumber);
}

}  // namespace koraie::platform
