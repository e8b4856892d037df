/*
 * Tests the fixed-width text builders for part headers: integers placed and cut to a width, unit
 * and drafting-standard codes turned into short labels, the 32-character part and 31-character
 * table description lines assembled from those pieces, and two-digit years widened with a century.
 */
#include "partfile/codes_and_dates.h"

#include <gtest/gtest.h>

namespace koraie::partfile {
namespace {

TEST(IntegerToText, PlacesAndCutsTheDecimalText) {
  struct Case {
    std::int32_t value;
    int width;
    Placement placement;
    const char* expected;
  };
  // The text is cut from the right: 12345 in width 4 keeps "1234". At most nine digits are kept,
  // so 2147483647 becomes "214748364", and with a sign the minimum keeps ten characters.
  const Case cases[] = {
      {1435, 8, Placement::kRight, "    1435"},
      {312, 8, Placement::kLeft, "312     "},
      {-3, 4, Placement::kLeft, "-3  "},
      {12345, 4, Placement::kLeft, "1234"},
      {0, 3, Placement::kRight, "  0"},
      // Ten digits keep nine; a negative value keeps ten characters.
      {2147483647, 12, Placement::kLeft, "214748364   "},
      {-2147483647 - 1, 12, Placement::kRight, "  -214748364"},
      {123456789, 8, Placement::kRight, "12345678"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IntegerToText(c.value, c.width, c.placement), c.expected) << c.value;
  }
}

TEST(CodeTables, UnitsAndStandardsIncludingTheOddCodes) {
  EXPECT_EQ(UnitsText(1), " MET ");
  EXPECT_EQ(UnitsText(2), " ENG ");
  EXPECT_EQ(UnitsText(3), "FT/IN");
  EXPECT_EQ(UnitsText(0), "?????");
  EXPECT_EQ(UnitsText(4), "?????");
  // Codes 0 to 10 index this table directly; 16 and 22 also map to "AM73" and "AM82".
  const char* standards[] = {"A 73", " DIN", " NFC", " BIS", " SMS", " JIS", "A 82", "NONE", " CHN", "AM73", "AM82"};
  for (int code = 0; code <= 10; ++code) EXPECT_EQ(StandardText(code), standards[code]) << code;
  EXPECT_EQ(StandardText(16), "AM73");
  EXPECT_EQ(StandardText(22), "AM82");
  // Any other code, including negatives and the minimum int, gives four question marks rather than
  // reading outside the table.
  for (int code : {11, 15, 17, 21, 23, -1, -2147483647 - 1}) EXPECT_EQ(StandardText(code), "????") << code;
}

TEST(DescriptionLine, BuildsTheColumns) {
  // The columns trace as "12/25/99" (8) + "14:35" (5) + "    3" (5, half of 6 blocks) + " MET "
  // (5) + " DIN" (4) + "3.12" (4) + "B" (1), 32 characters in all; the last code 0 gives "B", 1
  // gives "A" and 7 gives "?".
  EXPECT_EQ(DescriptionLine(12251999, 1435, 6, 1, 1, 312, 0), "12/25/9914:35    3 MET  DIN3.12B");
  // Seven-digit date starts with a blank; time 0 leaves the hour blank.
  EXPECT_EQ(DescriptionLine(3152005, 0, 3, 4, 16, 5, 1), " 3/15/05  : 0    1?????AM735.  A");
  EXPECT_EQ(DescriptionLine(1011998, 912, 0, 3, 22, 400, 7), " 1/01/98 9:12    0FT/INAM824.00?");
  EXPECT_EQ(DescriptionLine(12251999, 1435, 6, 1, 1, 312, 0).size(), 32u);
}

TEST(DescriptionLine, SizeIsHalfTheBlockCountEvenForLargeCounts) {
  // The size column holds the block count halved with integer division: 3 blocks give 1, 1 block
  // gives 0, and -3 gives -1.
  EXPECT_EQ(DescriptionLine(0, 0, 3, 1, 1, 100, 0).substr(13, 5), "    1");
  EXPECT_EQ(DescriptionLine(0, 0, 1, 1, 1, 100, 0).substr(13, 5), "    0");
  // 2^30 blocks: the byte count does not fit 32 bits, the half count does.
  EXPECT_EQ(DescriptionLine(0, 0, 1 << 30, 1, 1, 100, 0).substr(13, 5), "87091");
  EXPECT_EQ(DescriptionLine(0, 0, -3, 1, 1, 100, 0).substr(13, 5), "   -1");
}

TEST(TableDescriptionLine, TwoDatesAndTheLastFiveSizeCharacters) {
  // Columns are " 1/01/98", "12:00", "12/31/03", " 7:45", then only the last five characters of
  // the size, so 123456 shows as "23456".
  EXPECT_EQ(TableDescriptionLine(1011998, 1200, 12312003, 745, 123456), " 1/01/9812:0012/31/03 7:4523456");
  EXPECT_EQ(TableDescriptionLine(0, 0, 0, 0, 77).size(), 31u);
  EXPECT_EQ(TableDescriptionLine(0, 0, 0, 0, 77).substr(26), "   77");
}

TEST(DateWithCentury, WidensTheYear) {
  // Two-digit years from 60 to 99 take 19, those from 00 to 59 take 20.
  EXPECT_EQ(DateWithCentury("12/25/99"), "12/25/1999");
  EXPECT_EQ(DateWithCentury("12/25/60"), "12/25/1960");
  EXPECT_EQ(DateWithCentury("12/25/59"), "12/25/2059");
  EXPECT_EQ(DateWithCentury("01/02/05"), "01/02/2005");
  EXPECT_EQ(DateWithCentury(" 3/15/05"), " 3/15/2005");
  // A blank year still gets "20" put in front of its two characters.
  EXPECT_EQ(DateWithCentury("  /  / 0"), "  /  /20 0");
  // Trailing blanks after the date are dropped from the result.
  EXPECT_EQ(DateWithCentury("12/25/99  "), "12/25/1999");
}

}  // namespace
}  // namespace koraie::partfile
