/*
 * Reads and searches the import browser's folder history and prepares it for writing; the history
 * lives in numbered IMPD keys of the import/export settings section. Reading stops at the first
 * empty or over-long value, so the list read is unbroken from IMPD0. Writing always yields all six
 * keys and blanks the unused ones, so stale entries from a longer list end the history at the next
 * read.
 */
#include "forms/folder_history.h"

#include <cctype>

#include "state/user_settings.h"

namespace koraie::forms {

namespace {

std::string HistoryName(int position) { return "IMPD" + std::to_string(position); }

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The text is compared byte by byte, with each byte cast to unsigned char so that bytes above
    // 127 reach tolower in its allowed range; for example "/Data" matches "/DATA".
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<std::string> ReadFolderHistory(const platform::SettingsStore& store) {
  std::vector<std::string> entries;
  for (int position = 0; position < kStoredHistoryEntries; ++position) {
    std::string value = store.GetProfileString(state::kImportExportSection, HistoryName(position));
    if (value.empty() || value.size() > kHistoryEntryLimit) break;
    entries.push_back(std::move(value));
  }
  return entries;
}

int FindHistoryEntry(const std::vector<std::string>& entries, const std::string& folder) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (SameTextIgnoringCase(entries[i], folder)) return static_cast<int>(i);
  }
  return -1;
}

platform::SettingsStore::Values FolderHistoryValues(const std::vector<std::string>& entries) {
  platform::SettingsStore::Values values;
  for (int position = 0; position < kStoredHistoryEntries; ++position) {
    const std::size_t at = static_cast<std::size_t>(position);
    values.emplace_back(HistoryName(position), at < entries.size() ? entries[at] : std::string());
  }
  return values;
}

}  // namespace koraie::forms
