#pragma once
// The time key: the current time in whole seconds, written in base 36.
#include <string>

namespace koraie::naming {

// The key of the current time.
std::string MakeTimeKey();

// The key of `seconds` since 1970-01-01 00:00 UTC, taken as a signed 32-bit
// number; 0 gives "0".
std::string TimeKeyFor(long long seconds);

}  // namespace koraie::naming
