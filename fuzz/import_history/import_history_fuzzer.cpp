// The fuzz input becomes the settings store the import browser reads its
// folder history and column widths from.
#include <cstdint>
#include <string>

#include "forms/folder_history.h"
#include "fuzz_input_file.h"
#include "platform/settings_store.h"
#include "state/user_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const koraie::fuzz::FuzzInputFolder folder;
  const std::string path = folder.Write("store.ini", data, size);
  if (path.empty()) return 0;
  koraie::platform::SettingsStore store(path);

  const std::vector<std::string> history = koraie::forms::ReadFolderHistory(store);
  if (history.size() > static_cast<std::size_t>(koraie::forms::kStoredHistoryEntries)) __builtin_trap();
  for (const std::string& entry : history) {
    if (entry.empty() || entry.size() > koraie::forms::kHistoryEntryLimit) __builtin_trap();
    if (koraie::forms::FindHistoryEntry(history, entry) < 0) __builtin_trap();
  }
  for (int column = 0; column < 5; ++column) {
    store.GetProfileInt(koraie::state::kImportExportSection, "IMPCWid" + std::to_string(column), 140);
  }

  // Writing the history back keeps every other line of the store and reads
  // back the same entries.
  const koraie::platform::SettingsStore::Values values = koraie::forms::FolderHistoryValues(history);
  if (values.size() != static_cast<std::size_t>(koraie::forms::kStoredHistoryEntries)) __builtin_trap();
  if (store.WriteProfileStrings(koraie::state::kImportExportSection, values) &&
      koraie::forms::ReadFolderHistory(store) != history) {
    __builtin_trap();
  }
  return 0;
}
