// Recognition of importable files: the list type by name, and the import
// kind by name and first lines, over files written by other systems and
// over the edge cases of each rule.
#include "import/file_recognition.h"

#include <gtest/gtest.h>

#include <filesystem>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/paths.h"
#include "support/clean_process.h"
#include "support/part_builders.h"
#include "support/stl_builders.h"
#include "support/test_support.h"

namespace koraie::import {
namespace {

// KORAIE_IMPORT_SAMPLES is a build definition naming the sample folder; the sample test asserts
// each read is non-empty before classifying.
std::string Sample(const std::string& name) {
  return test::ReadFile(std::string(KORAIE_IMPORT_SAMPLES) + "/" + name);
}

// Puts a carriage return before every line feed: "a\nb\n" becomes "a\r\nb\r\n".
std::string WithCrLf(const std::string& text) {
  std::string converted;
  for (char c : text) {
    if (c == '\n') converted += '\r';
    converted += c;
  }
  return converted;
}

// An 80-column IGES line: text, the section letter in column 73 and the
// sequence number right-aligned in columns 74 to 80.
std::string IgesLine(const std::string& text, char letter, int number) {
  // Text longer than 72 characters is cut to 72, so column 73 always holds the letter.
  std::string line = text;
  line.resize(72, ' ');
  line += letter;
  std::string digits = std::to_string(number);
  // The number is padded on the left to 7 columns: 1 gives six blanks and then 1, making 80
  // columns before the line feed.
  line += std::string(7 - digits.size(), ' ') + digits;
  return line + "\n";
}

class ClassifyTest : public test::CleanProcessTest {
 protected:
  // Writes the content under the given name in the process folder and classifies that path, so
  // name and content can be chosen apart.
  ImportKind Classify(const std::string& name, const std::string& content) {
    const std::string path = process.File(name);
    test::WriteFile(path, content);
    return ClassifyImportFile(path);
  }
};

struct SampleCase {
  const char* file;
  ImportKind kind;
};

TEST_F(ClassifyTest, FilesOfOtherSystemsWithEitherLineEnd) {
  const SampleCase cases[] = {
      {"rounded_cube_head.igs", ImportKind::Iges},   {"bcad_test.igs", ImportKind::Iges},
      {"bare_line.dxf", ImportKind::Dxf},            {"release9_head.dxf", ImportKind::Dxf},
      {"gear_head.dxf", ImportKind::Dxf},            {"curve_sp1_head.vda", ImportKind::VdaFs},
      {"fc267_head.vda", ImportKind::VdaFs},         {"blender_empty_ascii.stl", ImportKind::NotImportable},
  };
  // Each sample is checked as written, with CRLF line ends, and under a name whose extension says
  // nothing.
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string content = Sample(c.file);
    ASSERT_FALSE(content.empty());
    EXPECT_EQ(Classify(c.file, content), c.kind);
    EXPECT_EQ(Classify(std::string("crlf_") + c.file, WithCrLf(content)), c.kind);
    // The rules look at the content, not the name.
    EXPECT_EQ(Classify("renamed.dat", content), c.kind);
  }
}

TEST_F(ClassifyTest, BinaryStlIsNotImportedEvenWhenItsHeaderSaysSolid) {
  // A binary STL is refused whatever its header text says, even text starting with solid or
  // holding line breaks that could read as lines.
  EXPECT_EQ(Classify("plain.stl", test::BinaryStl(12, "binary export")), ImportKind::NotImportable);
  EXPECT_EQ(Classify("solid.stl", test::BinaryStl(12, "solid part exported by a mesh writer")),
            ImportKind::NotImportable);
  EXPECT_EQ(Classify("solid_lines.stl", test::BinaryStl(3, "solid part\nfacet\n")), ImportKind::NotImportable);
}

struct LinesCase {
  const char* label;
  std::string content;
  ImportKind kind;
};

TEST(ClassifyLeadingLines, RulesInOrder) {
  const std::string s1 = IgesLine("start", 'S', 1);
  const std::string g1 = IgesLine("1H,,1H;", 'G', 1);
  // IGES needs S or G in column 73 of both lines with the numbers 1 then 2 (S1 S2, S1 G1, G1 G2
  // pass; S1 S3, D lines and lower-case s fail). DXF needs a first line starting with the integer
  // 0, blanks and a sign allowed, and SECTION on the next line, after any 999 comment pairs. VDA
  // needs HEADER/ after the first =, blanks allowed.
  const LinesCase cases[] = {
      {"IGES S1 S2", s1 + IgesLine("more", 'S', 2), ImportKind::Iges},
      {"IGES S1 G1", s1 + g1, ImportKind::Iges},
      {"IGES G1 G2", g1 + IgesLine("x", 'G', 2), ImportKind::Iges},
      {"IGES S1 S3", s1 + IgesLine("x", 'S', 3), ImportKind::NotImportable},
      {"IGES D1 D2", IgesLine("x", 'D', 1) + IgesLine("x", 'D', 2), ImportKind::NotImportable},
      {"IGES letters compare with case", IgesLine("x", 's', 1) + IgesLine("x", 's', 2),
       ImportKind::NotImportable},
      {"IGES second line too short", s1 + "S      2\n", ImportKind::NotImportable},
      {"DXF blanks and 0", "  0\nSECTION\n", ImportKind::Dxf},
      {"DXF no indent", "0\nSECTION\n", ImportKind::Dxf},
      {"DXF signed zero", " -0\nSECTION\n", ImportKind::Dxf},
      {"DXF 1 is not 0", "1\nSECTION\n", ImportKind::NotImportable},
      {"DXF no integer", "x0\nSECTION\n", ImportKind::NotImportable},
      {"DXF second line with case", "0\nsection\n", ImportKind::NotImportable},
      {"DXF after comment groups", "999\nwritten by a tool\n999\nanother note\n0\nSECTION\n", ImportKind::Dxf},
      {"DXF after a long comment",
       "999\n" + std::string(300, 'c') + "\n  0\nSECTION\n", ImportKind::Dxf},
      {"comment not followed by SECTION", "999\nnote\n0\nEOF\n", ImportKind::NotImportable},
      {"comment without its text line", "999\n", ImportKind::NotImportable},
      {"VDA packed", "X=HEADER/20\n*\n", ImportKind::VdaFs},
      {"VDA with blanks", "HEADER    = HEADER / 20\nrest\n", ImportKind::VdaFs},
      {"VDA only the first = counts", "A = B = HEADER/\nrest\n", ImportKind::NotImportable},
      {"VDA letters compare with case", "A = header/ 1\nrest\n", ImportKind::NotImportable},
      {"one line only", "  0\n", ImportKind::NotImportable},
      {"nothing", "", ImportKind::NotImportable},
  };
  for (const LinesCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ClassifyLeadingLines(c.content), c.kind);
  }
}

// SECTION and more is accepted as DXF, so the second line only has to start with SECTION.
TEST(ClassifyLeadingLines, ShortLinesLoseTheirLastCharacter) {
  // "0S\n" is three characters: it loses the line end only, and "0S" still
  // begins with the integer 0.
  EXPECT_EQ(ClassifyLeadingLines("0S\nSECTION\n"), ImportKind::Dxf);
  // A line is read 99 characters at a time: a first line of 150 characters
  // makes its own rest the second line.
  EXPECT_EQ(ClassifyLeadingLines("0" + std::string(98, ' ') + "SECTION and more\n"), ImportKind::Dxf);
}

TEST_F(ClassifyTest, CommentGroupsCountOnlyWithinTheBoundedRead) {
  std::string comments;
  while (comments.size() + 10 < kClassifyReadLimit) comments += "999\nnote\n";
  EXPECT_EQ(Classify("near.dxf", comments + "0\nSECTION\n"), ImportKind::Dxf);
  EXPECT_EQ(Classify("far.dxf", comments + "999\nnote\n0\nSECTION\n"), ImportKind::NotImportable);
}

TEST_F(ClassifyTest, PartFilesAfterTheLineRules) {
  // Part files are recognized by their content after the line rules, binary or legible, whatever
  // the extension; a legible header of type ASCII PATTERN and two plain text lines are refused.
  EXPECT_EQ(Classify("bracket.bin", test::BinaryPart(test::BinaryPartHeader())), ImportKind::VktPart);
  EXPECT_EQ(Classify("shaft.txt", test::LegiblePart(test::LegibleHeader())), ImportKind::VktPart);
  test::LegibleHeader table;
  table.type = "ASCII PATTERN";
  EXPECT_EQ(Classify("pattern.kpr", test::LegiblePart(table)), ImportKind::NotImportable);
  EXPECT_EQ(Classify("words.kpr", "just two\nlines of text\n"), ImportKind::NotImportable);
}

TEST_F(ClassifyTest, SatFilesByNameWithoutOpeningThem) {
  // A .sat extension, in any letter case, decides alone: an empty file and one with DXF lines are
  // both Sat. Only the last extension counts, so body.sat.txt falls through to the content and is
  // DXF.
  EXPECT_EQ(Classify("PART.SAT", ""), ImportKind::Sat);
  EXPECT_EQ(Classify("body.Sat", "0\nSECTION\n"), ImportKind::Sat);
  EXPECT_EQ(Classify("body.sat.txt", "0\nSECTION\n"), ImportKind::Dxf);
}

TEST_F(ClassifyTest, WhatIsNotAReadableFileIsRefused) {
  // Missing files are refused whether or not the name ends in .sat, so the SAT rule still needs
  // the file to exist.
  EXPECT_EQ(ClassifyImportFile(process.File("vanished.igs")), ImportKind::NotImportable);
  EXPECT_EQ(ClassifyImportFile(process.File("vanished.sat")), ImportKind::NotImportable);

  ASSERT_EQ(platform::MakeFolder(process.File("folder.sat")), 0);
  // A folder is refused even with a .sat name, and so is the null device.
  EXPECT_EQ(ClassifyImportFile(process.File("folder.sat")), ImportKind::NotImportable);
  EXPECT_EQ(ClassifyImportFile(platform::kNullDevice), ImportKind::NotImportable);

#ifndef _WIN32  // pipes in the file system, file modes

  // A pipe is never opened: opening it for reading would wait for a writer.
  ASSERT_EQ(::mkfifo(process.File("pipe.dxf").c_str(), 0600), 0);
  // Both a .dxf and a .sat pipe are refused, so the name rule does not bypass the check on the
  // kind of file; /dev/zero is refused as well.
  EXPECT_EQ(ClassifyImportFile(process.File("pipe.dxf")), ImportKind::NotImportable);
  ASSERT_EQ(::mkfifo(process.File("pipe.sat").c_str(), 0600), 0);
  EXPECT_EQ(ClassifyImportFile(process.File("pipe.sat")), ImportKind::NotImportable);
  EXPECT_EQ(ClassifyImportFile("/dev/zero"), ImportKind::NotImportable);

  if (::geteuid() != 0) {  // permissions do not hold for the superuser
    test::WriteFile(process.File("locked.dxf"), "0\nSECTION\n");
    ASSERT_EQ(::chmod(process.File("locked.dxf").c_str(), 0), 0);
    // With mode 0 the open fails for a non-root user, and a file that cannot be opened is refused
    // even with DXF content.
    EXPECT_EQ(ClassifyImportFile(process.File("locked.dxf")), ImportKind::NotImportable);
  }
#endif
}

TEST_F(ClassifyTest, AFileWithoutLineEndsIsRefused) {
  // 8 MB without a line end: the line rules read its first bytes only; the
  // part query then refuses it.
  const std::string path = process.File("huge.dat");
  test::WriteFile(path, "0");
  // 8 << 20 is 8388608 bytes; resize_file fills past the 0 with zero bytes, so the file has no
  // line end.
  std::filesystem::resize_file(path, 8 << 20);
  EXPECT_EQ(ClassifyImportFile(path), ImportKind::NotImportable);
}

struct TypeCase {
  const char* name;
  SatListing satListing;
  ListedType code;
  const char* text;
};

TEST_F(ClassifyTest, ListTypeByNameAndSatFlags) {
  // Extensions match in any letter case, and a name without a dot stays Plain. A .sat name is
  // Plain when SAT is Hidden, and Sat when Listed or Only; under Only every other file is
  // NotListed with empty text.
  const TypeCase cases[] = {
      {"a.IGS", SatListing::Hidden, ListedType::Iges, "IGS File"},
      {"a.dxf", SatListing::Hidden, ListedType::Dxf, "DXF File"},
      {"a.Vda", SatListing::Hidden, ListedType::Vda, "VDA File"},
      {"a.kpr", SatListing::Hidden, ListedType::Part, "KoraVKT Part"},
      {"a.stl", SatListing::Hidden, ListedType::Plain, "File"},
      {"igs", SatListing::Hidden, ListedType::Plain, "File"},
      {"PART.SAT", SatListing::Hidden, ListedType::Plain, "File"},
      {"PART.SAT", SatListing::Listed, ListedType::Sat, "SAT File"},
      {"a.igs", SatListing::Listed, ListedType::Iges, "IGS File"},
      {"PART.SAT", SatListing::Only, ListedType::Sat, "SAT File"},
      {"a.igs", SatListing::Only, ListedType::NotListed, ""},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " listing " + std::to_string(static_cast<int>(c.satListing)));
    const std::string path = process.File(c.name);
    test::WriteFile(path, "x");
    // Every case writes its file first, because a missing file is NotListed whatever its name, as
    // the last check shows.
    const FileType type = FileTypeByExtension(path, c.satListing);
    EXPECT_EQ(type.code, c.code);
    EXPECT_EQ(type.typeText, c.text);
    EXPECT_EQ(type.partText, "");
  }
  EXPECT_EQ(FileTypeByExtension(process.File("missing.igs"), SatListing::Hidden).code,
            ListedType::NotListed);
}

TEST_F(ClassifyTest, PartTextOfReadableParts) {
  test::BinaryPartHeader header;
  header.name = "BRACKET";
  header.sheet = 7;
  // The part text is name/sheet: BRACKET with sheet 7 gives BRACKET/7.
  test::WriteFile(process.File("bracket.kpr"), test::BinaryPart(header));
  const FileType part = FileTypeByExtension(process.File("bracket.kpr"), SatListing::Hidden);
  EXPECT_EQ(part.code, ListedType::Part);
  EXPECT_EQ(part.partText, "BRACKET/7");

  test::WriteFile(process.File("broken.KPR"), "not a part\n");
  // A .KPR file that is not a part keeps the part type text but gets no part text.
  const FileType broken = FileTypeByExtension(process.File("broken.KPR"), SatListing::Hidden);
  EXPECT_EQ(broken.typeText, "KoraVKT Part");
  EXPECT_EQ(broken.partText, "");

#ifndef _WIN32  // a pipe in the file system
  ASSERT_TRUE(test::MakeFifo(process.File("pipe.kpr")));
  // A pipe named .kpr is still typed Part by its extension, and the call returns with empty part
  // text.
  const FileType pipe = FileTypeByExtension(process.File("pipe.kpr"), SatListing::Hidden);
  EXPECT_EQ(pipe.code, ListedType::Part);
  EXPECT_EQ(pipe.partText, "");
#endif
}

}  // namespace
}  // namespace koraie::import
