#include "support/hostile_values.h"

namespace koraie::test {

const std::vector<std::string> kHostileValues = {
    "$(touch {M})",
    "`touch {M}`",
    "x; touch {M}",
    "x & touch {M} &",
    "x | touch {M}",
    "x > {M}",
    "x\ntouch {M}\n",
    "x' ; touch {M} ; '",
    "%PATH% %VAR%",
    "back\\slash\\",
    "  lead and trail  ",
    "$HOME ${PATH} $0",
    "* ~ #comment",
    "tab\there \xE9",
};

std::string WithMarker(std::string value, const std::string& marker) {
  std::size_t at;
  while ((at = value.find("{M}")) != std::string::npos) value.replace(at, 3, marker);
  return value;
}

}  // namespace koraie::test
