/*
 * Runs a Form as a modal system dialog whose template is built from the form. RunLoop passes
 * `this` to DialogBoxIndirectParamW, and Procedure stores it at WM_INITDIALOG, then routes each
 * later message to Handle. Initialise maps control ids to windows and wraps list views and folder
 * trees in helper objects, then has the session write every control and posts kShownMessage. User
 * actions from WM_COMMAND and WM_NOTIFY reach the session only while it is not syncing. The
 * session writes back through WriteControl, WriteTitle and FocusControl, and later syncs arrive as
 * posted kSyncMessage.
 */
#include "ui/backends/win32/form_dialog.h"

#include <string>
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

// Private messages of the dialog.
constexpr UINT kSyncMessage = WM_APP + 1;    // show what the form changed
constexpr UINT kShownMessage = WM_APP + 2;   // the dialog is on screen
constexpr UINT kAcceptMessage = WM_APP + 3;  // Return in folder browser wParam

// The module holding this function, found from its own address without taking a reference, so the
// dialog is created for the module that contains this code.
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
  // Subclass procedure of a folder tree. The previous procedure is read back from the window
  // property that TakeTreeKeys stored.
  const auto original = reinterpret_cast<WNDPROC>(::GetPropW(window, kTreeProcedure));
  // Answering DLGC_WANTALLKEYS for a Return key-down keeps the dialog manager from turning it into
  // a press of the default button.
  if (message == WM_GETDLGCODE && lParam) {
    const MSG* key = reinterpret_cast<const MSG*>(lParam);
    if (key->message == WM_KEYDOWN && key->wParam == VK_RETURN) return DLGC_WANTALLKEYS;
  }
  // Posted, not sent, so the session accepts only after the key message is finished. The tree's
  // control id tells the dialog which browser it came from.
  if (message == WM_KEYDOWN && wParam == VK_RETURN) {
    ::PostMessageW(::GetParent(window), kAcceptMessage,
                   static_cast<WPARAM>(::GetDlgCtrlID(window)), 0);
    return 0;
  }
  // The character that follows the swallowed key-down is dropped as well, so the tree never sees a
  // Return.
  if (message == WM_CHAR && wParam == L'\r') return 0;
  // On the last message the previous procedure is put back and the property removed; that
  // procedure still handles this message below.
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    ::RemovePropW(window, kTreeProcedure);
  }
  return ::CallWindowProcW(original, window, message, wParam, lParam);
}

// The old procedure is stored before the swap, so TreeKeys can always find it.
void TakeTreeKeys(HWND tree) {
  ::SetPropW(tree, kTreeProcedure, reinterpret_cast<HANDLE>(::GetWindowLongPtrW(tree, GWLP_WNDPROC)));
  ::SetWindowLongPtrW(tree, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TreeKeys));
}

// Shows the form's entries, their data and the selection in a drop-down
// list; the entries are made again only when they differ.
void SyncDropDown(HWND box, const ControlState& state) {
  // The box is rebuilt only when its count, any entry's text or any entry's data differ from the
  // form. Otherwise only the selection is set.
  bool same = static_cast<std::size_t>(::SendMessageW(box, CB_GETCOUNT, 0, 0)) == state.items.size();
  for (std::size_t i = 0; same && i < state.items.size(); ++i) {
    const LRESULT length = ::SendMessageW(box, CB_GETLBTEXTLEN, i, 0);
    // Room for the terminator. A negative length (an error) is treated as empty.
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
      // The data goes to the index the box reports, which is where the string was put even in a
      // sorted box; a failed add gets no data.
      if (at >= 0) {
        ::SendMessageW(box, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(entry.data));
      }
    }
  }
  ::SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(state.selected), 0);
}

}  // namespace

// session_ is given the form and this object as its toolkit; form_ is declared first, so it is set
// before the session is built.
FormDialog::FormDialog(Form& form) : form_(form), session_(form, *this) {}

// Icons made in Initialise for icon buttons are destroyed only here, after the dialog is gone.
FormDialog::~FormDialog() {
  for (HICON icon : icons_) ::DestroyIcon(icon);
}

// owner_ is read by RunLoop when the dialog is made.
bool FormDialog::Run(HWND owner) {
  owner_ = owner;
  return session_.Run();
}

// The template is built from the form on every run. DialogBoxIndirectParamW returns -1 only when
// the dialog could not be made.
bool FormDialog::RunLoop() {
  const std::vector<WORD> layout =
      BuildDialogTemplate(form_.Template(), form_.Controls(), form_.Title());
  const INT_PTR result =
      ::DialogBoxIndirectParamW(OwnModule(), reinterpret_cast<LPCDLGTEMPLATEW>(layout.data()),
                                owner_, &FormDialog::Procedure, reinterpret_cast<LPARAM>(this));
  window_ = nullptr;
  // window_ is cleared so ScheduleSync and WriteTitle do nothing once the dialog has closed.
  return result != -1;
}

void FormDialog::EndLoop(int result) { ::EndDialog(window_, result); }

bool FormDialog::ScheduleSync() {
  return window_ && ::PostMessageW(window_, kSyncMessage, 0, 0) != 0;
}

void FormDialog::SaveSnapshot(const std::string& name) { win32::SaveSnapshot(window_, name); }

// Messages before WM_INITDIALOG find no pointer and get FALSE, the default handling.
INT_PTR CALLBACK FormDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<FormDialog*>(lParam);
    ::SetWindowLongPtrW(window, DWLP_USER, lParam);
    self->window_ = window;
    self->Initialise();
    return TRUE;
  }
  auto* self = reinterpret_cast<FormDialog*>(::GetWindowLongPtrW(window, DWLP_USER));
  // After RunLoop clears window_, late messages no longer reach the object.
  if (!self || self->window_ != window) return FALSE;
  return self->Handle(message, wParam, lParam);
}

// Controls with no id or no window in the dialog are skipped, so items_, lists_ and trees_ hold
// only live windows.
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
        // A control with no template entry asks for icon id 0, at 16 pixels.
        if (HICON icon = MakeTemplateIcon(layout ? layout->iconId : 0, 16)) {
          icons_.push_back(icon);
          ::SendMessageW(item, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
        }
        break;
      default:
        break;
    }
  }
  // Every control is written before the session starts watching, and kShownMessage arrives only
  // after the dialog has appeared.
  session_.SyncAll();
  session_.Watch();
  ::PostMessageW(window_, kShownMessage, 0, 0);
}

// TRUE marks a message as handled by this dialog; FALSE lets the system's default handling run.
INT_PTR FormDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return TRUE;
    case WM_NOTIFY:
      // No result of ours: the controls go on with their default handling.
      OnNotify(*reinterpret_cast<const NMHDR*>(lParam), lParam);
      return FALSE;
    case kSyncMessage: session_.ScheduledSync(); return TRUE;
    case kShownMessage: session_.Shown(); return TRUE;
    case kAcceptMessage: session_.Accept(static_cast<int>(wParam)); return TRUE;
    default:
      return FALSE;
  }
}

void FormDialog::OnCommand(int id, int code, HWND control) {
  // The session's own writes raise the same notifications as the user's; ignoring them while
  // syncing keeps the form from getting its own changes back.
  if (session_.Syncing()) return;
  // Enter and Escape come without a control when the template has no OK or
  // Cancel button; the close box comes as Cancel.
  if (!control || code == BN_CLICKED) {
    OnClicked(id);
    return;
  }
  if (!form_.HasControl(id)) return;
  const ControlState& state = form_.Control(id);
  if (state.kind == ControlKind::Edit && code == EN_CHANGE) {
    // Some edits report a change when a key was refused (the typing limit).
    const std::string text = WindowText(control);
    // A multi-line edit holds the form's text in its edit form, so it is compared that way. Equal
    // text means nothing was typed.
    const std::string shown = state.Has(kStyleMultiLine) ? ToEditLines(state.text) : state.text;
    if (text != shown) session_.Type(id, text);
  } else if (state.kind == ControlKind::DropDownList && code == CBN_SELCHANGE) {
    // CB_GETCURSEL gives -1 when nothing is selected.
    session_.Select(id, static_cast<int>(::SendMessageW(control, CB_GETCURSEL, 0, 0)));
  }
}

void FormDialog::OnClicked(int id) {
  // Escape, the close box and the Cancel button are one notification.
  if (id == kIdCancel) {
    session_.Cancel();
    return;
  }
  // The dialog manager sends Return to the default button even when it is
  // hidden or disabled: the session presses only what a user could.
  session_.Press(id);
}

// Each case checks that the id belongs to the matching helper map, because notifications come from
// every control.
void FormDialog::OnNotify(const NMHDR& header, LPARAM lParam) {
  if (session_.Syncing()) return;
  const int id = static_cast<int>(header.idFrom);
  switch (header.code) {
    case LVN_ITEMCHANGED: {
      const auto& change = *reinterpret_cast<const NMLISTVIEW*>(lParam);
      // Only a flip of the selected bit counts. A focus-only change is ignored, and the full
      // selection is read again rather than the one row.
      if (lists_.count(id) && (change.uChanged & LVIF_STATE) &&
          ((change.uOldState ^ change.uNewState) & LVIS_SELECTED)) {
        ListSelectionChanged(id);
      }
      break;
    }
    case LVN_COLUMNCLICK: {
      const int column = reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem;
      if (lists_.count(id)) session_.HeaderClick(id, column);
      break;
    }
    // A double-click on a folder browser confirms it like Return does.
    case NM_DBLCLK:
      if (lists_.count(id)) {
        session_.DoubleClickRow(id, reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem);
      } else if (trees_.count(id)) {
        session_.Accept(id);
      }
      break;
    // Subfolders are read before a node opens; collapsing reads nothing.
    case TVN_ITEMEXPANDINGW: {
      const auto& change = *reinterpret_cast<const NMTREEVIEWW*>(lParam);
      auto tree = trees_.find(id);
      if (tree != trees_.end() && (change.action & TVE_EXPAND)) {
        tree->second->Populate(change.itemNew.hItem);
      }
      break;
    }
    // An item whose path cannot be found gives an empty path and is not reported.
    case TVN_SELCHANGEDW: {
      auto tree = trees_.find(id);
      if (tree == trees_.end()) break;
      const std::string path =
          tree->second->PathOf(reinterpret_cast<const NMTREEVIEWW*>(lParam)->itemNew.hItem);
      if (!path.empty()) session_.Navigate(id, path);
      break;
    }
    // These come from the header control, whose id is not the list's, so the list is found by the
    // header's window; both character-set codes are handled.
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

// Every column's current width is reported, not only the one that changed.
void FormDialog::ColumnsResized(int id) {
  const std::vector<int> widths = lists_.at(id)->ColumnWidths();
  for (std::size_t i = 0; i < widths.size(); ++i) {
    session_.ColumnResized(id, static_cast<int>(i), widths[i]);
  }
}

void FormDialog::ListSelectionChanged(int id) {
  session_.SelectRows(id, lists_.at(id)->SelectedRows());
}

void FormDialog::WriteTitle(const std::string& title) {
  if (window_) ::SetWindowTextW(window_, platform::win32::Widen(title).c_str());
}

// WM_NEXTDLGCTL with TRUE in lParam moves focus through the dialog manager to that window, keeping
// default-button state consistent.
void FormDialog::FocusControl(int id) {
  HWND item = Item(id);
  if (item) ::SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item), TRUE);
}

HWND FormDialog::Item(int id) const {
  auto found = items_.find(id);
  return found == items_.end() ? nullptr : found->second;
}

// Writes a control's text or content, then its visibility and enabled state, each only when it
// differs; ids without a window are ignored.
void FormDialog::WriteControl(const ControlState& state) {
  const int id = state.id;
  HWND item = Item(id);
  if (!item) return;
  switch (state.kind) {
    case ControlKind::PushButton:
    case ControlKind::IconButton:
    case ControlKind::Label:
    case ControlKind::GroupBox:
      // SetWindowTextIfChanged is used for every text control.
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
  // The control's own WS_VISIBLE flag is compared, so a control inside a hidden parent still
  // counts as shown. SW_SHOWNA shows it without activating it.
  const bool shown = (::GetWindowLongW(item, GWL_STYLE) & WS_VISIBLE) != 0;
  if (shown != state.visible) ::ShowWindow(item, state.visible ? SW_SHOWNA : SW_HIDE);
  if ((::IsWindowEnabled(item) != FALSE) != state.enabled) ::EnableWindow(item, state.enabled);
}

}  // namespace koraie::ui::win32
