#pragma once
// The folder browser: a tree of the file system's folders whose current item
// is the control's path. Moving to a folder reports the folder's path;
// Return on the tree is the user's confirmation.
#include <functional>
#include <string>

#include <QTreeView>

#include "ui/controls.h"

class QFileSystemModel;

namespace koraie::ui::qt {

struct FolderBrowserHandlers {
  std::function<void(const std::string& path)> navigated;
  std::function<void()> accepted;
};

class FolderBrowser : public QTreeView {
 public:
  FolderBrowser(const ControlState& state, FolderBrowserHandlers handlers, QWidget* parent);
  // Shows the form's path as the current folder, without notifications.
  void Sync(const ControlState& state);
  // The tree row of a folder (for tests and keyboard navigation).
  QModelIndex IndexOf(const std::string& path) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QFileSystemModel* model_;
  FolderBrowserHandlers handlers_;
  std::string shown_;
  bool syncing_ = false;
};

}  // namespace koraie::ui::qt
