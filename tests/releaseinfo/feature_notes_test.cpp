/*
 * Checks how the release notes reader finds feature titles and feature texts in an information
 * file. Each table case writes its content under the same name in a temporary folder, reads it
 * back and compares the result, with the case's description printed on a mismatch. The cases cover
 * block and section markers, line ends, long lines split into pieces, NUL bytes, bytes above 127
 * and empty files. Paths that are missing, a directory or a special file are read separately:
 * titles come back empty and the text comes back as an error message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notes_fixture.h"
#include "releaseinfo/release_notes.h"

namespace koraie::releaseinfo {
namespace {

using test::TempFolder;
using test::Bytes;
using test::WriteNotes;

// One table row: a description printed on failure, the file content, and the titles expected from
// it.
struct TitlesCase {
  const char* what;
  std::string content;
  std::vector<std::string> titles;
};

TEST(ReadFeatureTitles, TitleBlock) {
  // Twelve titles in one block; the expected result keeps only the first ten.
  std::string twelve = "##TITLES\n";
  for (int i = 1; i <= 12; ++i) twelve += "T" + std::to_string(i) + "\n";
  twelve += "##END\n";
  const std::vector<TitlesCase> cases = {
      {"block after other lines", "notes\n##1\ntext\n##END\n##TITLES\nOne\nTwo\nThree\n##END\nAfter\n",
       {"One", "Two", "Three"}},
      {"ten of twelve", twelve, {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9", "T10"}},
      {"no block", "One\nTwo\n##END\n", {}},
      {"block start must match whole", "##TITLES \nOne\n##END\n", {}},
      {"block to the end of the file", "##TITLES\nOne\nTwo", {"One", "Two"}},
      {"only a line equal to ##END ends it", "##TITLES\n##END of it\n\nTwo\n##END\nLate\n",
       {"##END of it", "", "Two"}},
      {"carriage returns", "##TITLES\r\nOne\r\nTwo\r\n##END\r\nLate\r\n", {"One", "Two"}},
      {"long title read as two", "##TITLES\n" + std::string(80, 'a') + "\n##END\n",
       {std::string(78, 'a'), "aa"}},
      {"title of 77 before CR LF", "##TITLES\r\n" + std::string(77, 'a') + "\r\n##END\r\n",
       {std::string(77, 'a')}},
      {"text ends at a NUL", Bytes("##TITLES\0x\nOne\nTw\0o\n##END\n"), {"One", "Tw"}},
      {"bytes above 127", "##TITLES\n\xc4nderungen\n##END\n", {"\xc4nderungen"}},
      {"empty file", "", {}},
  };
  // One folder serves every case. WriteNotes gets the same name "rel" each time, so each read sees
  // only that case's content.
  TempFolder folder;
  for (const TitlesCase& c : cases) {
    const std::string path = WriteNotes(folder, "rel", c.content);
    EXPECT_EQ(ReadFeatureTitles(path), c.titles) << c.what;
  }
}

TEST(ReadFeatureTitles, UnreadableFileHasNoTitles) {
  TempFolder folder;
  test::UnreadablePaths paths(folder);
  ASSERT_TRUE(paths.Made());
  for (const std::string& path : {paths.missing, paths.directory, paths.fifo}) {
    EXPECT_TRUE(ReadFeatureTitles(path).empty()) << path;
  }
}

struct TextCase {
  const char* what;
  std::string content;
  int feature;
  std::string text;
};

// Texts come back with CR LF line ends whatever the file used. For example, "Line one\n\nLine
// three\n" is read as "Line one\r\n\r\nLine three\r\n". A 120-character line is read as 98
// characters plus 22, each ended by CR LF.
TEST(ReadFeatureText, Sections) {
  const std::string notes =
      "##TITLES\nFirst\nSecond\n##END\n"
      "##1\nLine one\n\nLine three\n##END\n"
      "##2\nSecond text\n##END of the second section\nNot part of it\n##END\n";
  // A string copy of the constant, so it can sit in the std::string field of the cases.
  const std::string notAvailable = kFeatureNotAvailable;
  const std::vector<TextCase> cases = {
      {"lines end with CR LF", notes, 1, "Line one\r\n\r\nLine three\r\n"},
      {"##END with more words ends the section", notes, 2, "Second text\r\n"},
      {"no section", notes, 3, notAvailable},
      {"feature 1 is not feature 10", "##10\nTenth\n##END\n", 1, notAvailable},
      {"feature 10", "##1\nFirst\n##END\n##10\nTenth\n##END\n", 10, "Tenth\r\n"},
      {"key must match whole", "##1 \nx\n##END\n##1x\ny\n##END\n", 1, notAvailable},
      {"sections before the title block", "##2\nEarly\n##END\n##TITLES\nA\nB\n##END\n", 2, "Early\r\n"},
      {"first matching section counts", "##1\nOne\n##END\n##1\nAgain\n##END\n", 1, "One\r\n"},
      {"section without end", "##1\nOne\nTwo\n", 1, notAvailable},
      {"empty section", "##1\n##END\n", 1, ""},
      {"CR LF file", "##1\r\nOne\r\nTwo\r\n##END\r\n", 1, "One\r\nTwo\r\n"},
      {"long line read as two", "##1\n" + std::string(120, 'w') + "\n##END\n", 1,
       std::string(98, 'w') + "\r\n" + std::string(22, 'w') + "\r\n"},
      {"line of 97 before CR LF", "##1\r\n" + std::string(97, 'w') + "\r\n##END\r\n", 1,
       std::string(97, 'w') + "\r\n"},
      {"piece starting with ##END ends it", "##1\n" + std::string(98, 'w') + "##END\nmore\n##END\n", 1,
       std::string(98, 'w') + "\r\n"},
      {"text ends at a NUL", Bytes("##1\0x\nA\0b\n##END\n"), 1, "A\r\n"},
      {"bytes above 127", "##1\n\xfc\xe9\xff\n##END\n", 1, "\xfc\xe9\xff\r\n"},
      {"empty file", "", 1, notAvailable},
  };
  TempFolder folder;
  for (const TextCase& c : cases) {
    const std::string path = WriteNotes(folder, "rel", c.content);
    EXPECT_EQ(ReadFeatureText(path, c.feature), c.text) << c.what;
  }
}

// Failing to open the file gives this error text as the feature text, whereas the titles reader
// gives an empty list.
TEST(ReadFeatureText, UnreadableFile) {
  TempFolder folder;
  test::UnreadablePaths paths(folder);
  ASSERT_TRUE(paths.Made());
  for (const std::string& path : {paths.missing, paths.directory, paths.fifo}) {
    EXPECT_EQ(ReadFeatureText(path, 1), "error opening info file!") << path;
  }
}

}  // namespace
}  // namespace koraie::releaseinfo
