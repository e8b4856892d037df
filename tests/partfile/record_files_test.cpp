/*
 * Exercises the word-file slot table, where OpenWordFile hands out the lowest free unit, ReadWords
 * reads whole words from a unit and CloseWordFile releases it under a disposition. It also covers
 * the letter-case rule, GetFileInfo, CreateFileOrFolder and numbered text units. Form, action and
 * disposition words are matched regardless of letter case and trailing blanks, and refused words
 * give -1 without taking a slot. Open slots and the case rule outlive a test, so the fixture
 * clears both after each one.
 */
#include "partfile/record_files.h"

#include <gtest/gtest.h>
#include <cctype>
#include <filesystem>
#include <vector>

#include "partfile/text_units.h"
#include "platform/files.h"
#include "support/part_builders.h"
#include "support/test_support.h"

namespace koraie::partfile {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// Closes every unit a test left open, so one failure does not spill over.
class RecordFiles : public ::testing::Test {
 protected:
  // Closes with keep, leaving files in place, and resets the case rule that LetterCaseRule
  // changes.
  void TearDown() override {
    for (int unit = 1; unit <= kWordFileSlots; ++unit) {
      // CloseWordFile takes the unit by reference and sets it to 0 on success, so passing the loop
      // counter would restart the loop.
      int u = unit;
      if (SlotInUse(u)) CloseWordFile(u, "keep");
    }
    ResetCaseRule();
  }
  TempFolder folder_;
};

TEST_F(RecordFiles, TwentySlotsThenStatus23) {
  std::string path = folder_.File("data.bin");
  WriteFile(path, "abcd");
  std::vector<int> units;
  for (int i = 0; i < kWordFileSlots; ++i) {
    // The -5 shows that the unit is an output: the call writes the handed-out number, from 1 up to
    // kWordFileSlots in order.
    int unit = -5;
    ASSERT_EQ(OpenWordFile(unit, path, "binary", "read"), 0);
    EXPECT_EQ(unit, i + 1);
    units.push_back(unit);
  }
  int unit = -5;
  // With every slot taken, the status is kNoFreeSlot and the unit is set to 0.
  EXPECT_EQ(OpenWordFile(unit, path, "binary", "read"), kNoFreeSlot);
  EXPECT_EQ(unit, 0);
  // A freed slot is the lowest one handed out next.
  ASSERT_EQ(CloseWordFile(units[6], "KEEP"), 0);
  ASSERT_EQ(OpenWordFile(unit, path, "binary", "read"), 0);
  EXPECT_EQ(unit, 7);
}

TEST_F(RecordFiles, WordsOutsideTheVocabularyAreRefused) {
  std::string path = folder_.File("data.bin");
  WriteFile(path, "abcd");
  int unit = -5;
  // An unknown form or action gives -1, sets the unit to 0 and leaves slot 1 free.
  EXPECT_EQ(OpenWordFile(unit, path, "text", "read"), -1);
  EXPECT_EQ(unit, 0);
  EXPECT_EQ(OpenWordFile(unit, path, "binary", "append"), -1);
  EXPECT_EQ(OpenWordFile(unit, path, "binary", "read.middle"), -1);
  EXPECT_FALSE(SlotInUse(1));
  // Case and trailing blanks of the words do not matter.
  EXPECT_EQ(OpenWordFile(unit, path + "   ", "BINARY    ", "Read.BOI  "), 0);
  EXPECT_EQ(unit, 1);
}

TEST_F(RecordFiles, ShortReadGivesStatus1AndWholeWords) {
  std::string path = folder_.File("300.bin");
  WriteFile(path, std::string(300, 'x'));
  int unit = 0;
  ASSERT_EQ(OpenWordFile(unit, path, "binary", "read"), 0);
  unsigned char buffer[1024];
  int count = 128;
  // 300 bytes hold 75 four-byte words, so asking for 128 from position 0 gives status 1 with the
  // count cut to 75. With the flag set, the same bytes yield 37, which is 300 / 8.
  EXPECT_EQ(ReadWords(unit, buffer, sizeof buffer, count, false, 0), 1);
  EXPECT_EQ(count, 75);
  count = 40;
  EXPECT_EQ(ReadWords(unit, buffer, sizeof buffer, count, true, 0), 1);
  EXPECT_EQ(count, 37);
  count = 10;
  // Ten words at position 65 lie within the file, so the status is 0 and the count is kept.
  EXPECT_EQ(ReadWords(unit, buffer, sizeof buffer, count, false, 65), 0);
  EXPECT_EQ(count, 10);
  // More words than the buffer holds, a negative count and a free unit.
  count = 300;
  // 300 words need 1200 bytes, more than the 1024-byte buffer.
  EXPECT_EQ(ReadWords(unit, buffer, sizeof buffer, count, false, 0), -1);
  count = -1;
  EXPECT_EQ(ReadWords(unit, buffer, sizeof buffer, count, false, 0), -1);
  count = 1;
  // unit + 1 is slot 2, which is free; unit 0 is outside the slot range.
  EXPECT_EQ(ReadWords(unit + 1, buffer, sizeof buffer, count, false, 0), -1);
  EXPECT_EQ(ReadWords(0, buffer, sizeof buffer, count, false, 0), -1);
}

TEST_F(RecordFiles, ReadAtEndOfInformation) {
  std::string path = folder_.File("eoi.bin");
  WriteFile(path, "0123456789abcdef");
  int unit = 0;
  // read.eoi starts at the end, so reading from the current position (-1) finds nothing: status 1,
  // count 0. Position 0 goes back to the start and reads bytes 0 to 7.
  ASSERT_EQ(OpenWordFile(unit, path, "binary", "read.eoi"), 0);
  unsigned char buffer[16];
  int count = 2;
  EXPECT_EQ(ReadWords(unit, buffer, sizeof buffer, count, false, -1), 1);
  EXPECT_EQ(count, 0);
  count = 2;
  EXPECT_EQ(ReadWords(unit, buffer, sizeof buffer, count, false, 0), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 8), "01234567");
  // Position -1 reads on from there.
  count = 1;
  EXPECT_EQ(ReadWords(unit, buffer, sizeof buffer, count, false, -1), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 4), "89ab");
}

TEST_F(RecordFiles, CloseDispositions) {
  std::string path = folder_.File("close.bin");
  WriteFile(path, "abcd");
  int unit = 0;
  ASSERT_EQ(OpenWordFile(unit, path, "binary", "read"), 0);
  // keep.other and discard are refused with -1, and the file stays open.
  EXPECT_EQ(CloseWordFile(unit, "keep.other"), -1);
  EXPECT_TRUE(SlotInUse(unit));
  EXPECT_EQ(CloseWordFile(unit, "discard"), -1);
  EXPECT_TRUE(SlotInUse(unit));
  int kept = unit;
  // A successful keep sets the unit to 0, frees the slot and leaves the content as it was.
  ASSERT_EQ(CloseWordFile(unit, "KEEP.RESIZE"), 0);
  EXPECT_EQ(unit, 0);
  EXPECT_FALSE(SlotInUse(kept));
  EXPECT_EQ(ReadFile(path), "abcd");
  // A free slot or a unit out of range has nothing to close.
  int freeUnit = kept;
  EXPECT_EQ(CloseWordFile(freeUnit, "keep"), -1);
  int outOfRange = 21;
  EXPECT_EQ(CloseWordFile(outOfRange, "keep"), -1);

  ASSERT_EQ(OpenWordFile(unit, path, "binary", "read"), 0);
  // Delete removes the file, but unlike keep it does not reset the unit variable to 0.
  ASSERT_EQ(CloseWordFile(unit, "Delete"), 0);
  EXPECT_NE(unit, 0);
  EXPECT_FALSE(platform::PathExists(path));
}

TEST_F(RecordFiles, WritingCreatesTheFileAndOneMissingFolder) {
  // Writing creates the file and its one missing parent folder, new.
  std::string path = folder_.File("new/part.txt");
  int unit = 0;
  ASSERT_EQ(OpenWordFile(unit, path, "legible", "write"), 0);
  ASSERT_EQ(CloseWordFile(unit, "keep"), 0);
#ifndef _WIN32  // file modes: readable and writable by the owner only
  namespace fs = std::filesystem;
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
#endif
  // Two missing folder levels are not created: status 2, and the unit is 0.
  EXPECT_EQ(OpenWordFile(unit, folder_.File("a/b/c.txt"), "legible", "write"), 2);
  EXPECT_EQ(unit, 0);
  // Reading a missing file also gives 2.
  EXPECT_EQ(OpenWordFile(unit, folder_.File("missing.bin"), "binary", "read"), 2);
}

TEST_F(RecordFiles, WritingEmptiesOnlyLegibleFilesAtTheBeginning) {
  std::string legible = folder_.File("l.txt");
  std::string binary = folder_.File("b.bin");
  std::string atEnd = folder_.File("e.txt");
  for (const auto& path : {legible, binary, atEnd}) WriteFile(path, "content");
  int unit = 0;
  // write.boi empties a legible file, while binary write and legible write.eoi keep the content.
  ASSERT_EQ(OpenWordFile(unit, legible, "legible", "write.boi"), 0);
  ASSERT_EQ(CloseWordFile(unit, "keep"), 0);
  ASSERT_EQ(OpenWordFile(unit, binary, "binary", "write"), 0);
  ASSERT_EQ(CloseWordFile(unit, "keep"), 0);
  ASSERT_EQ(OpenWordFile(unit, atEnd, "legible", "write.eoi"), 0);
  ASSERT_EQ(CloseWordFile(unit, "keep"), 0);
  EXPECT_EQ(ReadFile(legible), "");
  EXPECT_EQ(ReadFile(binary), "content");
  EXPECT_EQ(ReadFile(atEnd), "content");
}

TEST_F(RecordFiles, LetterCaseRule) {
  // Resets first, so the defaults checked below do not depend on earlier calls.
  ResetCaseRule();
#ifdef _WIN32
  EXPECT_EQ(IsCaseSensitive(2), 0);  // the file system ignores letter case, names are lowered
  KORAIE_SKIP_ON_WINDOWS("two files whose names differ in letter case only");
#endif
  // An argument of 2 reports the rule without changing it.
  EXPECT_EQ(IsCaseSensitive(2), 1);  // names are never lowered by default here
  // The temporary folder's own name has capitals; work in a lower-case one.
  test::LowerCaseFolder lowerCase(folder_.path());
  const std::string& base = lowerCase.path();
  std::string upper = base + "/Mixed.BIN";
  std::string lower = base + "/mixed.bin";
  WriteFile(upper, "UPPER");
  WriteFile(lower, "lower");
  int unit = 0;
  ASSERT_EQ(OpenWordFile(unit, upper, "binary", "read"), 0);
  // SlotPath keeps the name the file was opened under, here with its capitals.
  EXPECT_EQ(SlotPath(unit), upper);
  unsigned char buffer[8];
  int count = 1;
  ASSERT_EQ(ReadWords(unit, buffer, sizeof buffer, count, false, 0), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 4), "UPPE");
  ASSERT_EQ(CloseWordFile(unit, "keep"), 0);

  // Switched off, names are lowered before use.
  EXPECT_EQ(IsCaseSensitive(0), 0);
  EXPECT_EQ(IsCaseSensitive(2), 0);
  ASSERT_EQ(OpenWordFile(unit, upper, "binary", "read"), 0);
  // The slot now holds the lowered name and reads the other file's content.
  EXPECT_EQ(SlotPath(unit), lower);
  ASSERT_EQ(ReadWords(unit, buffer, sizeof buffer, count, false, 0), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 4), "lowe");
  // 1 switches the rule back on and returns 1, and an argument of 7 returns 0.
  EXPECT_EQ(IsCaseSensitive(1), 1);
  EXPECT_EQ(IsCaseSensitive(7), 0);
}

TEST_F(RecordFiles, FileInfoValues) {
  std::string path = folder_.File("info.txt");
  WriteFile(path, std::string(1234, 'z'));
  int unit = 0;
  ASSERT_EQ(OpenWordFile(unit, folder_.File("other.bin"), "binary", "write"), 0);
  // other.bin takes slot 1, so this file is open in slot 2.
  ASSERT_EQ(OpenWordFile(unit, path, "binary", "write.eoi"), 0);
  FileInfoValues values;
  values.fill(-9);
  // The values are filled with -9 so that those beyond the requested count show as untouched. With
  // the file open, the third value is its slot, 2, and the fifth is its size, 1234 bytes; the
  // trailing blanks lie past the given length.
  ASSERT_EQ(GetFileInfo(path + "   ", path.size(), values, 6), 0);
  EXPECT_EQ(values, (FileInfoValues{1, 1, 2, 1, 1234, 1}));
  ASSERT_EQ(CloseWordFile(unit, "keep"), 0);

  values.fill(-9);
  // Once the file is closed, the second and third values drop to 0, and only three values are
  // written.
  ASSERT_EQ(GetFileInfo(path, path.size(), values, 3), 0);
  EXPECT_EQ(values, (FileInfoValues{1, 0, 0, -9, -9, -9}));
  // The length cuts the name; a missing file clears the values asked for.
  values.fill(-9);
  // A missing file returns 2 and zeroes the two values asked for.
  EXPECT_EQ(GetFileInfo(path + "x", path.size() + 1, values, 2), 2);
  EXPECT_EQ(values, (FileInfoValues{0, 0, -9, -9, -9, -9}));
  // A length of path.size() cuts off the x, so the existing file is found.
  EXPECT_EQ(GetFileInfo(path + "x", path.size(), values, 6), 0);
}

TEST_F(RecordFiles, CreateFileOrFolder) {
  std::string file = folder_.File("made.bin");
  int error = -9;
  // The error output is 0 on success.
  EXPECT_EQ(CreateFileOrFolder(file, "binary", 0, error), kCreated);
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(platform::IsRegularFile(file));
  WriteFile(file, "old");
  // An existing file is left as it is unless the third argument is 1, which recreates it empty.
  EXPECT_EQ(CreateFileOrFolder(file, "LEGIBLE", 0, error), kAlreadyThere);
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(CreateFileOrFolder(file, "legible", 1, error), kCreated);
  EXPECT_EQ(ReadFile(file), "");
  // Creating a file leaves no word file open in slot 1.
  EXPECT_FALSE(SlotInUse(1));

  std::string dir = folder_.File("made.dir");
  EXPECT_EQ(CreateFileOrFolder(dir, "directory", 0, error), kCreated);
  EXPECT_TRUE(platform::IsDirectory(dir));
  EXPECT_EQ(CreateFileOrFolder(dir, "Directory ", 0, error), kAlreadyThere);
  // Failures report a code: 2 for a missing parent, and 17 when a file already holds the name.
  EXPECT_EQ(CreateFileOrFolder(folder_.File("no/such"), "directory", 0, error), kCreateFailed);
  EXPECT_EQ(error, 2);
  EXPECT_EQ(CreateFileOrFolder(file, "directory", 0, error), kCreateFailed);
  EXPECT_EQ(error, 17);
  // folder is not accepted as a format word, unlike directory.
  EXPECT_EQ(CreateFileOrFolder(folder_.File("x"), "folder", 0, error), kUnknownFormat);
}

TEST_F(RecordFiles, TextUnitExistenceChoices) {
  std::string path = folder_.File("unit.txt");
  // kMustExist refuses a missing file with -4 and leaves unit 25 without input.
  EXPECT_EQ(OpenTextUnit(path, Existence::kMustExist, TextForm::kFormatted, 25), -4);
  EXPECT_EQ(TextUnitInput(25), nullptr);

  // Trailing blanks are dropped from the name, and kCreateWhenMissing makes the file.
  ASSERT_EQ(OpenTextUnit(path + "  ", Existence::kCreateWhenMissing, TextForm::kFormatted, 25), 0);
  EXPECT_TRUE(platform::IsRegularFile(path));
  EXPECT_EQ(CloseTextUnit(25, "KEEP"), 0);

  WriteFile(path, "kept\n");
  // On an existing file, kCreateWhenMissing keeps the content.
  ASSERT_EQ(OpenTextUnit(path, Existence::kCreateWhenMissing, TextForm::kFormatted, 3), 0);
  std::string line;
  ASSERT_EQ(ReadLineField(*TextUnitInput(3), 4, line), ReadOutcome::kDone);
  EXPECT_EQ(line, "kept");
  EXPECT_EQ(CloseTextUnit(3, "keep"), 0);

  // kCreateNew refuses an existing file with -3. kReplace empties it, so the first read meets end
  // of file.
  EXPECT_EQ(OpenTextUnit(path, Existence::kCreateNew, TextForm::kFormatted, 3), -3);
  ASSERT_EQ(OpenTextUnit(path, Existence::kReplace, TextForm::kUnformatted, 3), 0);
  EXPECT_EQ(ReadLineField(*TextUnitInput(3), 4, line), ReadOutcome::kEndOfFile);
  EXPECT_EQ(CloseTextUnit(3, "bin"), 1);  // unknown disposition: still open
  EXPECT_NE(TextUnitInput(3), nullptr);
  // delete removes the file and frees the unit, so a second close returns 1.
  EXPECT_EQ(CloseTextUnit(3, "delete"), 0);
  EXPECT_FALSE(platform::PathExists(path));
  EXPECT_EQ(CloseTextUnit(3, "keep"), 1);

  ASSERT_EQ(OpenTextUnit(path, Existence::kCreateNew, TextForm::kFormatted, 4), 0);
  EXPECT_EQ(CloseTextUnit(4, "keep"), 0);
  // A folder under kMustExist gives -4, a missing parent under kReplace gives 2, and a negative
  // unit gives -4.
  EXPECT_EQ(OpenTextUnit(folder_.path(), Existence::kMustExist, TextForm::kFormatted, 4), -4);
  EXPECT_EQ(OpenTextUnit(folder_.File("no/such"), Existence::kReplace, TextForm::kFormatted, 4), 2);
  EXPECT_EQ(OpenTextUnit(path, Existence::kMustExist, TextForm::kFormatted, -1), -4);
}

}  // namespace
}  // namespace koraie::partfile
