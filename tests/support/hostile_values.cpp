/*
 * Holds strings a shell would act on, with {M} marking where WithMarker puts a marker file's path,
 * and tells which names Windows can take as file names.
 */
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

bool NameAllowedHere(const std::string& name) {
#ifdef _WIN32
  if (!name.empty() && (name.back() == ' ' || name.back() == '.')) return false;
  for (char c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || std::string("<>:\"/\\|?*").find(c) != std::string::npos) {
      return false;
    }
  }
#else
  static_cast<void>(name);
#endif
  return true;
}

}  // namespace koraie::test
