#pragma once
// The folder browser: a tree of the drives and their folders whose selected
// item is the control's path. A folder's subfolders are read when it is
// first opened.
#include <string>
#include <vector>

#include "ui/backends/win32/system_ui.h"

namespace koraie::ui::win32 {

class FolderTree {
 public:
  explicit FolderTree(HWND window);
  // Selects the item of `path` (its ancestors read and opened on the way),
  // or nothing for a path that names no folder. Selecting notifies the
  // dialog like the user does: the caller ignores that.
  void Show(const std::string& path);
  // Reads the subfolders of `item` once; called before it opens.
  void Populate(HTREEITEM item);
  std::string PathOf(HTREEITEM item) const;
  // The item of an existing folder, or null.
  HTREEITEM ItemFor(const std::string& path);
  HWND Window() const { return window_; }

 private:
  HTREEITEM AddFolder(HTREEITEM parent, const std::string& name, const std::string& path);
  HTREEITEM FindChild(HTREEITEM parent, const std::string& name) const;

  HWND window_;
  std::vector<std::string> paths_;  // by item parameter
  std::vector<bool> read_;          // subfolders were read, by item parameter
};

}  // namespace koraie::ui::win32
