#pragma once
// The rows of the import browser: what one folder holds, file by file, and
// their order. Kept apart from the form, which only shows them.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "import/file_recognition.h"

namespace koraie::import {

enum BrowserColumn : int {
  kNameColumn = 0,
  kSizeColumn = 1,
  kTypeColumn = 2,
  kModifiedColumn = 3,
  kPartColumn = 4,
};
constexpr int kBrowserColumns = 5;

// One listed file.
struct ListedFile {
  std::string name;            // the file name without folder
  long long sizeKb = 0;        // the size as shown
  std::string type;            // the type text of FileTypeByExtension
  std::string modified;        // FormatFileTime of the last write
  long long modifiedTime = 0;  // the last write in seconds; "Modified" sorts by it
  std::string part;            // "name/sheet" of a readable part file, else empty
};

// The size shown for `bytes`: whole kilobytes plus one, so an empty file
// shows 1 and a file of 1024 bytes 2.
long long SizeInKb(long long bytes);
// "12KB".
std::string SizeText(long long kb);
// The local time of `seconds` as "MM/DD/YYYY hh:mm AM": hours 12 to 23 are
// 00 to 11 "PM", hours 0 to 11 are 00 to 11 "AM".
std::string FormatFileTime(long long seconds);

// Negative when `a` comes before `b` in the given direction of `column`, 0
// when they are equal there. Names and types compare byte by byte, sizes by
// value, "Modified" by the time itself; files without part text come after
// all others in both directions.
int CompareListedFiles(const ListedFile& a, const ListedFile& b, int column, bool ascending);

// The direction of the next sort of each column: true ascending.
using SortDirections = std::array<bool, kBrowserColumns>;
constexpr SortDirections kAllAscending = {true, true, true, true, true};

class ImportBrowserModel {
 public:
  // `directions` are those the previous browser left: a column clicked in one
  // browser call goes on in the next.
  explicit ImportBrowserModel(SatListing satListing = SatListing::Hidden,
                              const SortDirections& directions = kAllAscending)
      : satListing_(satListing), directions_(directions) {}

  // Lists the files of `folder` (not its folders) in the order the system
  // gives them. A folder that cannot be read gives no rows.
  void Scan(const std::string& folder);

  // Sorts the rows by `column` in its current direction, then turns that
  // direction over and sets every other column back to ascending. Files that
  // compare equal keep their order. The direction used; ascending for a
  // column that does not exist.
  bool SortByColumn(int column);
  const SortDirections& Directions() const { return directions_; }

  const std::vector<ListedFile>& Records() const { return records_; }
  // Record indexes in the order shown.
  const std::vector<std::size_t>& Order() const { return order_; }
  // The five texts of a record's row.
  std::vector<std::string> Cells(std::size_t record) const;

 private:
  SatListing satListing_;
  SortDirections directions_;
  std::vector<ListedFile> records_;
  std::vector<std::size_t> order_;
};

}  // namespace koraie::import
