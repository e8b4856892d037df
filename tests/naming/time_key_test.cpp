/*
 * Checks that the time key writes a count of seconds in base 36 with the digits 0-9 then a-z, and
 * that the current time gives six of them.
 */
#include "naming/time_key.h"

#include <gtest/gtest.h>

#include "platform/environment.h"

namespace koraie::naming {
namespace {

TEST(TimeKey, Base36Digits) {
  struct Case {
    long long seconds;
    const char* key;
  };
  // Each new digit appears at a power of 36: 35 is "z", 36 is "10", 1295 (36*36-1) is "zz" and
  // 1296 is "100".
  for (const Case& c : {Case{0, "0"}, Case{1, "1"}, Case{35, "z"}, Case{36, "10"}, Case{1295, "zz"},
                        Case{1296, "100"}, Case{2147483647, "zik0zj"}}) {
    EXPECT_EQ(TimeKeyFor(c.seconds), c.key) << c.seconds;
  }
}

TEST(TimeKey, CurrentTimeHasSixDigits) {
  const long long before = platform::NowSeconds();
  const std::string key = MakeTimeKey();
  const long long after = platform::NowSeconds();
  // The clock can pass a second boundary between the reads, so either side's key is accepted.
  EXPECT_TRUE(key == TimeKeyFor(before) || key == TimeKeyFor(after)) << key;
  EXPECT_EQ(key.size(), 6u);
}

}  // namespace
}  // namespace koraie::naming
