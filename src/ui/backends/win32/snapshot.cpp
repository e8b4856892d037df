/*
 * Writes PNG pictures of windows into the folder named by KORA_IE_SNAPSHOTS, and arranges for the
 * next dialog box to be pictured once it is on screen. SaveSnapshot picks an unused numbered path,
 * copies the window through a 32-bit DIB section, converts the pixels to RGB and writes them with
 * EncodePng. SnapshotOfNextDialog objects form a stack through the file-level `active` pointer and
 * each one's `outer_`. The constructor installs a CBT hook for this thread; the hook catches the
 * first dialog activation and starts a thread timer, and the timer's tick waits until the dialog
 * is visible before saving it. The destructor removes the hook and timer and pops the stack.
 */
#include "ui/backends/win32/snapshot.h"

#include <cstdint>
#include <map>
#include <vector>

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/backends/win32/png_file.h"
#include "ui/transcript.h"

namespace koraie::ui::win32 {

namespace {

// An unset variable gives an empty folder, which every caller reads as "no snapshots wanted".
std::string SnapshotFolder() { return platform::GetEnv("KORA_IE_SNAPSHOTS").value_or(""); }

// The window's pixels, top row first, 3 bytes each; false when it could not
// be read.
bool CapturePixels(HWND window, int& width, int& height, std::vector<std::uint8_t>& rgb) {
  RECT bounds{};
  // The window rectangle includes frame and caption, matching the window DC copied below.
  if (!::GetWindowRect(window, &bounds)) return false;
  width = bounds.right - bounds.left;
  height = bounds.bottom - bounds.top;
  if (width <= 0 || height <= 0) return false;
  // Everything painted now, so that the copy is not of a half-drawn window.
  ::RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  // The window DC covers the whole window, not only its client area; it is released at the end on
  // every path that gets past this check.
  HDC source = ::GetWindowDC(window);
  if (!source) return false;
  HDC memory = ::CreateCompatibleDC(source);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes a top-down DIB, so memory row 0 is the screen's top row, the order
  // EncodePng expects.
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  // At 32 bits each row is 4 * width bytes, already a multiple of 4, so rows have no padding and
  // pixel i starts at byte 4 * i.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool copied = false;
  if (bitmap && bits) {
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    // The copy lands in `bits` through the selected bitmap; GdiFlush makes sure it is finished
    // before the bytes are read.
    copied = ::BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY) != 0;
    ::GdiFlush();
    ::SelectObject(memory, old);
  }
  if (copied) {
    const auto* pixels = static_cast<const std::uint8_t*>(bits);
    // Computed in size_t so that width * height cannot overflow int.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    rgb.resize(count * 3);
    for (std::size_t i = 0; i < count; ++i) {  // BGRX to RGB
      // Memory order is blue, green, red, unused; pixel i becomes RGB bytes pixels[4i+2],
      // pixels[4i+1], pixels[4i], and the fourth byte is dropped.
      rgb[i * 3] = pixels[i * 4 + 2];
      rgb[i * 3 + 1] = pixels[i * 4 + 1];
      rgb[i * 3 + 2] = pixels[i * 4];
    }
  }
  if (bitmap) ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(window, source);
  return copied;
}

// The top of the stack of live SnapshotOfNextDialog objects; the static hook and timer callbacks
// have no other way to reach their object.
SnapshotOfNextDialog* active = nullptr;  // the innermost one waiting

bool IsDialogBox(HWND window) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  // "#32770" is the system's dialog box class, used by message boxes and common dialogs.
  return std::wstring(name) == L"#32770";
}

}  // namespace

bool SnapshotsWanted() { return !SnapshotFolder().empty(); }

std::string SaveSnapshot(HWND window, const std::string& name) {
  const std::string folder = SnapshotFolder();
  if (folder.empty()) return "";
  // Kept across calls and keyed by folder and name joined with a newline, so each pair counts on
  // its own: the first "100" gives 100-1.png.
  static std::map<std::string, int> counters;
  int& counter = counters[folder + '\n' + name];
  std::string path;
  // A file already there (from an earlier run) is skipped by counting on, so nothing is replaced.
  do {
    path = folder + platform::kPathSeparator + name + "-" + std::to_string(++counter) + ".png";
  } while (platform::PathExists(path));
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
  // A failed capture and a failed write give the same error and an empty result.
  if (!CapturePixels(window, width, height, rgb) ||
      platform::WriteNewFile(path, EncodePng(width, height, rgb)) != 0) {
    ActiveTranscript().Error("cannot write the snapshot " + path);
    return "";
  }
  return path;
}

SnapshotOfNextDialog::SnapshotOfNextDialog(std::string name) : name_(std::move(name)) {
  // With snapshots off nothing is hooked and the object never joins the stack.
  if (!SnapshotsWanted()) return;
  outer_ = active;
  active = this;
  // A thread-local hook needs no module handle; only windows of this thread are seen.
  hook_ = ::SetWindowsHookExW(WH_CBT, &SnapshotOfNextDialog::Hook, nullptr, ::GetCurrentThreadId());
}

SnapshotOfNextDialog::~SnapshotOfNextDialog() {
  if (hook_) ::UnhookWindowsHookEx(hook_);
  if (timer_) ::KillTimer(nullptr, timer_);
  // Only the innermost object pops itself; `active` then returns to the one that was waiting
  // before it.
  if (active == this) active = outer_;
}

LRESULT CALLBACK SnapshotOfNextDialog::Hook(int code, WPARAM wParam, LPARAM lParam) {
  SnapshotOfNextDialog* self = active;
  // Acts only for the innermost object, and only once: shown_ and timer_ stay set after the first
  // dialog.
  if (code == HCBT_ACTIVATE && self && !self->shown_ && !self->timer_) {
    HWND window = reinterpret_cast<HWND>(wParam);
    if (IsDialogBox(window)) {
      self->shown_ = window;
      // Activation comes before the first painting: take the picture from
      // the dialog's own loop.
      self->timer_ = ::SetTimer(nullptr, 0, 10, &SnapshotOfNextDialog::Tick);
    }
  }
  // The activation is passed on unchanged; the hook only watches.
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void CALLBACK SnapshotOfNextDialog::Tick(HWND, UINT, UINT_PTR timer, DWORD) {
  SnapshotOfNextDialog* self = active;
  if (self && self->timer_ == timer && ::IsWindow(self->shown_) &&
      !::IsWindowVisible(self->shown_)) {
    return;  // not shown yet: the next tick looks again
  }
  ::KillTimer(nullptr, timer);
  if (!self || self->timer_ != timer) return;
  // Cleared so the destructor does not kill it again; shown_ stays set, so this object pictures no
  // second dialog.
  self->timer_ = 0;
  // A dialog closed before it was ever seen gives no picture.
  if (::IsWindow(self->shown_)) SaveSnapshot(self->shown_, self->name_);
}

}  // namespace koraie::ui::win32
