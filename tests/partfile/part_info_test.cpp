/*
 * Tests the part information query against binary and legible part files written into a temporary
 * folder. Each test writes a file, runs GetPartInfo or ReadPartHeader and compares the text
 * fields; on any failing status the output buffers must keep the sentinel values they held before
 * the call. Also covers how header fields are cut, trimmed and widened, the 256-character path
 * limit, and how sheet text becomes a number.
 */
#include "partfile/part_info.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/part_builders.h"
#include "support/test_support.h"

namespace koraie::partfile {
namespace {

using test::BinaryPart;
using test::BinaryPartHeader;
using test::LegibleHeader;
using test::LegiblePart;

// Each test gets its own temporary folder, so files written under one name in a loop overwrite
// each other.
class PartInfoQuery : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& content) {
    std::string path = folder_.File(name);
    test::WriteFile(path, content);
    return path;
  }
  test::TempFolder folder_;
};

// Every field holds distinct text, so a write to any one of them by a failing query is detected.
PartInfo Sentinel() { return PartInfo{"before", "b", "form", "date", "time"}; }

void ExpectUntouched(const PartInfo& info) {
  PartInfo sentinel = Sentinel();
  EXPECT_EQ(info.partName, sentinel.partName);
  EXPECT_EQ(info.sheet, sentinel.sheet);
  EXPECT_EQ(info.format, sentinel.format);
  EXPECT_EQ(info.date, sentinel.date);
  EXPECT_EQ(info.time, sentinel.time);
}

// The default binary header holds name BRACKET, sheet 7, date 12251999 and time 1435; the date
// comes back with its century.
TEST_F(PartInfoQuery, BinaryPart) {
  PartInfo info = Sentinel();
  ASSERT_EQ(GetPartInfo(Write("b.kpr", BinaryPart({})), info), 0);
  EXPECT_EQ(info.partName, "BRACKET");
  EXPECT_EQ(info.sheet, "7");
  EXPECT_EQ(info.format, "Binary");
  EXPECT_EQ(info.date, "12/25/1999");
  EXPECT_EQ(info.time, "14:35");
}

// A legible part's single-digit month and hour keep their leading blank instead of being trimmed.
TEST_F(PartInfoQuery, LegiblePartKeepsLeadingBlanks) {
  PartInfo info = Sentinel();
  ASSERT_EQ(GetPartInfo(Write("a.kpr", LegiblePart(LegibleHeader())), info), 0);
  EXPECT_EQ(info.partName, "SHAFT");
  EXPECT_EQ(info.sheet, "4");
  EXPECT_EQ(info.format, "ASCII ");
  EXPECT_EQ(info.date, " 3/15/2005");
  EXPECT_EQ(info.time, " 9:12");
}

TEST_F(PartInfoQuery, TextRules) {
  struct Case {
    std::function<void(BinaryPartHeader&)> change;
    const char* name;
    const char* sheet;
    const char* date;
    const char* time;
  };
  // A sheet of 12345 is cut to four characters; names lose trailing blanks but keep leading ones;
  // a NUL ends the name; time 0 leaves the hour blank; the other byte order reads back to the same
  // values.
  const Case cases[] = {
      {[](auto& h) { h.sheet = 12345; }, "BRACKET", "1234", "12/25/1999", "14:35"},
      {[](auto& h) { h.sheet = -3; }, "BRACKET", "-3", "12/25/1999", "14:35"},
      {[](auto& h) { h.name = ""; }, "", "7", "12/25/1999", "14:35"},
      {[](auto& h) { h.name = "  TWO  WORDS  "; }, "  TWO  WORDS", "7", "12/25/1999", "14:35"},
      {[](auto& h) { h.name = std::string("CUT\0AT NUL", 10); }, "CUT", "7", "12/25/1999", "14:35"},
      {[](auto& h) { h.date = 1052005; }, "BRACKET", "7", " 1/05/2005", "14:35"},
      {[](auto& h) { h.date = 6301960; }, "BRACKET", "7", " 6/30/1960", "14:35"},
      {[](auto& h) { h.time = 905; }, "BRACKET", "7", "12/25/1999", " 9:05"},
      {[](auto& h) { h.time = 0; }, "BRACKET", "7", "12/25/1999", "  : 0"},
      {[](auto& h) { h.otherByteOrder = true; }, "BRACKET", "7", "12/25/1999", "14:35"},
  };
  for (const Case& c : cases) {
    BinaryPartHeader header;
    c.change(header);
    PartInfo info;
    ASSERT_EQ(GetPartInfo(Write("t.kpr", BinaryPart(header)), info), 0);
    EXPECT_EQ(info.partName, c.name);
    EXPECT_EQ(info.sheet, c.sheet);
    EXPECT_EQ(info.date, c.date);
    EXPECT_EQ(info.time, c.time);
  }
}

TEST_F(PartInfoQuery, FailuresLeaveTheBuffersAlone) {
  BinaryPartHeader pattern;
  pattern.sheet = -1;
  LegibleHeader noBody;
  noBody.body = false;
  struct Case {
    const char* label;
    std::string path;
    int status;
  };
  // Statuses: -1 for files that are not parts (pattern, template, CGM, short file, folder), -2 for
  // directory or unrecognised files, -3 for a legible part without a body, 2 for a path that does
  // not exist.
  const Case cases[] = {
      {"binary pattern", Write("p.kpr", BinaryPart(pattern)), -1},
      {"template", Write("t.tpl", test::LegibleTable("T", "VKT TEMPLATE")), -1},
      {"CGM", Write("c.cgm", "BEGMF;\n"), -1},
      {"KPARTA", Write("k.kpr", "K\n4 1 1 1 1\nx\n"), -1},
      {"short file", Write("s.kpr", "ab"), -1},
      {"directory file", Write("d.kpr", test::WordsFile({0x01DD7293}, 8)), -2},
      {"unknown text", Write("u.kpr", "a\n1 1\nb\n"), -2},
      {"legible part without body", Write("n.kpr", LegiblePart(noBody)), -3},
      {"search list", folder_.File(".kora_search"), -2},
      {"missing", folder_.File("missing.kpr"), 2},
      {"folder", folder_.path(), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PartInfo info = Sentinel();
    EXPECT_EQ(GetPartInfo(c.path, info), c.status);
    ExpectUntouched(info);
  }
}

// The path is built to exactly 256 characters; anything appended past that is ignored, so the same
// file is still found.
TEST_F(PartInfoQuery, OnlyTheFirst256PathCharactersAreUsed) {
  // 255 characters less the folder path, plus the "/" joining them, gives the 256 checked just
  // below.
  std::string name(255 - folder_.path().size(), 'p');
  std::string path = Write(name, BinaryPart({}));
  ASSERT_EQ(path.size(), 256u);
  PartInfo info;
  EXPECT_EQ(GetPartInfo(path + "tail", info), 0);
  EXPECT_EQ(info.partName, "BRACKET");
}

TEST_F(PartInfoQuery, ReadPartHeaderFieldsAreBlankPadded) {
  PartHeaderFields fields;
  std::string path = Write("b.kpr", BinaryPart({}));
  // The path is passed blank-padded to 512 characters, and the returned fields are blank-padded
  // too: the name to 70, the sheet to 4.
  ASSERT_EQ(ReadPartHeader(path + std::string(512 - path.size(), ' '), fields), 0);
  EXPECT_EQ(fields.name, "BRACKET" + std::string(63, ' '));
  EXPECT_EQ(fields.sheet, "7   ");
  EXPECT_EQ(fields.date, "12/25/1999");
  EXPECT_EQ(fields.time, "14:35");
  EXPECT_EQ(fields.form, "B");
}

// The sheet text of a part header as the forms and the batch converter use it.
TEST(SheetNumber, DecimalTextOrZero) {
  // Leading zeros and a minus sign are accepted; empty text or any non-digit gives 0.
  const struct {
    const char* text;
    int number;
  } cases[] = {{"7", 7}, {"0012", 12}, {"9999", 9999}, {"", 0}, {"x", 0}, {"3a", 0}, {"-2", -2}};
  for (const auto& c : cases) EXPECT_EQ(partfile::SheetNumberOf(c.text), c.number) << c.text;
}

}  // namespace
}  // namespace koraie::partfile
