#include "ui/backends/win32/form_dialog.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/wide_text.h"
#include "ui/backends/win32/dialog_template.h"
#include "ui/backends/win32/folder_icon.h"
#include "ui/backends/win32/folder_tree.h"
#include "ui/backends/win32/list_view.h"
#include "ui/backends/win32/snapshot.h"
#include "ui/backends/win32/window_text.h"
#include "ui/form.h"
#include "ui/transcript.h"

namespace koraie::ui::win32 {

namespace {

constexpr int kNoControl = INT_MIN;  // an action of the dialog, not of a control

// Private messages of the dialog.
constexpr UINT kSyncMessage = WM_APP + 1;    // show what the form changed
constexpr UINT kShownMessage = WM_APP + 2;   // the dialog is on screen
constexpr UINT kAcceptMessage = WM_APP + 3;  // Return in folder browser wParam

HINSTANCE OwnModule() {
  HMODULE module = nullptr;
  ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&OwnModule), &module);
  return module;
}

// The tree's own window procedure, kept with the tree.
constexpr const wchar_t* kTreeProcedure = L"koraie.tree.procedure";

// Return on a folder browser is the user's confirmation, not the dialog's
// default button: the tree asks for the key and passes it to the dialog.
LRESULT CALLBACK TreeKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto original = reinterpret_cast<WNDPROC>(::GetPropW(window, kTreeProcedure));
  if (message == WM_GETDLGCODE && lParam) {
    const MSG* key = reinterpret_cast<const MSG*>(lParam);
    if (key->message == WM_KEYDOWN && key->wParam == VK_RETURN) return DLGC_WANTALLKEYS;
  }
  if (message == WM_KEYDOWN && wParam == VK_RETURN) {
    ::PostMessageW(::GetParent(window), kAcceptMessage,
                   static_cast<WPARAM>(::GetDlgCtrlID(window)), 0);
    return 0;
  }
  if (message == WM_CHAR && wParam == L'\r') return 0;
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    ::RemovePropW(window, kTreeProcedure);
  }
  return ::CallWindowProcW(original, window, message, wParam, lParam);
}

void TakeTreeKeys(HWND tree) {
  ::SetPropW(tree, kTreeProcedure, reinterpret_cast<HANDLE>(::GetWindowLongPtrW(tree, GWLP_WNDPROC)));
  ::SetWindowLongPtrW(tree, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TreeKeys));
}

bool IsButtonKind(ControlKind kind) {
  return kind == ControlKind::PushButton || kind == ControlKind::IconButton ||
         kind == ControlKind::RadioButton || kind == ControlKind::CheckBox;
}

// Shows the form's entries, their data and the selection in a drop-down
// list; the entries are made again only when they differ.
void SyncDropDown(HWND box, const ControlState& state) {
  bool same = static_cast<std::size_t>(::SendMessageW(box, CB_GETCOUNT, 0, 0)) == state.items.size();
  for (std::size_t i = 0; same && i < state.items.size(); ++i) {
    const LRESULT length = ::SendMessageW(box, CB_GETLBTEXTLEN, i, 0);
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    ::SendMessageW(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    same = platform::win32::Narrow(text) == state.items[i].text &&
           ::SendMessageW(box, CB_GETITEMDATA, i, 0) == static_cast<LRESULT>(state.items[i].data);
  }
  if (!same) {
    ::SendMessageW(box, CB_RESETCONTENT, 0, 0);
    for (const ListItem& entry : state.items) {
      const std::wstring text = platform::win32::Widen(entry.text);
      const LRESULT at = ::SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
      if (at >= 0) {
        ::SendMessageW(box, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(entry.data));
      }
    }
  }
  ::SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(state.selected), 0);
}

}  // namespace

FormDialog::FormDialog(Form& form) : form_(form) {}

FormDialog::~FormDialog() {
  form_.SetObserver(nullptr);
  for (HICON icon : icons_) ::DestroyIcon(icon);
}

bool FormDialog::Run(HWND owner) {
  const std::vector<WORD> layout =
      BuildDialogTemplate(form_.Template(), form_.Controls(), form_.Title());
  const INT_PTR result = ::DialogBoxIndirectParamW(
      OwnModule(), reinterpret_cast<LPCDLGTEMPLATEW>(layout.data()), owner,
      &FormDialog::Procedure, reinterpret_cast<LPARAM>(this));
  form_.SetObserver(nullptr);
  window_ = nullptr;
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  return result != -1;
}

INT_PTR CALLBACK FormDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<FormDialog*>(lParam);
    ::SetWindowLongPtrW(window, DWLP_USER, lParam);
    self->window_ = window;
    self->Initialise();
    return TRUE;
  }
  auto* self = reinterpret_cast<FormDialog*>(::GetWindowLongPtrW(window, DWLP_USER));
  if (!self || self->window_ != window) return FALSE;
  return self->Handle(message, wParam, lParam);
}

void FormDialog::Initialise() {
  for (const ControlState& state : form_.Controls()) {
    if (state.id == kIdNone) continue;
    HWND item = ::GetDlgItem(window_, DialogItemId(state.id));
    if (!item) continue;
    items_.emplace(state.id, item);
    const ControlTemplate* layout = form_.Template().Find(state.id);
    switch (state.kind) {
      case ControlKind::ListView:
        lists_[state.id] = std::make_unique<ListViewControl>(item);
        break;
      case ControlKind::FolderBrowser:
        trees_[state.id] = std::make_unique<FolderTree>(item);
        TakeTreeKeys(item);
        break;
      case ControlKind::IconButton:
        if (HICON icon = MakeTemplateIcon(layout ? layout->iconId : 0, 16)) {
          icons_.push_back(icon);
          ::SendMessageW(item, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
        }
        break;
      default:
        break;
    }
  }
  for (const auto& entry : items_) Sync(entry.first);
  form_.SetObserver(this);
  ::PostMessageW(window_, kShownMessage, 0, 0);
}

INT_PTR FormDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return TRUE;
    case WM_NOTIFY:
      // No result of ours: the controls go on with their default handling.
      OnNotify(*reinterpret_cast<const NMHDR*>(lParam), lParam);
      return FALSE;
    case kSyncMessage:
      syncPosted_ = false;
      SyncPending();
      return TRUE;
    case kShownMessage:
      SaveSnapshot(window_, std::to_string(form_.Template().id));
      return TRUE;
    case kAcceptMessage: {
      const int id = static_cast<int>(wParam);
      Act(id, [this, id] { form_.UserAccept(id); });
      return TRUE;
    }
    default:
      return FALSE;
  }
}

void FormDialog::OnCommand(int id, int code, HWND control) {
  if (syncing_) return;
  // Enter and Escape come without a control when the template has no OK or
  // Cancel button; the close box comes as Cancel.
  if (!control || code == BN_CLICKED) {
    OnClicked(id, control);
    return;
  }
  if (!form_.HasControl(id)) return;
  const ControlState& state = form_.Control(id);
  if (state.kind == ControlKind::Edit && code == EN_CHANGE) {
    // Some edits report a change when a key was refused (the typing limit).
    const std::string text = WindowText(control);
    const std::string shown = state.Has(kStyleMultiLine) ? ToEditLines(state.text) : state.text;
    if (text != shown) Act(id, [this, id, &text] { form_.UserType(id, text); });
  } else if (state.kind == ControlKind::DropDownList && code == CBN_SELCHANGE) {
    const int index = static_cast<int>(::SendMessageW(control, CB_GETCURSEL, 0, 0));
    Act(id, [this, id, index] { form_.UserSelect(id, index); });
  }
}

void FormDialog::OnClicked(int id, HWND control) {
  // Escape, the close box and the Cancel button are one notification.
  if (id == kIdCancel) {
    Act(kNoControl, [this] { form_.UserCancel(); });
    return;
  }
  if (!form_.HasControl(id)) {
    if (id == kIdOk && !control) Act(kNoControl, [this] { form_.UserClick(kIdOk); });
    return;
  }
  const ControlState& state = form_.Control(id);
  // The dialog manager sends Return to the default button even when it is
  // hidden or disabled; a user could not click it then.
  if (!IsButtonKind(state.kind) || !state.visible || !state.enabled) return;
  Act(id, [this, id] { form_.UserClick(id); });
}

void FormDialog::OnNotify(const NMHDR& header, LPARAM lParam) {
  if (syncing_) return;
  const int id = static_cast<int>(header.idFrom);
  switch (header.code) {
    case LVN_ITEMCHANGED: {
      const auto& change = *reinterpret_cast<const NMLISTVIEW*>(lParam);
      if (lists_.count(id) && (change.uChanged & LVIF_STATE) &&
          ((change.uOldState ^ change.uNewState) & LVIS_SELECTED)) {
        ListSelectionChanged(id);
      }
      break;
    }
    case LVN_COLUMNCLICK: {
      const int column = reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem;
      if (lists_.count(id)) Act(id, [this, id, column] { form_.UserHeaderClick(id, column); });
      break;
    }
    case NM_DBLCLK:
      if (lists_.count(id)) {
        const int row = reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem;
        Act(id, [this, id, row] { form_.UserDoubleClickRow(id, row); });
      } else if (trees_.count(id)) {
        Act(id, [this, id] { form_.UserAccept(id); });
      }
      break;
    case TVN_ITEMEXPANDINGW: {
      const auto& change = *reinterpret_cast<const NMTREEVIEWW*>(lParam);
      auto tree = trees_.find(id);
      if (tree != trees_.end() && (change.action & TVE_EXPAND)) {
        tree->second->Populate(change.itemNew.hItem);
      }
      break;
    }
    case TVN_SELCHANGEDW: {
      auto tree = trees_.find(id);
      if (tree == trees_.end()) break;
      const std::string path =
          tree->second->PathOf(reinterpret_cast<const NMTREEVIEWW*>(lParam)->itemNew.hItem);
      if (!path.empty()) Act(id, [this, id, &path] { form_.UserNavigate(id, path); });
      break;
    }
    case HDN_ITEMCHANGEDW:
    case HDN_ITEMCHANGEDA:
    case HDN_ENDTRACKW:
    case HDN_ENDTRACKA: {
      const int list = ListViewOfHeader(header.hwndFrom);
      if (list != kIdNone) ColumnsResized(list);
      break;
    }
    default:
      break;
  }
}

int FormDialog::ListViewOfHeader(HWND header) const {
  for (const auto& [id, list] : lists_) {
    if (list->Header() == header) return id;
  }
  return kIdNone;
}

void FormDialog::ColumnsResized(int id) {
  // Widths the user gives the columns are kept in the form, which may
  // store them.
  const std::vector<int> widths = lists_.at(id)->ColumnWidths();
  const std::vector<ListColumn>& columns = form_.Control(id).columns;
  for (std::size_t i = 0; i < widths.size() && i < columns.size(); ++i) {
    if (columns[i].width != widths[i]) form_.SetColumnWidth(id, static_cast<int>(i), widths[i]);
  }
}

void FormDialog::ListSelectionChanged(int id) {
  const std::vector<int> rows = lists_.at(id)->SelectedRows();
  Act(id, [this, id, &rows] { form_.UserSelectRows(id, rows); });
}

void FormDialog::Act(int id, const std::function<void()>& action) {
  if (syncing_ || form_.Ended() || failure_) return;
  try {
    action();
  } catch (...) {
    failure_ = std::current_exception();
    ::EndDialog(window_, kResultCancel);
    return;
  }
  // The control may have run ahead of the form (a typed character the form
  // refuses): show the form's state again.
  if (id != kNoControl) pending_.insert(id);
  SyncPending();
  if (form_.Ended()) ::EndDialog(window_, form_.Result());
}

void FormDialog::ControlChanged(int id) {
  pending_.insert(id);
  // Many changes may follow (a list filled row by row): show them together.
  if (syncPosted_ || !window_) return;
  syncPosted_ = ::PostMessageW(window_, kSyncMessage, 0, 0) != 0;
}

void FormDialog::TitleChanged() {
  if (window_) ::SetWindowTextW(window_, platform::win32::Widen(form_.Title()).c_str());
}

void FormDialog::FocusRequested(int id) {
  HWND item = Item(id);
  if (item) ::SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item), TRUE);
}

HWND FormDialog::Item(int id) const {
  auto found = items_.find(id);
  return found == items_.end() ? nullptr : found->second;
}

void FormDialog::SyncPending() {
  std::set<int> ids;
  ids.swap(pending_);
  for (int id : ids) Sync(id);
}

void FormDialog::Sync(int id) {
  HWND item = Item(id);
  if (!item || !form_.HasControl(id)) return;
  const ControlState& state = form_.Control(id);
  syncing_ = true;
  switch (state.kind) {
    case ControlKind::PushButton:
    case ControlKind::IconButton:
    case ControlKind::Label:
    case ControlKind::GroupBox:
      SetWindowTextIfChanged(item, state.text);
      break;
    case ControlKind::Edit:
      ::SendMessageW(item, EM_LIMITTEXT, state.limit, 0);
      SetWindowTextIfChanged(item, state.Has(kStyleMultiLine) ? ToEditLines(state.text) : state.text);
      break;
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
      SetWindowTextIfChanged(item, state.text);
      ::SendMessageW(item, BM_SETCHECK, state.checked ? BST_CHECKED : BST_UNCHECKED, 0);
      break;
    case ControlKind::DropDownList:
      SyncDropDown(item, state);
      break;
    case ControlKind::ListView:
      lists_.at(id)->Sync(state);
      break;
    case ControlKind::FolderBrowser:
      trees_.at(id)->Show(state.text);
      break;
  }
  const bool shown = (::GetWindowLongW(item, GWL_STYLE) & WS_VISIBLE) != 0;
  if (shown != state.visible) ::ShowWindow(item, state.visible ? SW_SHOWNA : SW_HIDE);
  if ((::IsWindowEnabled(item) != FALSE) != state.enabled) ::EnableWindow(item, state.enabled);
  syncing_ = false;
}

}  // namespace koraie::ui::win32
