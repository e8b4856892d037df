/*
 * Shows a form's list control as a flat, read-only QTreeWidget with one item per row. Sync copies
 * the form's columns, rows, sort indicator and selection into the widget. SyncColumns and SyncRows
 * compare against columns_ and cells_, the copies last shown, and skip work when nothing changed.
 * Selections, double clicks, header clicks and column resizes reach the handlers only while
 * syncing_ is false.
 */
#include "ui/backends/qt/list_view.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include "ui/backends/qt/text_conversion.h"

namespace koraie::ui::qt {

namespace {

// Headers and cells of a column share its alignment, taken from rightAligned.
Qt::Alignment ColumnAlignment(const ListColumn& column) {
  return (column.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

ListView::ListView(const ControlState& state, ListViewHandlers handlers, QWidget* parent)
    : QTreeWidget(parent), handlers_(std::move(handlers)) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSortingEnabled(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(state.Has(kStyleMultiSelect) ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  header()->setSectionsClickable(true);
  header()->setSectionsMovable(false);
  header()->setStretchLastSection(false);
  header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (!syncing_ && handlers_.selectionChanged) handlers_.selectionChanged(SelectedRows());
  });
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
    // The row reported is the item's index among the top-level items, which matches the form's row
    // order.
    if (!syncing_ && handlers_.doubleClicked) handlers_.doubleClicked(indexOfTopLevelItem(item));
  });
  connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (!syncing_ && handlers_.headerClicked) handlers_.headerClicked(column);
  });
  connect(header(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
    // The user's width is stored in columns_, so a later Sync whose columns carry that width finds
    // them equal and leaves the header alone.
    if (syncing_ || column < 0 || column >= static_cast<int>(columns_.size())) return;
    columns_[static_cast<std::size_t>(column)].width = width;
    if (handlers_.columnResized) handlers_.columnResized(column, width);
  });
  Sync(state);
}

std::vector<int> ListView::SelectedRows() const {
  std::vector<int> rows;
  for (int i = 0; i < topLevelItemCount(); ++i) {
    if (topLevelItem(i)->isSelected()) rows.push_back(i);
  }
  return rows;
}

void ListView::Sync(const ControlState& state) {
  // The blocker silences only the view itself; header signals such as sectionResized from
  // setColumnWidth come from another object, so syncing_ guards those.
  syncing_ = true;
  QSignalBlocker blocker(this);
  SyncColumns(state.columns);
  SyncRows(state.rows, state.columns);
  // The header shows the form's last sort; the widget itself never sorts.
  header()->setSortIndicatorShown(state.sortColumn >= 0);
  if (state.sortColumn >= 0) {
    header()->setSortIndicator(state.sortColumn,
                               state.sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  }
  // Selection is set item by item, and only where it differs from the form's row.
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = topLevelItem(i);
    bool selected = state.rows[static_cast<std::size_t>(i)].selected;
    if (item->isSelected() != selected) item->setSelected(selected);
  }
  syncing_ = false;
}

void ListView::SyncColumns(const std::vector<ListColumn>& columns) {
  // Equal columns skip the rebuild. A change clears cells_ so that SyncRows rebuilds every row
  // with the new alignments.
  if (columns == columns_) return;
  columns_ = columns;
  setColumnCount(static_cast<int>(columns.size()));
  QTreeWidgetItem* headerRow = headerItem();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const int column = static_cast<int>(i);
    headerRow->setText(column, ToQt(columns[i].title));
    headerRow->setTextAlignment(column, ColumnAlignment(columns[i]));
    setColumnWidth(column, columns[i].width);
  }
  cells_.clear();  // alignments may have changed: rebuild the rows
}

void ListView::SyncRows(const std::vector<ListRow>& rows, const std::vector<ListColumn>& columns) {
  // Rows are compared by cell texts only; a change of selection alone keeps the items.
  bool same = rows.size() == cells_.size();
  for (std::size_t i = 0; same && i < rows.size(); ++i) same = rows[i].cells == cells_[i];
  if (same) return;
  // Any difference rebuilds every item.
  clear();
  cells_.clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(rows.size()));
  for (const ListRow& row : rows) {
    auto* item = new QTreeWidgetItem;
    // Cells beyond the column count are not shown, and missing cells stay empty; cells_ still
    // keeps every cell for the next comparison.
    for (std::size_t c = 0; c < columns.size() && c < row.cells.size(); ++c) {
      item->setText(static_cast<int>(c), ToQt(row.cells[c]));
      item->setTextAlignment(static_cast<int>(c), ColumnAlignment(columns[c]));
    }
    items.push_back(item);
    cells_.push_back(row.cells);
  }
  addTopLevelItems(items);
}

}  // namespace koraie::ui::qt
