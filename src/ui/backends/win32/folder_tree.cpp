/*
 * Keeps a lazily filled tree view of the drives and their folders. Each item's lParam is an index
 * into paths_ and read_, two parallel vectors that grow by one on every AddFolder. Populate lists
 * an item's subfolders the first time it is asked. ItemFor walks a full path part by part,
 * populating each level and adding an item for any part the listing did not yield. Show uses
 * ItemFor, opens the ancestors and selects the item, and PathOf maps an item back to its path
 * through the same index.
 */
#include "ui/backends/win32/folder_tree.h"

#include <algorithm>

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/win32/wide_text.h"

namespace koraie::ui::win32 {

namespace {

using platform::win32::Narrow;
using platform::win32::Widen;

// Names compare without case, so "Data" and "DATA" count as the same child.
bool SameName(const std::string& a, const std::string& b) {
  return ::lstrcmpiW(Widen(a).c_str(), Widen(b).c_str()) == 0;
}

// Sort order with the same case rules as SameName, so the sorted order agrees with lookups.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return ::lstrcmpiW(Widen(a).c_str(), Widen(b).c_str()) < 0;
}

// Adds exactly one separator: "C:\" + "Users" gives "C:\Users", and "C:\Users" + "Me" gives
// "C:\Users\Me". An empty folder yields the name alone.
std::string ChildPath(const std::string& folder, const std::string& name) {
  return folder.empty() || folder.back() == '\\' ? folder + name : folder + '\\' + name;
}

// The absolute form of `path`: separators made '\', "." and ".." resolved,
// relative paths taken from the current folder.
std::string FullPath(const std::string& path) {
  const std::wstring wide = Widen(path);
  // The first call, with no buffer, returns the size needed including the terminator. A second
  // result that is not below that size means the text did not fit, and it is treated like a
  // failure: empty string.
  const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) return std::string();
  std::wstring full(size, L'\0');
  const DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return std::string();
  full.resize(length);
  return Narrow(full);
}

// Splits at backslashes from `from` on and drops empty pieces: Parts("C:\a\\b\", 3) gives {"a",
// "b"}.
std::vector<std::string> Parts(const std::string& path, std::size_t from) {
  std::vector<std::string> parts;
  std::size_t start = from;
  while (start < path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace

// The zero-filled buffer is one longer than reported, so the list always ends in an empty string,
// which stops the loop below.
FolderTree::FolderTree(HWND window) : window_(window) {
  const DWORD size = ::GetLogicalDriveStringsW(0, nullptr);
  std::wstring drives(size + 1, L'\0');
  ::GetLogicalDriveStringsW(size, drives.data());
  // "C:\", "D:\", ... each ended by a NUL.
  for (const wchar_t* drive = drives.c_str(); *drive; drive += wcslen(drive) + 1) {
    // The item shows "C:" while its stored path keeps the root separator, "C:\", so ChildPath adds
    // none.
    const std::string root = Narrow(drive);
    AddFolder(TVI_ROOT, root.substr(0, 2), root);
  }
}

// The new item's lParam is paths_.size() taken before the push, which is the position its path and
// read flag get. The handle returned is whatever TVM_INSERTITEMW gives, null when insertion fails.
HTREEITEM FolderTree::AddFolder(HTREEITEM parent, const std::string& name, const std::string& path) {
  std::wstring text = Widen(name);
  TVINSERTSTRUCTW insert{};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
  insert.item.pszText = text.data();
  insert.item.lParam = static_cast<LPARAM>(paths_.size());
  // Setting a child count of 1 shows the expand button before anything is read; Populate sets it
  // to 0 when the folder has no subfolders.
  insert.item.cChildren = 1;  // until it is read
  paths_.push_back(path);
  read_.push_back(false);
  return reinterpret_cast<HTREEITEM>(
      ::SendMessageW(window_, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

// Empty for a null item, a failed query or an lParam outside paths_.
std::string FolderTree::PathOf(HTREEITEM item) const {
  TVITEMW data{};
  data.mask = TVIF_PARAM | TVIF_HANDLE;
  data.hItem = item;
  if (!item || !::SendMessageW(window_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data))) return "";
  const auto index = static_cast<std::size_t>(data.lParam);
  return index < paths_.size() ? paths_[index] : "";
}

// The read flag makes this run once per item. It is set before listing, so a folder that cannot be
// listed counts as read and is not tried again.
void FolderTree::Populate(HTREEITEM item) {
  TVITEMW data{};
  data.mask = TVIF_PARAM | TVIF_HANDLE;
  data.hItem = item;
  if (!::SendMessageW(window_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data))) return;
  const auto index = static_cast<std::size_t>(data.lParam);
  if (index >= paths_.size() || read_[index]) return;
  // Copied, not referenced: AddFolder below pushes onto paths_ and may move its elements.
  read_[index] = true;
  const std::string path = paths_[index];
  std::vector<platform::FolderEntry> entries;
  std::vector<std::string> names;
  if (platform::ListFolder(path, entries)) {
    for (const platform::FolderEntry& entry : entries) {
      if (entry.isDirectory) names.push_back(entry.name);
    }
  }
  // Files are skipped and folders are added in case-insensitive name order, each at the end of the
  // item's children.
  std::sort(names.begin(), names.end(), LessIgnoringCase);
  for (const std::string& name : names) AddFolder(item, name, ChildPath(path, name));
  // Nothing to show: the expand button goes away.
  if (names.empty()) {
    data.mask = TVIF_CHILDREN | TVIF_HANDLE;
    data.cChildren = 0;
    ::SendMessageW(window_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&data));
  }
}

// Walks the siblings from the first child (or the first root item for TVI_ROOT) and returns the
// first whose text matches without case, or null. Item text is read into a MAX_PATH buffer.
HTREEITEM FolderTree::FindChild(HTREEITEM parent, const std::string& name) const {
  auto next = [this](HTREEITEM item, WPARAM relation) {
    return reinterpret_cast<HTREEITEM>(
        ::SendMessageW(window_, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
  };
  // TVI_ROOT is no real item, so the top level is reached with TVGN_ROOT.
  HTREEITEM child = parent == TVI_ROOT ? next(nullptr, TVGN_ROOT) : next(parent, TVGN_CHILD);
  for (; child; child = next(child, TVGN_NEXT)) {
    TVITEMW data{};
    wchar_t text[MAX_PATH] = {};
    data.mask = TVIF_TEXT | TVIF_HANDLE;
    data.hItem = child;
    data.pszText = text;
    data.cchTextMax = MAX_PATH;
    ::SendMessageW(window_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data));
    if (SameName(Narrow(text), name)) return child;
  }
  return nullptr;
}

HTREEITEM FolderTree::ItemFor(const std::string& path) {
  if (path.empty() || !platform::IsDirectory(path)) return nullptr;
  const std::string full = FullPath(path);
  // A drive path: "X:\..."; other forms (network shares) have no item.
  if (full.size() < 3 || full[1] != ':' || full[2] != '\\') return nullptr;
  // A drive missing from the tree built at construction yields null.
  HTREEITEM item = FindChild(TVI_ROOT, full.substr(0, 2));
  if (!item) return nullptr;
  for (const std::string& part : Parts(full, 3)) {
    Populate(item);
    HTREEITEM next = FindChild(item, part);
    // A part the listing did not yield still gets an item, built from the parent's stored path, so
    // the walk always reaches the end.
    if (!next) next = AddFolder(item, part, ChildPath(PathOf(item), part));
    item = next;
  }
  return item;
}

// Keeps the tree's selection on the form's path. An unknown or empty path clears the selection.
void FolderTree::Show(const std::string& path) {
  HTREEITEM selected = reinterpret_cast<HTREEITEM>(
      ::SendMessageW(window_, TVM_GETNEXTITEM, TVGN_CARET, 0));
  // Exact string match: a path equal only without case or separators still goes through the full
  // walk.
  if (selected && PathOf(selected) == path) return;
  HTREEITEM item = ItemFor(path);
  // Selecting nothing with a null item removes the selection.
  if (!item) {
    ::SendMessageW(window_, TVM_SELECTITEM, TVGN_CARET, 0);
    return;
  }
  // Opening by message sends no notification: read each folder first.
  for (HTREEITEM up = item; up;
       up = reinterpret_cast<HTREEITEM>(
           ::SendMessageW(window_, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(up)))) {
    // Walks from the item up to its drive through TVGN_PARENT. Every ancestor is opened; the item
    // itself is opened after it is selected.
    Populate(up);
    if (up != item) ::SendMessageW(window_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(up));
  }
  ::SendMessageW(window_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
  ::SendMessageW(window_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
  ::SendMessageW(window_, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
}

}  // namespace koraie::ui::win32
