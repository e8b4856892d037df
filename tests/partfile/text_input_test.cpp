/*
 * Checks reading from in-memory text. ReadLineField returns one line as a fixed-width field,
 * ListReader reads blank- or comma-separated integers and reals across lines, and ParseReal
 * converts a single real. When a ListReader's scope ends, the next reader or ReadLineField starts
 * on the line after the last one it read, so tests wrap lists in their own blocks.
 */
#include "partfile/text_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace koraie::partfile {
namespace {

// A text and the input reading it.
struct MemoryText {
  // text is declared before input, so it is built first and input receives the data of the stored
  // string.
  explicit MemoryText(std::string content)
      : text(std::move(content)), input(reinterpret_cast<const unsigned char*>(text.data()), text.size()) {}
  std::string text;
  TextInput input;
};

TEST(ReadLineField, PadsCutsAndDropsCarriageReturn) {
  // With width 6, shorter lines are padded with blanks and longer ones cut. A CR before the LF is
  // dropped, a NUL is kept as an ordinary character, and a last line without LF is still read.
  std::string text = std::string("short\nlonger than six\r\nnul") + '\0' + "x\r\nlast";
  MemoryText memory(text);
  TextInput& input = memory.input;
  std::string field;
  ASSERT_EQ(ReadLineField(input, 6, field), ReadOutcome::kDone);
  EXPECT_EQ(field, "short ");
  ASSERT_EQ(ReadLineField(input, 6, field), ReadOutcome::kDone);
  EXPECT_EQ(field, "longer");
  ASSERT_EQ(ReadLineField(input, 6, field), ReadOutcome::kDone);
  EXPECT_EQ(field, std::string("nul") + '\0' + "x ");
  ASSERT_EQ(ReadLineField(input, 6, field), ReadOutcome::kDone);
  EXPECT_EQ(field, "last  ");
  EXPECT_EQ(ReadLineField(input, 6, field), ReadOutcome::kEndOfFile);
}

TEST(ListReader, IntegersOverLinesThenTheRestOfTheLineIsSkipped) {
  MemoryText memory("  3, -4 +5\n6,7 8 extra words\nnext line\n");
  TextInput& input = memory.input;
  std::vector<std::int32_t> values(6);
  {
    ListReader list(input);
    for (auto& value : values) ASSERT_EQ(list.Integer(value), ReadOutcome::kDone);
  }
  EXPECT_EQ(values, (std::vector<std::int32_t>{3, -4, 5, 6, 7, 8}));
  std::string field;
  ASSERT_EQ(ReadLineField(input, 9, field), ReadOutcome::kDone);
  EXPECT_EQ(field, "next line");
}

TEST(ListReader, EachListStartsOnAFreshLine) {
  MemoryText memory("1 2 3\n4\n");
  TextInput& input = memory.input;
  std::int32_t value = 0;
  {
    ListReader list(input);
    ASSERT_EQ(list.Integer(value), ReadOutcome::kDone);
  }
  // The first list read only 1, yet the new list starts at 4.
  ListReader list(input);
  ASSERT_EQ(list.Integer(value), ReadOutcome::kDone);
  EXPECT_EQ(value, 4);
  EXPECT_EQ(list.Integer(value), ReadOutcome::kEndOfFile);
}

TEST(ListReader, IntegerTextsThatAreRefused) {
  // Values outside the 32-bit range, fractions, exponents, stray letters or signs, a leading comma
  // and a 300-digit text all give kBadValue.
  const char* bad[] = {"2147483648", "-2147483649", "99999999999999999999", "1.5", "12a", "+", "-", "3*4", "/",
                       ",5", "1e3"};
  std::vector<std::string> texts(std::begin(bad), std::end(bad));
  texts.push_back(std::string(300, '1'));  // longer than any value may be
  for (const std::string& text : texts) {
    std::string line = text + "\n";
    MemoryText memory(line);
  TextInput& input = memory.input;
    ListReader list(input);
    std::int32_t value = 0;
    EXPECT_EQ(list.Integer(value), ReadOutcome::kBadValue) << text;
  }
}

TEST(ListReader, EmptyValueBetweenCommasIsRefused) {
  MemoryText memory("1,,3\n");
  TextInput& input = memory.input;
  ListReader list(input);
  std::int32_t value = 0;
  EXPECT_EQ(list.Integer(value), ReadOutcome::kDone);
  // Two commas in a row give kBadValue rather than a zero or a skipped value.
  EXPECT_EQ(list.Integer(value), ReadOutcome::kBadValue);
}

TEST(ListReader, IntegerLimits) {
  // The text has no final newline, and its end after 007 gives kEndOfFile. -0 reads as 0, and
  // leading zeros are allowed.
  MemoryText memory("-2147483648 2147483647 -0 007");
  TextInput& input = memory.input;
  ListReader list(input);
  std::int32_t value = 0;
  ASSERT_EQ(list.Integer(value), ReadOutcome::kDone);
  // -2147483647 - 1 writes the lowest 32-bit value without an out-of-range literal.
  EXPECT_EQ(value, -2147483647 - 1);
  ASSERT_EQ(list.Integer(value), ReadOutcome::kDone);
  EXPECT_EQ(value, 2147483647);
  ASSERT_EQ(list.Integer(value), ReadOutcome::kDone);
  EXPECT_EQ(value, 0);
  ASSERT_EQ(list.Integer(value), ReadOutcome::kDone);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(list.Integer(value), ReadOutcome::kEndOfFile);
}

TEST(ParseReal, AcceptedForms) {
  struct Case {
    const char* text;
    double expected;
  };
  // D and d mark an exponent like E. 1e-400 underflows to 0 and is accepted, while 1e400 and
  // -1e309, beyond the double range, are refused (see RefusedForms).
  const Case cases[] = {{"1", 1},       {"-1.", -1},        {".5", 0.5},         {"+2.25", 2.25},
                        {"1.5E3", 1500}, {"-2.5e-2", -0.025}, {"2.5D+2", 250},      {"1d2", 100},
                        {"0.0", 0},     {"1e-400", 0},      {"000.000123", 0.000123}};
  for (const Case& c : cases) {
    double value = -99;
    ASSERT_TRUE(ParseReal(c.text, value)) << c.text;
    EXPECT_DOUBLE_EQ(value, c.expected) << c.text;
  }
}

TEST(ParseReal, RefusedForms) {
  for (const char* text : {"", ".", "+", "e5", "1e", "1e+", "1.2.3", "1,5", "0x10", "inf", "nan", "1e400", "-1e309",
                           "1.5+3", "1 5", "--1"}) {
    double value = 0;
    EXPECT_FALSE(ParseReal(text, value)) << text;
  }
}

TEST(ListReader, RealsAfterAnIntegerLine) {
  // Within one list the reals run across lines, a trailing comma is allowed, and the end of the
  // text gives kEndOfFile.
  MemoryText memory("7\n1.0 2.5E1,\n-.5\n");
  TextInput& input = memory.input;
  std::int32_t count = 0;
  {
    ListReader list(input);
    ASSERT_EQ(list.Integer(count), ReadOutcome::kDone);
  }
  ListReader list(input);
  double values[3];
  for (double& value : values) ASSERT_EQ(list.Real(value), ReadOutcome::kDone);
  EXPECT_EQ(count, 7);
  EXPECT_DOUBLE_EQ(values[1], 25.0);
  EXPECT_DOUBLE_EQ(values[2], -0.5);
  double more;
  EXPECT_EQ(list.Real(more), ReadOutcome::kEndOfFile);
}

}  // namespace
}  // namespace koraie::partfile
