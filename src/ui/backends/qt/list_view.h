#pragma once
// The report-mode list view: column headers with widths in pixels, right-
// aligned columns, one or several selected rows. The form keeps the rows and
// their order; the widget never sorts.
#include <functional>
#include <string>
#include <vector>

#include <QTreeWidget>

#include "ui/controls.h"

namespace koraie::ui::qt {

struct ListViewHandlers {
  std::function<void(const std::vector<int>& selectedRows)> selectionChanged;
  std::function<void(int row)> doubleClicked;
  std::function<void(int column)> headerClicked;
  std::function<void(int column, int width)> columnResized;
};

class ListView : public QTreeWidget {
 public:
  ListView(const ControlState& state, ListViewHandlers handlers, QWidget* parent);
  // Shows the form's columns, rows and selection without notifications.
  void Sync(const ControlState& state);
  std::vector<int> SelectedRows() const;

 private:
  void SyncColumns(const std::vector<ListColumn>& columns);
  void SyncRows(const std::vector<ListRow>& rows, const std::vector<ListColumn>& columns);

  ListViewHandlers handlers_;
  std::vector<ListColumn> columns_;
  std::vector<std::vector<std::string>> cells_;  // what the rows show
  bool syncing_ = false;
};

}  // namespace koraie::ui::qt
