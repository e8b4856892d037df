/*
 * Drives the import browser: it wires the form's controls to the driver's actions, keeps the
 * folder history list, and stores the column widths in the user settings. On start it loads the
 * history, shows the current folder in the history without storing it, applies the stored widths
 * and scans the folder. A folder chosen with the button goes to the top of the history, and the
 * whole history is then written back. A folder picked from the history only reorders the list on
 * screen. Scans and sorts replace the rows wholesale, and the widths are saved in the destructor.
 */
#include "forms/import_browser_dialog.h"

#include <algorithm>
#include <set>
#include <utility>

#include "forms/folder_history.h"
#include "forms/import_browser_template.h"
#include "forms/settings_not_saved.h"
#include "state/import_state.h"
#include "state/translation_settings.h"
#include "state/user_settings.h"

namespace koraie::forms {

namespace {

std::string WidthName(int column) { return "IMPCWid" + std::to_string(column); }

std::vector<ui::ListColumn> BrowserColumns() {
  return {
      {"File Name", kDefaultColumnWidths[0], false},
      {"Size", kDefaultColumnWidths[1], true},
      {"Type", kDefaultColumnWidths[2], false},
      {"Modified", kDefaultColumnWidths[3], false},
      {"VKT Part Name/Sheet", kDefaultColumnWidths[4], false},
  };
}

}  // namespace

ImportPartDialog::ImportPartDialog(ImportBrowserActions actions)
    : ui::Form(ImportBrowserTemplate()), actions_(std::move(actions)) {
  On(kFolderButton, ui::Notify::Clicked, [this](const ui::Event&) { BrowseImportFolder(); });
  On(kHistoryList, ui::Notify::SelectionChanged,
     [this](const ui::Event& event) { SelectHistoryFolder(event.param); });
  On(kFileList, ui::Notify::HeaderClicked,
     [this](const ui::Event& event) { SortByColumn(event.param); });
  On(kFileList, ui::Notify::DoubleClicked, [this](const ui::Event&) { OpenSelectedFile(); });
  On(kResetButton, ui::Notify::Clicked, [this](const ui::Event&) { ResetColumnWidths(); });
}

ImportPartDialog::~ImportPartDialog() {
  try {
    SaveColumnWidths();
  } catch (...) {
    // Widths not stored, or their failure not told, this time; the browser
    // has ended all the same.
  }
}

void ImportPartDialog::OnInitDialog() {
  for (const std::string& entry : ReadFolderHistory(state::UserSettings())) {
    AddItem(kHistoryList, entry);
  }
  ShowFolderInHistory();  // not stored: only the folder button writes the history

  const platform::SettingsStore store = state::UserSettings();
  std::vector<ui::ListColumn> columns = BrowserColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const int column = static_cast<int>(i);
    // A missing key falls back to the default width; for example, with no IMPCWid4 stored, column
    // 4 gets 700.
    columns[i].width = store.GetProfileInt(state::kImportExportSection, WidthName(column),
                                           kDefaultColumnWidths[i]);
  }
  SetColumns(kFileList, std::move(columns));
  ScanImportFolder();
}

void ImportPartDialog::OnOK() {}

std::vector<std::string> ImportPartDialog::HistoryEntries() const {
  std::vector<std::string> entries;
  for (const ui::ListItem& item : Control(kHistoryList).items) entries.push_back(item.text);
  return entries;
}

void ImportPartDialog::ShowFolderInHistory() {
  int at = FindHistoryEntry(HistoryEntries(), folder);
  // A new folder goes in at position 0 and pushes the other entries down; the index returned by
  // InsertItem is the one selected.
  if (at < 0) at = InsertItem(kHistoryList, 0, folder);
  SelectItem(kHistoryList, at);
}

void ImportPartDialog::ScanImportFolder() {
  // A column of -1 clears the sort indicator, because a fresh scan comes in listing order.
  SetSortIndicator(kFileList, -1, true);
  // Without a scan action the list is emptied.
  SetRows(kFileList, actions_.scan ? actions_.scan(folder) : std::vector<ui::ListRow>());
}

void ImportPartDialog::BrowseImportFolder() {
  if (!actions_.chooseFolder) return;
  const std::optional<std::string> chosen = actions_.chooseFolder(folder);
  if (!chosen) return;
  folder = *chosen;
  folderChosen = true;
  ShowFolderInHistory();
  platform::SettingsStore store = state::UserSettings();
  TellIfSettingsNotSaved(store, store.WriteProfileStrings(state::kImportExportSection,
                                                          FolderHistoryValues(HistoryEntries())));
  ScanImportFolder();
}

void ImportPartDialog::SelectHistoryFolder(int index) {
  const std::vector<ui::ListItem>& items = Control(kHistoryList).items;
  // Indexes out of range, such as -1 for no selection, are ignored.
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  folder = items[static_cast<std::size_t>(index)].text;
  folderChosen = true;
  // Picking entry 2 of [A, B, C] shows [C, A, B]. The store is not rewritten here, so the next
  // browser opens with the order of the last folder-button write.
  if (index != 0) {
    RemoveItem(kHistoryList, index);
    InsertItem(kHistoryList, 0, folder);
    SelectItem(kHistoryList, 0);
  }
  ScanImportFolder();
}

void ImportPartDialog::SortByColumn(int column) {
  // Columns beyond the five of kDefaultColumnWidths are ignored.
  if (!actions_.sort || column < 0 || column >= static_cast<int>(std::size(kDefaultColumnWidths))) {
    return;
  }
  // The selection moves with its rows.
  std::set<std::int64_t> selected;
  for (const ui::ListRow& row : Control(kFileList).rows) {
    if (row.selected) selected.insert(row.data);
  }
  SortedRows sorted = actions_.sort(column);
  for (ui::ListRow& row : sorted.rows) row.selected = selected.count(row.data) > 0;
  SetRows(kFileList, std::move(sorted.rows));
  SetSortIndicator(kFileList, column, sorted.ascending);
}

void ImportPartDialog::OpenSelectedFile() {
  const std::vector<int> selected = SelectedRows(kFileList);
  if (selected.empty() || !actions_.openFile) return;
  // Only the first selected row is opened, although the list allows several rows to be selected.
  // The first cell holds the file name.
  const ui::ListRow& row = Control(kFileList).rows[static_cast<std::size_t>(selected.front())];
  if (row.cells.empty()) return;
  const std::string fileName = row.cells.front();
  // When the driver reports failure, the browser stays open.
  if (actions_.openFile(folder, fileName)) EndDialog(ui::kResultOk);
}

void ImportPartDialog::ResetColumnWidths() {
  for (int column = 0; column < static_cast<int>(std::size(kDefaultColumnWidths)); ++column) {
    // Only the widths on screen change here; they reach the store when the browser is destroyed.
    SetColumnWidth(kFileList, column, kDefaultColumnWidths[column]);
  }
}

void ImportPartDialog::SaveColumnWidths() {
  platform::SettingsStore::Values values;
  const std::vector<ui::ListColumn>& columns = Control(kFileList).columns;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    values.emplace_back(WidthName(static_cast<int>(i)), std::to_string(columns[i].width));
  }
  // Nothing is written when the list has no columns.
  if (values.empty()) return;
  platform::SettingsStore store = state::UserSettings();
  TellIfSettingsNotSaved(store, store.WriteProfileStrings(state::kImportExportSection, values));
}

}  // namespace koraie::forms
