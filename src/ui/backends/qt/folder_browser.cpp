#include "ui/backends/qt/folder_browser.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>

#include "ui/backends/qt/text_conversion.h"

namespace koraie::ui::qt {

FolderBrowser::FolderBrowser(const ControlState& state, FolderBrowserHandlers handlers,
                             QWidget* parent)
    : QTreeView(parent), model_(new QFileSystemModel(this)), handlers_(std::move(handlers)) {
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_->setReadOnly(true);
  model_->setRootPath(QDir::rootPath());
  setModel(model_);
  for (int column = 1; column < model_->columnCount(); ++column) hideColumn(column);
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);

  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (syncing_ || !current.isValid()) return;
            shown_ = PathFromQt(model_->filePath(current));
            if (handlers_.navigated) handlers_.navigated(shown_);
          });
  // Folders are read in the background: keep the current one in view.
  connect(model_, &QFileSystemModel::directoryLoaded, this, [this] {
    if (currentIndex().isValid()) scrollTo(currentIndex());
  });
  Sync(state);
}

QModelIndex FolderBrowser::IndexOf(const std::string& path) const {
  return path.empty() ? QModelIndex() : model_->index(PathToQt(path));
}

void FolderBrowser::Sync(const ControlState& state) {
  if (state.text == shown_) return;
  shown_ = state.text;
  syncing_ = true;
  QModelIndex index = IndexOf(state.text);
  if (index.isValid()) {
    setCurrentIndex(index);
    expand(index);
    scrollTo(index);
  } else {
    setCurrentIndex(QModelIndex());
  }
  syncing_ = false;
}

void FolderBrowser::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (handlers_.accepted) handlers_.accepted();
    event->accept();
    return;
  }
  QTreeView::keyPressEvent(event);
}

}  // namespace koraie::ui::qt
