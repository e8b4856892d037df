#pragma once
// The import browser's history of folders in the settings store: "IMPD0"
// (the top entry) to "IMPD5" in the import/export section.
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace koraie::forms {

constexpr int kStoredHistoryEntries = 6;

// A stored value longer than this is no folder the browser can use; it ends
// the history as an empty value does.
constexpr std::size_t kHistoryEntryLimit = 4095;

// "IMPD0", "IMPD1", ... in order, up to the first value that is missing,
// empty or too long.
std::vector<std::string> ReadFolderHistory(const platform::SettingsStore& store);

// The position of `folder` among the entries, compared as a whole and
// without regard to letter case; -1 when it is not there.
int FindHistoryEntry(const std::vector<std::string>& entries, const std::string& folder);

// The six values "IMPD0".."IMPD5" for the entries at positions 0 to 5, an
// empty text where there is no entry; entries beyond are not stored.
platform::SettingsStore::Values FolderHistoryValues(const std::vector<std::string>& entries);

}  // namespace koraie::forms
