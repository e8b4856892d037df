#pragma once
// The folder browser: a tree of the file system's folders whose current item
// is the control's path. Folders are read when they are opened, so the tree
// is complete as soon as it is shown. Moving to a folder reports its path;
// Return on the tree is the user's confirmation.
#include <functional>
#include <string>

#include <QTreeWidget>

#include "ui/controls.h"

namespace koraie::ui::qt {

struct FolderBrowserHandlers {
  std::function<void(const std::string& path)> navigated;
  std::function<void()> accepted;
};

class FolderBrowser : public QTreeWidget {
 public:
  FolderBrowser(const ControlState& state, FolderBrowserHandlers handlers, QWidget* parent);
  // Shows the form's path as the current folder, without notifications.
  void Sync(const ControlState& state);
  // The item of an existing folder, its ancestors read on the way; null for
  // a path that names no folder.
  QTreeWidgetItem* ItemFor(const std::string& path);
  static std::string PathOf(const QTreeWidgetItem& item);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTreeWidgetItem* AddFolder(QTreeWidgetItem* parent, const std::string& name,
                             const std::string& path);
  // Reads the subfolders of `item` once.
  void Populate(QTreeWidgetItem* item);

  FolderBrowserHandlers handlers_;
  QTreeWidgetItem* root_;
  std::string shown_;
  bool syncing_ = false;
};

}  // namespace koraie::ui::qt
