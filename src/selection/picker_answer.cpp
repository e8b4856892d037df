#include "selection/picker_answer.h"

namespace koraie::selection {

std::string PickerAnswerLine(std::string_view bytes) {
  std::string_view line = bytes.substr(0, bytes.find_first_of(std::string_view("\n\0", 2)));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return std::string(line);
}

}  // namespace koraie::selection
