/*
 * Keeps a report-mode list view in step with a ControlState by remembering what it last wrote.
 * columns_ and cells_ mirror the control. Sync rebuilds the columns only when they differ,
 * rebuilds every row when any row's cells differ, then sets each row's selected bit and the
 * header's sort arrow. A column change clears cells_ and all items, so the SyncRows that follows
 * always fills the rows again.
 */
#include "ui/backends/win32/list_view.h"

#include "platform/win32/wide_text.h"

namespace koraie::ui::win32 {

namespace {

// Sets the text of one subitem, used for the columns after the first.
void SetCellText(HWND window, int row, int column, const std::string& text) {
  std::wstring wide = platform::win32::Widen(text);
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = wide.data();
  ::SendMessageW(window, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

// Clicks anywhere in a row select the whole row.
ListViewControl::ListViewControl(HWND window) : window_(window) {
  ::SendMessageW(window_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
}

HWND ListViewControl::Header() const {
  return reinterpret_cast<HWND>(::SendMessageW(window_, LVM_GETHEADER, 0, 0));
}

// Asks the control row by row, so the result is in ascending row order.
std::vector<int> ListViewControl::SelectedRows() const {
  std::vector<int> rows;
  const int count = static_cast<int>(::SendMessageW(window_, LVM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    if (::SendMessageW(window_, LVM_GETITEMSTATE, static_cast<WPARAM>(i), LVIS_SELECTED) & LVIS_SELECTED) {
      rows.push_back(i);
    }
  }
  return rows;
}

// One width per column in columns_, read from the control, so widths changed by dragging are
// included.
std::vector<int> ListViewControl::ColumnWidths() const {
  std::vector<int> widths;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    widths.push_back(static_cast<int>(::SendMessageW(window_, LVM_GETCOLUMNWIDTH, i, 0)));
  }
  return widths;
}

// Columns come first because changing them deletes the rows. Selection follows the rows, so
// indices refer to the rows just written.
void ListViewControl::Sync(const ControlState& state) {
  SyncColumns(state.columns);
  SyncRows(state.rows);
  for (std::size_t i = 0; i < state.rows.size(); ++i) {
    const UINT wanted = state.rows[i].selected ? LVIS_SELECTED : 0;
    const UINT shown = static_cast<UINT>(::SendMessageW(window_, LVM_GETITEMSTATE, i, LVIS_SELECTED));
    if ((shown & LVIS_SELECTED) == wanted) continue;
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED;
    item.state = wanted;
    ::SendMessageW(window_, LVM_SETITEMSTATE, i, reinterpret_cast<LPARAM>(&item));
  }
  SyncSortArrow(state.sortColumn, state.sortAscending);
}

// Needs ListColumn to compare equal field by field; an unchanged set keeps the control's current
// widths.
void ListViewControl::SyncColumns(const std::vector<ListColumn>& columns) {
  if (columns == columns_) return;
  // Deleting column 0 until the call fails removes every column.
  while (::SendMessageW(window_, LVM_DELETECOLUMN, 0, 0)) {
  }
  for (std::size_t i = 0; i < columns.size(); ++i) {
    std::wstring title = platform::win32::Widen(columns[i].title);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    column.fmt = columns[i].rightAligned ? LVCFMT_RIGHT : LVCFMT_LEFT;
    column.cx = columns[i].width;
    column.pszText = title.data();
    column.iSubItem = static_cast<int>(i);
    ::SendMessageW(window_, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
  columns_ = columns;
  // Clearing cells_ makes the next SyncRows differ from the form, so the rows are rebuilt.
  cells_.clear();  // the rows are made again for the new columns
  ::SendMessageW(window_, LVM_DELETEALLITEMS, 0, 0);
}

// Any difference rebuilds all rows. Two rows with the same cells but a different order also
// differ, so the order shown is always the form's.
void ListViewControl::SyncRows(const std::vector<ListRow>& rows) {
  bool same = rows.size() == cells_.size();
  for (std::size_t i = 0; same && i < rows.size(); ++i) same = rows[i].cells == cells_[i];
  if (same) return;
  ::SendMessageW(window_, LVM_DELETEALLITEMS, 0, 0);
  cells_.clear();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int row = static_cast<int>(r);
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = row;
    // lParam holds the row's index in the form's list.
    item.lParam = static_cast<LPARAM>(r);
    std::wstring first = platform::win32::Widen(rows[r].cells.empty() ? "" : rows[r].cells[0]);
    item.pszText = first.data();
    ::SendMessageW(window_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    // Cells past the column count are not shown but are kept in cells_, so they still take part in
    // the next comparison.
    for (std::size_t c = 1; c < columns_.size() && c < rows[r].cells.size(); ++c) {
      SetCellText(window_, row, static_cast<int>(c), rows[r].cells[c]);
    }
    cells_.push_back(rows[r].cells);
  }
}

// Clears both arrow flags on every header item and sets one on sortColumn. A column out of range,
// such as -1, leaves no arrow; unchanged items are not written.
void ListViewControl::SyncSortArrow(int sortColumn, bool ascending) {
  HWND header = Header();
  if (!header) return;
  const int count = static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    ::SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    int format = item.fmt & ~(HDF_SORTUP | HDF_SORTDOWN);
    // True gives the up arrow, false the down arrow.
    if (i == sortColumn) format |= ascending ? HDF_SORTUP : HDF_SORTDOWN;
    if (format == item.fmt) continue;
    item.fmt = format;
    ::SendMessageW(header, HDM_SETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
}

}  // namespace koraie::ui::win32
