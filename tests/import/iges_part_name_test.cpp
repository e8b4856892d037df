// The part name an IGES file proposes from its third Start line, over
// files written by other systems and over the edge cases of the rule.
#include "import/iges_part_name.h"

#include <gtest/gtest.h>

#include <string>

#include "support/clean_process.h"
#include "support/test_support.h"

namespace koraie::import {
namespace {

// An IGES line: text in columns 1 to 72, then `tail` from column 73.
std::string Line(const std::string& text, const std::string& tail) {
  std::string line = text;
  line.resize(72, ' ');
  return line + tail + "\n";
}

std::string StartLines(const std::string& third) {
  return Line("first", "S      1") + Line("second", "S      2") + third;
}

class IgesPartNameTest : public test::CleanProcessTest {
 protected:
  std::string NameOf(const std::string& content) {
    const std::string path = process.File("name.igs");
    test::WriteFile(path, content);
    return IgesPartNameOf(path);
  }
};

TEST_F(IgesPartNameTest, SamplesFromOtherSystems) {
  const std::string samples = KORAIE_IMPORT_SAMPLES;
  EXPECT_EQ(IgesPartNameOf(samples + "/bcad_test.igs"), "information.");
  // Its third line is already in the Global section.
  EXPECT_EQ(IgesPartNameOf(samples + "/rounded_cube_head.igs"), "");
}

TEST_F(IgesPartNameTest, RuleOverTheThirdLine) {
  const struct {
    const char* name;
    std::string content;
    const char* expected;
  } cases[] = {
      {"trailing blanks go", StartLines(Line("  BRACKET  ", "S      3")), "  BRACKET"},
      {"zeros before the number", StartLines(Line("BRACKET", "S0000003")), "BRACKET"},
      {"all 72 columns", StartLines(Line(std::string(72, 'N'), "S      3")),
       "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN"},
      {"blank name", StartLines(Line("", "S      3")), ""},
      {"another line number", StartLines(Line("BRACKET", "S      4")), ""},
      {"another section", StartLines(Line("BRACKET", "G      3")), ""},
      {"lower-case letter", StartLines(Line("BRACKET", "s      3")), ""},
      {"no number", StartLines(Line("BRACKET", "S")), ""},
      {"short line", StartLines("BRACKET S 3\n"), ""},
      {"two lines only", Line("first", "S      1") + Line("second", "S      2"), ""},
      {"empty file", "", ""},
      {"third line without a line end", StartLines(Line("BRACKET", "S      3 ").substr(0, 81)),
       "BRACKET"},
      {"carriage returns", StartLines(Line("BRACKET", "S      3\r")), "BRACKET"},
      // A NUL ends the text of the line, as it ends a C string.
      {"NUL in the name", StartLines(Line(std::string("BR\0CKET", 7), "S      3")), ""},
      // A line longer than the bounded read counts as two or more lines.
      {"first line of two pieces", std::string(120, 'x') + "\n" + Line("BRACKET", "S      3"),
       "BRACKET"},
      {"first line of three pieces", std::string(250, 'x') + "\n" + Line("BRACKET", "S      3"),
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NameOf(c.content), c.expected);
  }
}

TEST_F(IgesPartNameTest, FilesThatCannotBeReadProposeNothing) {
  test::WriteFile(process.WorkFolder() + "/p.igs", StartLines(Line("GEAR", "S      3")));
  EXPECT_EQ(IgesPartNameOf(process.WorkFolder() + "/p.igs"), "GEAR");
  EXPECT_EQ(IgesPartNameOf(process.WorkFolder() + "/missing.igs"), "");
  EXPECT_EQ(IgesPartNameOf(process.WorkFolder()), "") << "a folder";
}

}  // namespace
}  // namespace koraie::import
