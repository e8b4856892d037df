#pragma once
// The report-mode list view: columns with widths in pixels and alignment,
// full-row selection, the sort arrow of the form's last sort in the header.
// The form keeps the rows and their order; the control never sorts.
#include <string>
#include <vector>

#include "ui/backends/win32/system_ui.h"
#include "ui/controls.h"

namespace koraie::ui::win32 {

class ListViewControl {
 public:
  explicit ListViewControl(HWND window);
  // Shows the form's columns, rows, selection and sort arrow. Changes made
  // here notify the dialog like the user's: the caller ignores them.
  void Sync(const ControlState& state);
  std::vector<int> SelectedRows() const;
  // The widths the columns have now, in pixels.
  std::vector<int> ColumnWidths() const;
  HWND Window() const { return window_; }
  HWND Header() const;

 private:
  void SyncColumns(const std::vector<ListColumn>& columns);
  void SyncRows(const std::vector<ListRow>& rows);
  void SyncSortArrow(int column, bool ascending);

  HWND window_;
  std::vector<ListColumn> columns_;
  std::vector<std::vector<std::string>> cells_;  // what the rows show
};

}  // namespace koraie::ui::win32
