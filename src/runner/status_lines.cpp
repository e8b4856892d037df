/*
 * Builds the status lines for a generated or missing file, with CR LF line ends.
 */
#include "runner/status_lines.h"

namespace koraie::runner {

std::string GeneratedStatus(std::string_view word, const std::string& path) {
  // Each block ends with an empty line, so blocks appended in a row stay apart.
  return std::string(word) + " File generated.......\r\nLocation = " + path + "\r\n\r\n";
}

std::string NotGeneratedStatus(std::string_view word) {
  return std::string(word) + " File not generated.......\r\n\r\n";
}

}  // namespace koraie::runner
