/*
 * Scan fills records_ with one row per listed file of a folder and sets order_ to the listing
 * order. SortByColumn reorders only the index vector order_, never records_, using
 * CompareListedFiles, and then flips the direction of the sorted column. Cells turns one record
 * into its row texts. Every index in order_ points into records_, and only Scan changes records_,
 * so a sort or Cells call works on the rows of the latest scan.
 */
#include "import/browser_model.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "import/file_recognition.h"
#include "naming/fields.h"
#include "platform/environment.h"
#include "platform/files.h"

namespace koraie::import {

namespace {

// Room for the first scan of a folder; the array grows as it fills.
constexpr std::size_t kInitialRecords = 1000;

int Sign(long long value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

int CompareTexts(const std::string& a, const std::string& b) { return Sign(a.compare(b)); }

}  // namespace

long long SizeInKb(long long bytes) { return bytes / 1024 + 1; }

std::string SizeText(long long kb) { return std::to_string(kb) + "KB"; }

std::string FormatFileTime(long long seconds) {
  const platform::LocalTime local = platform::LocalTimeOf(seconds);
  char text[64];
  std::snprintf(text, sizeof text, "%02d/%02d/%d %02d:%02d %s", local.month, local.day, local.year,
                local.hour % 12, local.minute, local.hour >= 12 ? "PM" : "AM");
  return text;
}

int CompareListedFiles(const ListedFile& a, const ListedFile& b, int column, bool ascending) {
  int order = 0;
  switch (column) {
    case kNameColumn: order = CompareTexts(a.name, b.name); break;
    // The sign of the difference is taken rather than the difference itself, because a long long
    // difference could be cut short when it becomes the int result.
    case kSizeColumn: order = Sign(a.sizeKb - b.sizeKb); break;
    case kTypeColumn: order = CompareTexts(a.type, b.type); break;
    case kModifiedColumn: order = Sign(a.modifiedTime - b.modifiedTime); break;
    case kPartColumn:
      // Files without part text stay at the end whatever the direction.
      if (a.part.empty() || b.part.empty()) return int(a.part.empty()) - int(b.part.empty());
      // Both files have part text here, so the direction applies as for the other text columns.
      order = CompareTexts(a.part, b.part);
      break;
    default: return 0;
  }
  // The part-column rule for empty part text has already returned, so negation never moves those
  // files forward.
  return ascending ? order : -order;
}

void ImportBrowserModel::Scan(const std::string& folder) {
  // A fresh vector is assigned, so storage from an earlier, larger scan is released before the new
  // reserve.
  records_ = std::vector<ListedFile>();
  records_.reserve(kInitialRecords);
  order_.clear();
  std::vector<platform::FolderFile> files;
  // The folder with a separator after it: an empty folder is the root.
  const std::string prefix = naming::JoinPath(folder, "");
  // If the listing fails, records_ and order_ are both left empty, which gives no rows.
  if (!platform::ListFolderFiles(prefix, files)) return;
  for (platform::FolderFile& file : files) {
    // The classifier needs the full path: the prefix already ends with its separator, so no
    // separator is added here.
    FileType type = FileTypeOfExistingFile(prefix + file.name, file.special, satListing_);
    if (type.code == ListedType::NotListed) continue;
    ListedFile record;
    record.name = std::move(file.name);
    record.sizeKb = SizeInKb(file.size);
    record.type = std::move(type.typeText);
    record.modified = FormatFileTime(file.modified);
    record.modifiedTime = file.modified;
    record.part = std::move(type.partText);
    records_.push_back(std::move(record));
  }
  order_.resize(records_.size());
  // Indexes 0 to n-1 in listing order; for three records this gives {0, 1, 2}.
  std::iota(order_.begin(), order_.end(), std::size_t{0});
}

bool ImportBrowserModel::SortByColumn(int column) {
  if (column < 0 || column >= kBrowserColumns) return true;
  // The direction is read before the flip below: on a first click it is true, and true is stored
  // as false for the next click.
  const bool ascending = directions_[static_cast<std::size_t>(column)];
  // Indexes are sorted rather than records, and the sort is stable, so rows that tie keep the
  // order an earlier sort gave them.
  std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
    return CompareListedFiles(records_[a], records_[b], column, ascending) < 0;
  });
  directions_.fill(true);
  directions_[static_cast<std::size_t>(column)] = !ascending;
  return ascending;
}

std::vector<std::string> ImportBrowserModel::Cells(std::size_t record) const {
  // at() throws std::out_of_range for an index past the last record.
  const ListedFile& file = records_.at(record);
  return {file.name, SizeText(file.sizeKb), file.type, file.modified, file.part};
}

}  // namespace koraie::import
