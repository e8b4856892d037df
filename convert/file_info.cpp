/*
 * Looks up each path's status and its recognized type through the import browser's helpers,
 * building one row per path. It then prints all rows either as a JSON array or as a padded table.
 * The return value is 0 only when every path is an existing file rather than a folder.
 */
#include "file_info.h"

#include <algorithm>

#include "batch_report.h"
#include "import/browser_model.h"
#include "import/file_recognition.h"
#include "platform/files.h"

namespace koraie::convert {

namespace {

// When found is false, every field but path stays empty.
struct InfoRow {
  std::string path;
  bool found = false;
  std::string size;
  std::string type;
  std::string modified;
  std::string part;
};

InfoRow RowOf(const std::string& path) {
  InfoRow row;
  row.path = path;
  platform::FileStatus status;
  // A missing path and a folder both yield a not-found row.
  if (platform::GetFileStatus(path, status) != 0 || status.isDirectory) return row;
  const import::FileType type = import::FileTypeByExtension(path, import::SatListing::Listed);
  row.found = true;
  row.size = import::SizeText(import::SizeInKb(status.size));
  row.type = type.typeText;
  row.modified = import::FormatFileTime(status.modified);
  row.part = type.partText;
  return row;
}

}  // namespace

int ShowFileInfo(const std::vector<std::string>& paths, bool json, std::FILE* out) {
  std::vector<InfoRow> rows;
  // All rows are built before any output, so allFound and the column width are known first.
  for (const std::string& path : paths) rows.push_back(RowOf(path));
  const bool allFound =
      std::all_of(rows.begin(), rows.end(), [](const InfoRow& row) { return row.found; });
  if (json) {
    ui::Json list = ui::Json::array();
    for (const InfoRow& row : rows) {
      ui::Json entry = {{"file", ReportText(row.path)}};
      if (!row.found) {
        // Missing files still get an entry, and the return value turns 1.
        entry["error"] = "no such file";
      } else {
        entry.update({{"size", row.size},
                      {"type", row.type},
                      {"modified", row.modified},
                      {"part", ReportText(row.part)}});
      }
      list.push_back(std::move(entry));
    }
    std::fprintf(out, "%s\n", list.dump(2).c_str());
    return allFound ? 0 : 1;
  }
  // At least 4, the width of the "File" heading, so the heading never overflows its column.
  std::size_t width = 4;
  for (const InfoRow& row : rows) width = std::max(width, row.path.size());
  // The "%-*s" width argument must be an int.
  const int column = static_cast<int>(width);
  std::fprintf(out, "%-*s  %8s  %-14s  %-19s  %s\n", column, "File", "Size", "Type", "Modified",
               "Part");
  for (const InfoRow& row : rows) {
    if (!row.found) {
      std::fprintf(out, "%-*s  no such file\n", column, row.path.c_str());
      continue;
    }
    std::fprintf(out, "%-*s  %8s  %-14s  %-19s  %s\n", column, row.path.c_str(), row.size.c_str(),
                 row.type.c_str(), row.modified.c_str(), row.part.c_str());
  }
  return allFound ? 0 : 1;
}

}  // namespace koraie::convert
