#pragma once
// The import browser "IMPORT PART": the files of one folder in a sortable
// list, a history of folders, and a folder button. It shows the rows it is
// given; listing, sorting and opening a file are the driver's.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/form.h"

namespace koraie::forms {

constexpr int kImportBrowserId = 2005;

// Widths of the five list columns before the user changes them.
constexpr int kDefaultColumnWidths[] = {140, 60, 100, 140, 700};

// The rows of a sort, and the direction it sorted in.
struct SortedRows {
  std::vector<ui::ListRow> rows;
  bool ascending = true;
};

struct ImportBrowserActions {
  // Lists a folder; the rows in the order shown, each row's data naming its
  // record.
  std::function<std::vector<ui::ListRow>(const std::string& folder)> scan;
  // Sorts by a column; the same rows in their new order.
  std::function<SortedRows(int column)> sort;
  // Lets the user choose a folder, starting at `current`; the folder chosen,
  // or nothing.
  std::function<std::optional<std::string>(const std::string& current)> chooseFolder;
  // Opens the listed file `fileName` of `folder`; true ends the browser with
  // OK.
  std::function<bool(const std::string& folder, const std::string& fileName)> openFile;
};

class ImportPartDialog : public ui::Form {
 public:
  static constexpr int kCancelButton = ui::kIdCancel;
  static constexpr int kFolderButton = 2022;
  static constexpr int kFolderIcon = 2004;
  static constexpr int kFileList = 2047;
  static constexpr int kHistoryList = 2049;
  static constexpr int kResetButton = 2052;

  explicit ImportPartDialog(ImportBrowserActions actions);
  // Stores the column widths, however the browser ended.
  ~ImportPartDialog() override;

  // The folder browsed: where the browser starts, and where the user left it.
  std::string folder;
  // Whether the user chose the folder (with the folder button or from the
  // history) rather than leaving it where the browser started.
  bool folderChosen = false;

 protected:
  void OnInitDialog() override;
  // There is no OK button: Enter does not end the browser; only an opened
  // file does, through the driver.
  void OnOK() override;

 private:
  void BrowseImportFolder();
  void SelectHistoryFolder(int index);
  void SortByColumn(int column);
  void OpenSelectedFile();
  void ResetColumnWidths();
  void SaveColumnWidths();
  void ScanImportFolder();
  // Selects the history entry of the current folder, inserting it on top
  // when it is not there.
  void ShowFolderInHistory();
  std::vector<std::string> HistoryEntries() const;

  ImportBrowserActions actions_;
};

}  // namespace koraie::forms
