/*
 * Runs test actions inside the native modal loops through thread timers, which fire in whatever
 * message loop is pumping on this thread, and keeps each timer's action in a map keyed by its id.
 * WhenOpen polls for a newly shown, enabled dialog, acts on it once and can then check that it
 * closes. Later runs a one-shot action after a delay. Win32Test's SetUp installs the native
 * backend and a repeating watchdog, and its TearDown kills every remaining timer and forgets the
 * acted-on dialogs, so the next test starts with empty state. The file also reads back the PNGs
 * the backend writes (stored deflate blocks only) and holds main, which installs a crash filter.
 */
#include "win32_session.h"

#include <map>
#include <set>
#include <vector>

#include "platform/win32/wide_text.h"
#include "support/test_support.h"
#include "ui/backend.h"

namespace koraie::test {

namespace {

constexpr unsigned kPollMilliseconds = 20;
constexpr unsigned kCloseWithinMilliseconds = 3000;
// Never stopped by its action, so the watchdog fires again every 20 seconds until TearDown kills
// it.
constexpr unsigned kWatchdogMilliseconds = 20000;

// An entry lives from StartTimer until StopTimer or TearDown removes it.
std::map<UINT_PTR, std::function<void()>>& Timers() {
  static std::map<UINT_PTR, std::function<void()>> timers;
  return timers;
}

// Dialogs already handed to a WhenOpen action in this test, kept until TearDown so that none is
// acted on twice.
std::set<HWND>& ActedOn() {
  static std::set<HWND> acted;
  return acted;
}

void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD) {
  auto found = Timers().find(id);
  // A timer with no entry is killed so that it stops firing.
  if (found == Timers().end()) {
    ::KillTimer(nullptr, id);
    return;
  }
  // The action decides whether it runs again (StopTimer).
  std::function<void()> act = found->second;
  // The copy keeps the function alive while it runs, because a StopTimer inside it erases the map
  // entry.
  act();
}

UINT_PTR StartTimer(unsigned milliseconds, std::function<void()> act) {
  // With no window and id 0, the system picks the id and the timer belongs to this thread.
  UINT_PTR id = ::SetTimer(nullptr, 0, milliseconds, &Fire);
  Timers()[id] = std::move(act);
  return id;
}

void StopTimer(UINT_PTR id) {
  ::KillTimer(nullptr, id);
  Timers().erase(id);
}

bool IsDialogBox(HWND window) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  // A 16-character buffer suffices for comparing against the dialog class; longer names are cut
  // off and do not match.
  return std::wstring(name) == L"#32770";
}

std::vector<HWND> ThreadDialogs() {
  std::vector<HWND> found;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM list) -> BOOL {
        if (IsDialogBox(window) && ::IsWindowVisible(window)) {
          reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

void EndEveryDialog() {
  // IDCANCEL makes each ended modal call return as if cancelled.
  for (HWND dialog : ThreadDialogs()) ::EndDialog(dialog, IDCANCEL);
}

}  // namespace

void Win32Test::SetUp() {
  auto backend = ui::MakeWin32Backend();
  ASSERT_NE(backend, nullptr) << "the win32 backend could not start";
  ui::OverrideBackend(std::move(backend));
  StartTimer(kWatchdogMilliseconds, [] {
    ADD_FAILURE() << "watchdog: a dialog was still open; ending it";
    EndEveryDialog();
  });
}

void Win32Test::TearDown() {
  // Kills every remaining timer, the watchdog among them, before the map is cleared.
  for (const auto& entry : Timers()) ::KillTimer(nullptr, entry.first);
  Timers().clear();
  ActedOn().clear();
  ui::OverrideBackend(nullptr);
}

void WhenOpen(std::function<void(HWND dialog)> act, bool mustClose) {
  // The action is built before the timer id exists, so it reads the id through this shared slot,
  // which is filled once StartTimer returns.
  auto poll = std::make_shared<UINT_PTR>(0);
  *poll = StartTimer(kPollMilliseconds, [poll, act = std::move(act), mustClose] {
    HWND open = nullptr;
    for (HWND dialog : ThreadDialogs()) {
      // A form under a nested box is disabled and so not chosen. When several dialogs qualify, the
      // last one enumerated wins.
      if (::IsWindowEnabled(dialog) && !ActedOn().count(dialog)) open = dialog;
    }
    if (!open) return;
    // Polling stops and the dialog is recorded before `act` runs, so an action that opens a nested
    // box with its own WhenOpen cannot be handed this dialog again.
    StopTimer(*poll);
    ActedOn().insert(open);
    act(open);
    if (!mustClose) return;
    // One-shot check: a dialog that is destroyed or hidden by then counts as closed.
    auto check = std::make_shared<UINT_PTR>(0);
    *check = StartTimer(kCloseWithinMilliseconds, [check, open] {
      StopTimer(*check);
      if (!::IsWindow(open) || !::IsWindowVisible(open)) return;
      ADD_FAILURE() << "the dialog \"" << Text(open) << "\" stayed open";
      ::EndDialog(open, IDCANCEL);
    });
  });
}

void Later(unsigned milliseconds, std::function<void()> act) {
  // The timer stops itself before `act`, so `act` runs once and may start timers of its own.
  auto timer = std::make_shared<UINT_PTR>(0);
  *timer = StartTimer(milliseconds, [timer, act = std::move(act)] {
    StopTimer(*timer);
    act();
  });
}

HWND Item(HWND dialog, int id) { return ::GetDlgItem(dialog, id); }

std::string Text(HWND window) {
  wchar_t text[4096] = {};
  ::GetWindowTextW(window, text, 4096);
  // Texts longer than the 4095 characters the buffer holds are cut off.
  return platform::win32::Narrow(text);
}

// Selecting everything first (0 to -1) makes the first WM_CHAR replace the whole text. lParam 1 is
// a repeat count of one.
void TypeChars(HWND window, const std::string& text) {
  ::SendMessageW(window, EM_SETSEL, 0, -1);
  for (wchar_t c : platform::win32::Widen(text)) ::SendMessageW(window, WM_CHAR, c, 1);
}

// The key-up lParam sets bit 30 (previous state down) and bit 31 (key released) on top of a repeat
// count of 1.
void PostKey(HWND window, WPARAM key) {
  ::PostMessageW(window, WM_KEYDOWN, key, 1);
  ::PostMessageW(window, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
}

void Click(HWND dialog, int id) { ::SendMessageW(Item(dialog, id), BM_CLICK, 0, 0); }

bool Checked(HWND dialog, int id) {
  // An indeterminate check box reads as not checked.
  return ::SendMessageW(Item(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Tests the window's own WS_VISIBLE bit, not whether its parents are shown.
bool Shown(HWND window) { return (::GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0; }

HTREEITEM TreeItem(HWND tree, WPARAM relation, HTREEITEM from) {
  return reinterpret_cast<HTREEITEM>(
      ::SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(from)));
}

std::string TreeText(HWND tree, HTREEITEM item) {
  wchar_t text[MAX_PATH] = {};
  TVITEMW data{};
  data.mask = TVIF_TEXT | TVIF_HANDLE;
  data.hItem = item;
  data.pszText = text;
  data.cchTextMax = MAX_PATH;
  ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data));
  return platform::win32::Narrow(text);
}

namespace {

// Reads four bytes at `at`, most significant first; the caller must ensure at + 4 does not exceed
// the size.
unsigned BigEndian(const std::string& bytes, std::size_t at) {
  unsigned value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

Picture ReadPicture(const std::string& path) {
  const std::string png = ReadFile(path);
  Picture picture;
  // 33 bytes is the 8-byte PNG signature plus an IHDR chunk: 12 bytes of framing and 13 of data.
  if (png.size() < 33 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return picture;
  std::string zlib;
  int width = 0, height = 0;
  // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so 12 + length bytes.
  // The CRC is not checked, and types other than IHDR and IDAT are skipped.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const unsigned length = BigEndian(png, at);
    const std::string type = png.substr(at + 4, 4);
    if (at + 12 + length > png.size()) return picture;
    const std::string data = png.substr(at + 8, length);
    if (type == "IHDR") {
      width = static_cast<int>(BigEndian(data, 0));
      height = static_cast<int>(BigEndian(data, 4));
      // Only bit depth 8 with colour type 2, three bytes per pixel, is accepted.
      if (data[8] != 8 || data[9] != 2) return picture;
    } else if (type == "IDAT") {
      zlib += data;
    }
    at += 12 + length;
  }
  // Stored blocks only: a header byte, then LEN, NLEN and the bytes.
  std::string raw;
  // Starts after the 2-byte zlib header. The loop ends at the last block, so the trailing checksum
  // is never read.
  for (std::size_t at = 2; at + 5 <= zlib.size();) {
    const bool last = (zlib[at] & 1) != 0;
    if ((zlib[at] & 6) != 0) return picture;  // a compressed block
    // LEN is little-endian at at+1 and at+2. NLEN at at+3 and at+4 is skipped unchecked.
    const std::size_t size = static_cast<unsigned char>(zlib[at + 1]) |
                             (static_cast<std::size_t>(static_cast<unsigned char>(zlib[at + 2])) << 8);
    raw.append(zlib, at + 5, size);
    at += 5 + size;
    if (last) break;
  }
  const std::size_t row = static_cast<std::size_t>(width) * 3;
  // Each row is a filter byte plus width*3 bytes; for 200 by 120 that is 601*120 = 72120 bytes.
  if (width <= 0 || height <= 0 || raw.size() != (row + 1) * static_cast<std::size_t>(height)) {
    return picture;
  }
  picture.width = width;
  picture.height = height;
  for (int y = 0; y < height; ++y) {
    const std::size_t start = static_cast<std::size_t>(y) * (row + 1);
    // Only filter type 0 is accepted. Returning Picture{} also drops the width and height set
    // above.
    if (raw[start] != 0) return Picture{};
    picture.rgb.insert(picture.rgb.end(), raw.begin() + static_cast<std::ptrdiff_t>(start + 1),
                       raw.begin() + static_cast<std::ptrdiff_t>(start + 1 + row));
  }
  return picture;
}

std::size_t ColourCount(const Picture& picture) {
  std::set<unsigned> colours;
  // Samples every third row and column; for 200 by 120 that is 67*40 = 2680 pixels.
  for (int y = 0; y < picture.height; y += 3) {
    for (int x = 0; x < picture.width; x += 3) {
      const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 3;
      colours.insert(picture.rgb[at] << 16 | picture.rgb[at + 1] << 8 | picture.rgb[at + 2]);
    }
  }
  return colours.size();
}

}  // namespace koraie::test

// A crash ends the test program with a failing status, never in a debugger
// that would report success.
namespace {
// ExitProcess does not return, so the status is 3 whatever the exception was.
LONG WINAPI ExitOnCrash(EXCEPTION_POINTERS*) {
  ::ExitProcess(3);
  return EXCEPTION_EXECUTE_HANDLER;
}
}  // namespace

// The filter is installed before any test runs.
int main(int argc, char** argv) {
  ::SetUnhandledExceptionFilter(&ExitOnCrash);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
