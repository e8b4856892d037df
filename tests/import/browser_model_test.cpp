// The browser's rows without a form: what a scan lists and how it shows
// sizes and times, and the sorting of each column.
#include "import/browser_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/files.h"
#include "support/clean_process.h"
#include "support/part_builders.h"
#include "support/test_support.h"

namespace koraie::import {
namespace {

// Local time is UTC for the length of a test, so that times read the same
// everywhere.
class UtcTime {
 public:
  // Calling tzset after setting TZ makes the C library reload the zone before any time is
  // formatted.
  UtcTime() {
    env_.Set("TZ", "UTC");
    ::tzset();
  }

 private:
  // ZoneReload is declared before env_, so its destructor runs after env_ has restored TZ and
  // reloads that zone; in the other order tzset would reload UTC and later tests would read UTC
  // times.
  struct ZoneReload {
    ~ZoneReload() { ::tzset(); }
  } reload_;          // destroyed last: after the guard has put TZ back
  test::EnvGuard env_;
};

long long Utc(int year, int month, int day, int hour, int minute) {
  return test::UtcSeconds(year, month, day, hour, minute);
}

// ASSERT_TRUE in a void helper returns only from the helper, so the calling test goes on with the
// failure already recorded.
void SetModified(const std::string& path, long long seconds) {
  ASSERT_TRUE(test::SetModifiedTime(path, seconds));
}

// Each test gets a fresh model and a parts folder under the process folder; utc is a member built
// before model, so the zone is UTC for the whole test, scans included.
class BrowserModelTest : public test::CleanProcessTest {
 protected:
  std::string Folder() const { return process.File("parts"); }
  std::string Add(const std::string& name, const std::string& content) {
    const std::string path = Folder() + "/" + name;
    test::WriteFile(path, content);
    return path;
  }
  // A non-zero result from MakeFolder stops the test before any file is added.
  void SetUp() override { ASSERT_EQ(platform::MakeFolder(Folder()), 0); }

  // The names in the order shown.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // Order holds indices into Records, so the names come out in display order while Records keeps
    // the scan order.
    for (std::size_t record : model.Order()) names.push_back(model.Records()[record].name);
    return names;
  }
  // Each call is one click on the column: called twice on the same column it gives the rows first
  // ascending, then descending.
  std::vector<std::string> Sorted(int column) {
    model.SortByColumn(column);
    return Names();
  }

  UtcTime utc;
  ImportBrowserModel model;
};

// Hours print on a twelve-hour clock where 12 is shown as 00: 12:30 becomes 00:30 PM and 00:30
// stays 00:30 AM; the date reads month/day/year.
TEST(FormatFileTime, TwelveHourTextWithNoonAndMidnightAsZero) {
  UtcTime utc;
  struct Case {
    long long time;
    const char* text;
  } cases[] = {
      {Utc(2024, 3, 5, 12, 30), "03/05/2024 00:30 PM"},
      {Utc(2024, 3, 5, 0, 30), "03/05/2024 00:30 AM"},
      {Utc(2024, 12, 31, 23, 59), "12/31/2024 11:59 PM"},
      {Utc(1999, 1, 9, 11, 5), "01/09/1999 11:05 AM"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFileTime(c.time), c.text);
}

// The size is whole kilobytes plus one: 0 and 1023 bytes give 1, 1024 gives 2, and 5 << 30 bytes
// is 5242880 KB plus one, 5242881, which no 32-bit byte count could hold.
TEST(SizeText, WholeKilobytesPlusOne) {
  EXPECT_EQ(SizeText(SizeInKb(0)), "1KB");
  EXPECT_EQ(SizeText(SizeInKb(1023)), "1KB");
  EXPECT_EQ(SizeText(SizeInKb(1024)), "2KB");
  // 64-bit sizes: a file over 4 GB shows its real size.
  EXPECT_EQ(SizeText(SizeInKb(5LL << 30)), "5242881KB");
}

TEST_F(BrowserModelTest, ScanListsFilesWithSizeTypeTimeAndPart) {
  // The default binary part header gives the part text BRACKET/7, which appears only in this
  // file's last cell.
  const std::string part = Add("bracket.kpr", test::BinaryPart(test::BinaryPartHeader()));
  const std::string iges = Add("a.igs", std::string(1024, 'x'));
  Add("empty.txt", "");
  // A folder named like an IGES file must be skipped, so only the three files are listed.
  ASSERT_EQ(platform::MakeFolder(Folder() + "/sub.igs"), 0);  // folders are not listed
  SetModified(iges, Utc(2024, 3, 5, 12, 30));
  SetModified(part, Utc(2023, 11, 2, 9, 7));

  model.Scan(Folder());
  ASSERT_EQ(model.Records().size(), 3u);
  // The test does not rely on the scan order, so the names are sorted before comparing.
  std::vector<std::string> names = Names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.igs", "bracket.kpr", "empty.txt"}));
  for (std::size_t record : model.Order()) {
    const std::vector<std::string> cells = model.Cells(record);
    if (cells[0] == "a.igs") {
      EXPECT_EQ(cells, (std::vector<std::string>{"a.igs", "2KB", "IGS File", "03/05/2024 00:30 PM", ""}));
    } else if (cells[0] == "bracket.kpr") {
      EXPECT_EQ(cells, (std::vector<std::string>{"bracket.kpr", "1KB", "KoraVKT Part",
                                                 "11/02/2023 09:07 AM", "BRACKET/7"}));
    } else {
      // An empty file still shows 1KB, and an unknown extension gives the type text File.
      EXPECT_EQ(cells[1], "1KB");
      EXPECT_EQ(cells[2], "File");
    }
  }
}

TEST_F(BrowserModelTest, FileOverFourGigabytesShowsItsRealSize) {
  const std::string big = Add("big.igs", "");
  // 5 GiB plus 7 bytes: the 7 are dropped by the division, so 5242880 + 1 gives 5242881KB.
  std::filesystem::resize_file(big, (5LL << 30) + 7);  // sparse: takes no room
  model.Scan(Folder());
  ASSERT_EQ(model.Records().size(), 1u);
  EXPECT_EQ(model.Cells(0)[1], "5242881KB");
}

TEST_F(BrowserModelTest, NamesOfEveryKindAreListedWhole) {
  // Blanks, bytes above 127 and a 200-character name must come back byte for byte.
  std::vector<std::string> names = {"with blank.igs", "latin\xE9\xFF.vda", std::string(200, 'n') + ".igs"};
#ifndef _WIN32  // names Windows does not allow
  // Quotes, a line feed and a carriage return inside names must also be kept whole by the listing.
  names.insert(names.end(), {"quote\"d'.dxf", "line\nbreak.igs", "cr\rname"});
#endif
  for (const std::string& name : names) Add(name, "x");
  model.Scan(Folder());
  std::vector<std::string> listed = Names();
  std::sort(listed.begin(), listed.end());
  std::vector<std::string> expected = names;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
}

TEST_F(BrowserModelTest, SatListingChoosesWhatIsListed) {
  Add("PART.SAT", "");
  Add("body.sat", "");
  Add("a.igs", "");
  // With SatListing::Only the scan keeps just .sat names, in any letter case, and types them SAT
  // File; the fixture's default model lists them too, but as plain File.
  ImportBrowserModel satOnly(SatListing::Only);
  satOnly.Scan(Folder());
  std::vector<std::string> names;
  for (const ListedFile& file : satOnly.Records()) names.push_back(file.name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"PART.SAT", "body.sat"}));
  for (const ListedFile& file : satOnly.Records()) EXPECT_EQ(file.type, "SAT File");

  model.Scan(Folder());
  EXPECT_EQ(model.Records().size(), 3u);
  for (const ListedFile& file : model.Records()) {
    if (file.name != "a.igs") {
      EXPECT_EQ(file.type, "File");
    }
  }
}

// A scan first drops the previous rows: after a listing of one file, a missing folder leaves
// Records and Order empty.
TEST_F(BrowserModelTest, FolderThatCannotBeReadGivesNoRows) {
  Add("a.igs", "");
  model.Scan(Folder());
  ASSERT_EQ(model.Records().size(), 1u);
  model.Scan(process.File("missing"));
  EXPECT_TRUE(model.Records().empty());
  EXPECT_TRUE(model.Order().empty());
#ifndef _WIN32  // folder modes; the superuser reads any folder
  // Mode 0 cannot stop the superuser from reading the folder, so the check runs only for other
  // users, and the mode is set back to 0755 afterwards.
  if (::geteuid() != 0) {
    ASSERT_EQ(::chmod(Folder().c_str(), 0), 0);
    model.Scan(Folder());
    EXPECT_TRUE(model.Records().empty());
    ::chmod(Folder().c_str(), 0755);
  }
#endif
}

TEST_F(BrowserModelTest, ManyFilesGrowTheRecords) {
  // With 2500 files a name sort puts f0.igs first, because '0' is the lowest digit in byte order.
  for (int i = 0; i < 2500; ++i) Add("f" + std::to_string(i) + ".igs", "");
  model.Scan(Folder());
  EXPECT_EQ(model.Records().size(), 2500u);
  EXPECT_EQ(Sorted(kNameColumn).front(), "f0.igs");
}

TEST_F(BrowserModelTest, SizeSortsAscendingThenDescendingAndOtherColumnsReset) {
  Add("small", std::string(10, 'x'));
  Add("large", std::string(5000, 'x'));
  Add("middle", std::string(2000, 'x'));
  model.Scan(Folder());
  // The first click on a column sorts ascending, the second descending; a click on another column
  // in between restarts this one ascending.
  EXPECT_EQ(Sorted(kSizeColumn), (std::vector<std::string>{"small", "middle", "large"}));
  EXPECT_EQ(Sorted(kSizeColumn), (std::vector<std::string>{"large", "middle", "small"}));
  Sorted(kTypeColumn);
  EXPECT_EQ(Sorted(kSizeColumn), (std::vector<std::string>{"small", "middle", "large"}))
      << "a click on another column in between starts this one ascending again";
  EXPECT_FALSE(model.Directions()[kSizeColumn]);
  EXPECT_TRUE(model.Directions()[kTypeColumn]);
}

TEST_F(BrowserModelTest, DirectionsGoOnInTheNextModel) {
  Add("b", "");
  Add("a", "");
  model.Scan(Folder());
  EXPECT_TRUE(model.SortByColumn(kNameColumn)) << "the first sort is ascending";
  // Passing Directions to the next model carries each column's state over: the name column was
  // last sorted ascending here, so the new model's first name sort is descending.
  ImportBrowserModel next(SatListing::Hidden, model.Directions());
  next.Scan(Folder());
  next.SortByColumn(kNameColumn);
  EXPECT_EQ(next.Records()[next.Order().front()].name, "b") << "the second sort is descending";
}

TEST_F(BrowserModelTest, NamesSortByUnsignedBytesWithCase) {
  // Letter case is kept and bytes compare unsigned: B (66) before a (97) before b, and the name
  // starting with byte 0xE9 after all ASCII names.
  KORAIE_SKIP_ON_WINDOWS("two files whose names differ in letter case only");
  Add("b", "");
  Add("B", "");
  Add("\xE9t\xE9", "");
  Add("a", "");
  model.Scan(Folder());
  EXPECT_EQ(Sorted(kNameColumn), (std::vector<std::string>{"B", "a", "b", "\xE9t\xE9"}));
}

// The order comes from the stored seconds, not from the cell text.
TEST_F(BrowserModelTest, ModifiedSortsByTimeNotByItsText) {
  // By their texts half past noon ("00:30 PM") would come before 11 AM, and
  // January 2025 before December 2024.
  SetModified(Add("noon_half", ""), Utc(2024, 1, 5, 12, 30));     // 01/05/2024 00:30 PM
  SetModified(Add("morning", ""), Utc(2024, 1, 5, 11, 0));        // 01/05/2024 11:00 AM
  SetModified(Add("next_year", ""), Utc(2025, 1, 2, 8, 0));       // 01/02/2025 08:00 AM
  SetModified(Add("december", ""), Utc(2024, 12, 24, 18, 0));     // 12/24/2024 06:00 PM
  model.Scan(Folder());
  EXPECT_EQ(Sorted(kModifiedColumn),
            (std::vector<std::string>{"morning", "noon_half", "december", "next_year"}));
  EXPECT_EQ(Sorted(kModifiedColumn),
            (std::vector<std::string>{"next_year", "december", "noon_half", "morning"}));
}

TEST_F(BrowserModelTest, FilesWithoutPartTextStayLastInBothDirections) {
  test::BinaryPartHeader header;
  header.name = "ALPHA";
  Add("x.kpr", test::BinaryPart(header));
  header.name = "BETA";
  Add("y.kpr", test::BinaryPart(header));
  Add("plain.igs", "");
  Add("broken.kpr", "not a part\n");
  model.Scan(Folder());
  // Only the first two rows are checked: the two files without part text come last in either
  // direction, in an order the test leaves open.
  std::vector<std::string> ascending = Sorted(kPartColumn);
  EXPECT_EQ(std::vector<std::string>(ascending.begin(), ascending.begin() + 2),
            (std::vector<std::string>{"x.kpr", "y.kpr"}));
  std::vector<std::string> descending = Sorted(kPartColumn);
  EXPECT_EQ(std::vector<std::string>(descending.begin(), descending.begin() + 2),
            (std::vector<std::string>{"y.kpr", "x.kpr"}));
}

// Identical records compare as 0 in every column and direction; a record with empty part text
// compares greater than one with part text, ascending or descending, which keeps it last.
TEST(CompareListedFiles, EqualFilesCompareEqualInEveryColumn) {
  ListedFile a{"n", 3, "File", "01/01/2024 00:00 AM", 100, ""};
  for (int column = 0; column < kBrowserColumns; ++column) {
    EXPECT_EQ(CompareListedFiles(a, a, column, true), 0);
    EXPECT_EQ(CompareListedFiles(a, a, column, false), 0);
  }
  ListedFile b = a;
  b.part = "P/1";
  EXPECT_GT(CompareListedFiles(a, b, kPartColumn, true), 0);
  EXPECT_GT(CompareListedFiles(a, b, kPartColumn, false), 0);
}

}  // namespace
}  // namespace koraie::import
