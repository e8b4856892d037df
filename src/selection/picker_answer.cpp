/*
 * Takes the chosen path from the selector's answer file: a bounded read of a file this user owns,
 * of which only the first line is kept.
 */
#include "selection/picker_answer.h"

#include "platform/files.h"

namespace koraie::selection {

std::string PickerAnswerLine(std::string_view bytes) {
  // The explicit length 2 makes NUL a stop too; "/a\r\nb" is cut to "/a\r", and then the CR is
  // dropped.
  std::string_view line = bytes.substr(0, bytes.find_first_of(std::string_view("\n\0", 2)));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return std::string(line);
}

std::optional<std::string> ReadPickerAnswer(const std::string& path) {
  std::string content;
  if (platform::ReadOwnFile(path, kAnswerReadLimit, content) != 0) return std::nullopt;
  return PickerAnswerLine(content);
}

}  // namespace koraie::selection
