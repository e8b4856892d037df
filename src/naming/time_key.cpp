#include "naming/time_key.h"

#include <algorithm>
#include <cstdint>

#include "platform/environment.h"

namespace koraie::naming {

std::string TimeKeyFor(long long seconds) {
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  // The clock value is a signed 32-bit number; a negative one (before 1970 or
  // after the 2038 wrap) is written as its magnitude with a minus sign.
  const auto value32 = static_cast<std::int32_t>(static_cast<std::uint32_t>(seconds));
  std::int64_t value = value32;
  const bool negative = value < 0;
  if (negative) value = -value;
  std::string key;
  do {
    key.push_back(kDigits[value % 36]);
    value /= 36;
  } while (value != 0);
  if (negative) key.push_back('-');
  std::reverse(key.begin(), key.end());
  return key;
}

std::string MakeTimeKey() { return TimeKeyFor(platform::NowSeconds()); }

}  // namespace koraie::naming
