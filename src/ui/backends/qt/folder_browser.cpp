/*
 * Shows the file system as a folder tree, filled lazily, for a form's folder control. Each item
 * keeps its full path under kPathRole. Populate lists an item's visible subfolders the first time
 * the item is expanded or walked through. Sync reveals the form's path through ItemFor with
 * syncing_ set, so the change is not reported back. User selections update shown_ and reach the
 * navigated handler.
 */
#include "ui/backends/qt/folder_browser.h"

#include <algorithm>
#include <vector>

#include <QKeyEvent>
#include <QStyle>

#include "platform/environment.h"
#include "platform/files.h"
#include "ui/backends/qt/text_conversion.h"

namespace koraie::ui::qt {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kReadRole = Qt::UserRole + 1;  // subfolders were read

// The folders from the root down to an absolute path, "." and ".." resolved.
std::vector<std::string> PathParts(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    if (part == "..") {
      // A ".." at the root is dropped, so "/../a" gives just "a".
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(std::move(part));
    }
    start = end + 1;
  }
  return parts;
}

std::string ChildPath(const std::string& folder, const std::string& name) {
  // This avoids a doubled slash under the root: ChildPath("/", "usr") is "/usr".
  return folder.empty() || folder.back() == '/' ? folder + name : folder + '/' + name;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return QString::compare(PathToQt(a), PathToQt(b), Qt::CaseInsensitive) < 0;
}

}  // namespace

FolderBrowser::FolderBrowser(const ControlState& state, FolderBrowserHandlers handlers,
                             QWidget* parent)
    : QTreeWidget(parent), handlers_(std::move(handlers)) {
  setHeaderHidden(true);
  setColumnCount(1);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  root_ = AddFolder(nullptr, "/", "/");
  connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { Populate(item); });
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
    if (syncing_ || !current) return;
    shown_ = PathOf(*current);
    if (handlers_.navigated) handlers_.navigated(shown_);
  });
  root_->setExpanded(true);
  Sync(state);
}

std::string FolderBrowser::PathOf(const QTreeWidgetItem& item) {
  // Paths are stored as bytes, so the path comes back byte for byte as AddFolder stored it.
  QByteArray bytes = item.data(0, kPathRole).toByteArray();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QTreeWidgetItem* FolderBrowser::AddFolder(QTreeWidgetItem* parent, const std::string& name,
                                          const std::string& path) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
  item->setText(0, PathToQt(name));
  item->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
  item->setData(0, kPathRole, QByteArray(path.data(), static_cast<qsizetype>(path.size())));
  // Every new item claims children until Populate finds none, so unread folders can still be
  // expanded.
  item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  return item;
}

void FolderBrowser::Populate(QTreeWidgetItem* item) {
  // kReadRole makes listing happen once per item, so later changes on disk are not picked up.
  if (item->data(0, kReadRole).toBool()) return;
  item->setData(0, kReadRole, true);
  const std::string path = PathOf(*item);
  std::vector<platform::FolderEntry> entries;
  std::vector<std::string> names;
  if (platform::ListFolder(path, entries)) {
    for (const platform::FolderEntry& entry : entries) {
      // Hidden folders are left out unless a path leads through them.
      if (entry.isDirectory && !entry.name.empty() && entry.name[0] != '.') {
        names.push_back(entry.name);
      }
    }
  }
  std::sort(names.begin(), names.end(), LessIgnoringCase);
  for (const std::string& name : names) AddFolder(item, name, ChildPath(path, name));
  // A folder with no visible subfolders, or one that could not be listed, loses its expand arrow.
  if (names.empty()) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

QTreeWidgetItem* FolderBrowser::ItemFor(const std::string& path) {
  std::string absolute = path;
  if (absolute.empty()) return nullptr;
  // Relative paths are resolved against the current directory, and a path that is not an existing
  // folder gives no item.
  if (absolute[0] != '/') absolute = ChildPath(platform::CurrentDirectory(), absolute);
  if (!platform::IsDirectory(absolute)) return nullptr;
  QTreeWidgetItem* item = root_;
  for (const std::string& part : PathParts(absolute)) {
    Populate(item);
    QTreeWidgetItem* next = nullptr;
    for (int i = 0; i < item->childCount() && !next; ++i) {
      if (item->child(i)->text(0) == PathToQt(part)) next = item->child(i);
    }
    // A part not found among the listed children, such as a hidden folder, gets its own item so
    // the path can still be shown.
    if (!next) next = AddFolder(item, part, ChildPath(PathOf(*item), part));
    item = next;
  }
  return item;
}

void FolderBrowser::Sync(const ControlState& state) {
  // Comparing with shown_ skips the walk when the form just echoes what the user picked.
  if (state.text == shown_) return;
  shown_ = state.text;
  syncing_ = true;
  QTreeWidgetItem* item = ItemFor(state.text);
  if (item) {
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) up->setExpanded(true);
    setCurrentItem(item);
    Populate(item);  // the expansion signal may be blocked while syncing
    item->setExpanded(true);
    scrollToItem(item);
  } else {
    // A path that is not a folder clears the selection, and the selection handler ignores a null
    // current item.
    setCurrentItem(nullptr);
  }
  syncing_ = false;
}

void FolderBrowser::keyPressEvent(QKeyEvent* event) {
  // Return and Enter are taken here and passed to the accepted handler, never to the tree's own
  // key handling.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (handlers_.accepted) handlers_.accepted();
    event->accept();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

}  // namespace koraie::ui::qt
