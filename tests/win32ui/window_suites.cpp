// The shared window suites (tests/ui/window_suite) over the native backend:
// the driver gives the live dialogs the messages of a user's mouse and
// keyboard.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "ui/backends/win32/folder_icon.h"
#include "ui/template.h"
#include "win32_session.h"
#include "window_suite/dialogs_tests.h"
#include "window_suite/form_window_tests.h"

namespace koraie::test {
namespace {

// The delay of Then, long enough for posted messages and a newly opened dialog to be handled
// first.
constexpr unsigned kThenMilliseconds = 300;

// Texts of edits break lines at "\r\n"; the suites compare "\n".
std::string WithNewlines(std::string text) {
  // Erases only the '\r', and the search resumes at the '\n' now at `at`: "a\r\nb" becomes "a\nb".
  // A lone '\r' is kept.
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
    text.erase(at, 1);
  }
  return text;
}

LONG Style(HWND window) { return ::GetWindowLongW(window, GWL_STYLE); }

// Every key other than Return maps to Escape.
WPARAM VirtualKey(Key key) { return key == Key::Return ? VK_RETURN : VK_ESCAPE; }

// Returns 0 when the answer matches no case.
int ButtonId(ui::Answer answer) {
  switch (answer) {
    case ui::Answer::Ok: return IDOK;
    case ui::Answer::Cancel: return IDCANCEL;
    case ui::Answer::Yes: return IDYES;
    case ui::Answer::No: return IDNO;
  }
  return 0;
}

HWND Header(HWND list) { return reinterpret_cast<HWND>(::SendMessageW(list, LVM_GETHEADER, 0, 0)); }

// Reads the format from the list's header control, where the sort arrows are kept as HDF_ flags.
int HeaderFormat(HWND list, int column) {
  HDITEMW item{};
  item.mask = HDI_FORMAT;
  ::SendMessageW(Header(list), HDM_GETITEMW, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&item));
  return item.fmt;
}

int ColumnCount(HWND list) {
  return static_cast<int>(::SendMessageW(Header(list), HDM_GETITEMCOUNT, 0, 0));
}

// `title` belongs to the caller and receives the text; the returned struct's pszText points into
// it.
LVCOLUMNW Column(HWND list, int column, wchar_t* title, int size) {
  LVCOLUMNW data{};
  data.mask = LVCF_FMT | LVCF_TEXT;
  data.pszText = title;
  data.cchTextMax = size;
  ::SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&data));
  return data;
}

// Sent rather than posted, so the click is handled before this returns.
void LeftClick(HWND window, LPARAM at) {
  ::SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  ::SendMessageW(window, WM_LBUTTONUP, 0, at);
}

// The file name field of the system's dialog.
HWND FileNameField(HWND dialog) {
  // With the combo present, its inner Edit is used if it has one, else the combo itself. Without
  // the combo, the plain edit is looked up.
  constexpr int kFileNameCombo = 0x47c;  // cmb13
  constexpr int kFileNameEdit = 0x480;   // edt1
  HWND field = Item(dialog, kFileNameCombo);
  if (field) {
    HWND edit = ::FindWindowExW(field, nullptr, L"Edit", nullptr);
    return edit ? edit : field;
  }
  return Item(dialog, kFileNameEdit);
}

bool IsButton(HWND window) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  const LONG type = Style(window) & BS_TYPEMASK;
  // Group boxes share the Button class but are frames, so the overlap check leaves them out.
  return std::wstring(name) == L"Button" && type != BS_GROUPBOX;
}

// The driver that window_suite/window_backend_test.h describes.
class Win32Driver : public Win32Test {
 public:
  using Window = HWND;
  // The name of the backend these suites run over.
  static constexpr const char* kBackend = "win32";

  void WhenOpen(std::function<void(Window)> act, bool mustClose = true) {
    // Qualified, because the member of the same name hides the free function.
    koraie::test::WhenOpen(std::move(act), mustClose);
  }

  // A while later in the loop that runs then: posted messages and the
  // snapshot of a dialog that just opened come first.
  void Then(std::function<void()> act) { Later(kThenMilliseconds, std::move(act)); }

  void Click(Window window, int id) { koraie::test::Click(window, id); }

  // WM_COMMAND goes straight to the dialog, so the button window itself takes no part.
  void SendPress(Window window, int id) {
    ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(Item(window, id)));
  }

  void TypeAtEnd(Window window, int id, const std::string& text) {
    HWND edit = Item(window, id);
    // An empty selection at the end makes the typed characters append.
    const WPARAM end = static_cast<WPARAM>(::GetWindowTextLengthW(edit));
    ::SendMessageW(edit, EM_SETSEL, end, static_cast<LPARAM>(end));
    for (wchar_t c : platform::win32::Widen(text)) ::SendMessageW(edit, WM_CHAR, c, 1);
  }

  void TypeOver(Window window, int id, const std::string& text) {
    TypeChars(Item(window, id), text);
  }

  void PressKey(Window window, int id, Key key) {
    // kIdNone aims the key at the dialog itself.
    PostKey(id == ui::kIdNone ? window : Item(window, id), VirtualKey(key));
  }

  // Sent directly to the combo, so the keystroke bypasses the dialog manager; Down moves a
  // drop-down list to its next item.
  void DropDownNext(Window window, int id) {
    ::SendMessageW(Item(window, id), WM_KEYDOWN, VK_DOWN, 0);
  }

  void SelectRows(Window window, int id, const std::vector<int>& rows) {
    // The state mask limits the change to the selected bit, and rows not listed keep their state.
    LVITEMW select{};
    select.stateMask = LVIS_SELECTED;
    select.state = LVIS_SELECTED;
    for (int row : rows) {
      ::SendMessageW(Item(window, id), LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&select));
    }
  }

  void ClickHeader(Window window, int id, int column) {
    HWND header = Header(Item(window, id));
    RECT cell{};
    ::SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(column),
                   reinterpret_cast<LPARAM>(&cell));
    LeftClick(header, MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
  }

  void DragColumnEdge(Window window, int id, int column, int width) {
    HWND header = Header(Item(window, id));
    RECT cell{};
    ::SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(column),
                   reinterpret_cast<LPARAM>(&cell));
    const int y = (cell.top + cell.bottom) / 2;
    // The drag starts one pixel inside the right edge, on the divider, and moves by the needed
    // change. For a cell from 0 to 100 and a width of 150, it moves from 99 through 124 to 149.
    const int from = cell.right - 1;
    const int to = from + width - (cell.right - cell.left);
    ::SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from, y));
    ::SendMessageW(header, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((from + to) / 2, y));
    ::SendMessageW(header, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to, y));
    ::SendMessageW(header, WM_LBUTTONUP, 0, MAKELPARAM(to, y));
  }

  void DoubleClickRow(Window window, int id, int row) {
    HWND list = Item(window, id);
    RECT rect{};
    // LVM_GETITEMRECT reads which part to return from rect.left on input.
    rect.left = LVIR_BOUNDS;
    ::SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row),
                   reinterpret_cast<LPARAM>(&rect));
    // Five pixels into the row, on its first column.
    const LPARAM at = MAKELPARAM(rect.left + 5, (rect.top + rect.bottom) / 2);
    ::SendMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    ::SendMessageW(list, WM_LBUTTONUP, 0, at);
  }

  void MoveToChildFolder(Window window, int id, const std::string& name) {
    HWND tree = Item(window, id);
    // Only the children of the current caret item are searched, and the first one with a matching
    // text is selected.
    for (HTREEITEM child = TreeItem(tree, TVGN_CHILD, TreeItem(tree, TVGN_CARET)); child;
         child = TreeItem(tree, TVGN_NEXT, child)) {
      if (TreeText(tree, child) == name) {
        ::SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(child));
        return;
      }
    }
    ADD_FAILURE() << "no folder " << name;
  }

  // Posted, so the box's own loop handles the close.
  void CloseBox(Window window) { ::PostMessageW(window, WM_CLOSE, 0, 0); }

  void Answer(Window box, ui::Answer answer) { koraie::test::Click(box, ButtonId(answer)); }

  void ChooseFile(Window dialog, const std::string& name) {
    // The name is set into the field and then OK is clicked, so the dialog reads the name as
    // typed.
    HWND field = FileNameField(dialog);
    ASSERT_NE(field, nullptr);
    ::SetWindowTextW(field, platform::win32::Widen(name).c_str());
    koraie::test::Click(dialog, IDOK);
  }

  void CancelFileDialog(Window dialog) { koraie::test::Click(dialog, IDCANCEL); }

  std::string Text(Window window, int id) {
    return WithNewlines(koraie::test::Text(Item(window, id)));
  }

  bool Checked(Window window, int id) { return koraie::test::Checked(window, id); }

  bool Shown(Window window, int id) { return koraie::test::Shown(Item(window, id)); }

  bool Enabled(Window window, int id) { return ::IsWindowEnabled(Item(window, id)) != FALSE; }

  bool ReadOnly(Window window, int id) { return (Style(Item(window, id)) & ES_READONLY) != 0; }

  // GetFocus reports this thread's focus window.
  bool Focused(Window window, int id) { return ::GetFocus() == Item(window, id); }

  bool ScrollsSideways(Window window, int id) {
    const LONG style = Style(Item(window, id));
    // True only when both the scroll bar and the automatic sideways scrolling are set.
    return (style & WS_HSCROLL) && (style & ES_AUTOHSCROLL);
  }

  bool ShowsIcon(Window window, int id) {
    // A nonzero handle means the button holds an icon.
    return ::SendMessageW(Item(window, id), BM_GETIMAGE, IMAGE_ICON, 0) != 0;
  }

  int DropDownCount(Window window, int id) {
    return static_cast<int>(::SendMessageW(Item(window, id), CB_GETCOUNT, 0, 0));
  }

  int DropDownSelection(Window window, int id) {
    // CB_ERR (-1) when nothing is selected.
    return static_cast<int>(::SendMessageW(Item(window, id), CB_GETCURSEL, 0, 0));
  }

  std::vector<int> ColumnWidths(Window window, int id) {
    HWND list = Item(window, id);
    std::vector<int> widths;
    for (int c = 0; c < ColumnCount(list); ++c) {
      widths.push_back(
          static_cast<int>(::SendMessageW(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(c), 0)));
    }
    return widths;
  }

  std::vector<std::string> ColumnTitles(Window window, int id) {
    HWND list = Item(window, id);
    std::vector<std::string> titles;
    for (int c = 0; c < ColumnCount(list); ++c) {
      wchar_t title[64] = {};
      Column(list, c, title, 64);
      titles.push_back(platform::win32::Narrow(title));
    }
    return titles;
  }

  bool RightAligned(Window window, int id, int column) {
    wchar_t title[64] = {};
    // The alignment is read from the column format through the justify mask.
    return (Column(Item(window, id), column, title, 64).fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT;
  }

  int RowCount(Window window, int id) {
    return static_cast<int>(::SendMessageW(Item(window, id), LVM_GETITEMCOUNT, 0, 0));
  }

  // Copies at most 255 characters of the cell into the buffer.
  std::string Cell(Window window, int id, int row, int column) {
    wchar_t cell[256] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = cell;
    item.cchTextMax = 256;
    ::SendMessageW(Item(window, id), LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                   reinterpret_cast<LPARAM>(&item));
    return platform::win32::Narrow(cell);
  }

  std::vector<int> ShownSelection(Window window, int id) {
    HWND list = Item(window, id);
    std::vector<int> rows;
    for (int row = 0; row < RowCount(window, id); ++row) {
      // With LVIS_SELECTED as the mask, only that bit is returned.
      if (::SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) &
          LVIS_SELECTED) {
        rows.push_back(row);
      }
    }
    return rows;
  }

  int SortColumn(Window window, int id) {
    HWND list = Item(window, id);
    for (int c = 0; c < ColumnCount(list); ++c) {
      // The first column showing a sort arrow, or -1 when none does.
      if (HeaderFormat(list, c) & (HDF_SORTUP | HDF_SORTDOWN)) return c;
    }
    return -1;
  }

  bool SortAscending(Window window, int id) {
    const int column = SortColumn(window, id);
    // False when no column shows a sort arrow.
    return column >= 0 && (HeaderFormat(Item(window, id), column) & HDF_SORTUP) != 0;
  }

  std::string CurrentFolder(Window window, int id) {
    HWND tree = Item(window, id);
    HTREEITEM current = TreeItem(tree, TVGN_CARET);
    // Empty when the tree has no caret item.
    return current ? TreeText(tree, current) : "";
  }

  std::vector<std::string> ChildFolders(Window window, int id) {
    HWND tree = Item(window, id);
    std::vector<std::string> names;
    HTREEITEM current = TreeItem(tree, TVGN_CARET);
    if (!current) return names;
    for (HTREEITEM child = TreeItem(tree, TVGN_CHILD, current); child;
         child = TreeItem(tree, TVGN_NEXT, child)) {
      names.push_back(TreeText(tree, child));
    }
    return names;
  }

  std::string Title(Window window) { return koraie::test::Text(window); }

  bool HasCloseBox(Window window) { return (Style(window) & WS_SYSMENU) != 0; }

  // IsOpen checks visibility. Exists returns a check to run later, when the handle may already be
  // destroyed.
  bool IsOpen(Window window) { return ::IsWindowVisible(window) != FALSE; }

  std::function<bool()> Exists(Window window) {
    return [window] { return ::IsWindow(window) != FALSE; };
  }

  WindowSize SizeOf(Window window) {
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    // The outer size, frame and caption included.
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
  }

  std::vector<std::string> LayoutFaults(Window dialog) {
    // Controls outside the dialog's client area, and buttons, radios and
    // check boxes that overlap another such button.
    std::vector<std::string> faults;
    RECT client{};
    ::GetClientRect(dialog, &client);
    std::vector<std::pair<int, RECT>> buttons;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      // Hidden controls take no part in either check.
      if (!koraie::test::Shown(child)) continue;
      // The rectangle's two corners are then mapped from screen to dialog client coordinates.
      RECT rect{};
      ::GetWindowRect(child, &rect);
      ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
      const int id = ::GetDlgCtrlID(child);
      const std::string name =
          "control " + std::to_string(id) + " \"" + koraie::test::Text(child) + "\"";
      if (rect.left < 0 || rect.top < 0 || rect.right > client.right ||
          rect.bottom > client.bottom) {
        faults.push_back(name + " lies outside");
      }
      if (IsButton(child)) buttons.push_back({id, rect});
    }
    // Each pair is compared once. Rectangles that only touch share no pixel and so do not count.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        RECT overlap{};
        if (::IntersectRect(&overlap, &buttons[i].second, &buttons[j].second)) {
          faults.push_back("control " + std::to_string(buttons[i].first) + " overlaps " +
                           std::to_string(buttons[j].first));
        }
      }
    }
    return faults;
  }

  std::string BoxText(Window box) {
    // The box's static control that is not the icon.
    std::string found;
    for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
      wchar_t name[16] = {};
      ::GetClassNameW(child, name, 16);
      const std::string text = koraie::test::Text(child);
      // The last static with text wins; the icon's static has none.
      if (std::wstring(name) == L"Static" && !text.empty()) found = text;
    }
    return found;
  }

  std::vector<ui::Answer> BoxButtons(Window box) {
    std::vector<ui::Answer> answers;
    for (ui::Answer answer :
         {ui::Answer::Ok, ui::Answer::Cancel, ui::Answer::Yes, ui::Answer::No}) {
      // Item yields no window when the box lacks that button.
      HWND button = Item(box, ButtonId(answer));
      if (button && koraie::test::Shown(button)) answers.push_back(answer);
    }
    return answers;
  }

  // Cursors are compared as handle values; the wait cursor's shape comes from the system's shared
  // cursor.
  std::uintptr_t CurrentCursor() { return reinterpret_cast<std::uintptr_t>(::GetCursor()); }

  std::uintptr_t WaitCursorShape() {
    return reinterpret_cast<std::uintptr_t>(::LoadCursorW(nullptr, IDC_WAIT));
  }

  void SetHostCursor() { ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW)); }

  // Nothing was changed that needs undoing.
  void EndHostCursor() {}

  SnapshotPicture ReadSnapshot(const std::string& path) {
    const Picture picture = ReadPicture(path);
    // The colours are counted only when the picture was read.
    return {picture.width, picture.height, picture.width > 0 ? ColourCount(picture) : 0};
  }

  Pixels FolderIcon(int size) {
    HICON icon = ui::win32::MakeTemplateIcon(ui::win32::kFolderIconId, size);
    if (!icon) return nullptr;
    // Drawn on magenta: around the folder the magenta shows through.
    constexpr COLORREF kMagenta = RGB(255, 0, 255);
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, size, size);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    HBRUSH magenta = ::CreateSolidBrush(kMagenta);
    const RECT all{0, 0, size, size};
    ::FillRect(dc, &all, magenta);
    ::DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < size; ++y) {
      // Stored row-major, so pixel (x, y) is at y * size + x.
      for (int x = 0; x < size; ++x) pixels.push_back(::GetPixel(dc, x, y));
    }
    ::SelectObject(dc, old);
    ::DeleteObject(magenta);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    ::DestroyIcon(icon);
    // The lambda keeps its own copy of the pixels; x and y must lie in 0 to size - 1.
    return [pixels, size](int x, int y) -> std::optional<unsigned> {
      const COLORREF colour = pixels[static_cast<std::size_t>(y * size + x)];
      // Any pixel that still reads exactly magenta counts as outside the folder.
      if (colour == kMagenta) return std::nullopt;
      // COLORREF keeps red in the low byte, so the channels are repacked as 0xRRGGBB.
      return static_cast<unsigned>(GetRValue(colour)) << 16 |
             static_cast<unsigned>(GetGValue(colour)) << 8 | GetBValue(colour);
    };
  }

  bool HasTemplateIcon(int id) {
    HICON icon = ui::win32::MakeTemplateIcon(id, 16);
    // Only checks that the icon can be made; it is destroyed right away.
    if (icon) ::DestroyIcon(icon);
    return icon != nullptr;
  }
};

}  // namespace

// Runs both shared typed suites over Win32Driver, with BackendName naming the instances.
INSTANTIATE_TYPED_TEST_SUITE_P(Shared, WindowForms, Win32Driver, BackendName);
INSTANTIATE_TYPED_TEST_SUITE_P(Shared, WindowDialogs, Win32Driver, BackendName);

}  // namespace koraie::test
