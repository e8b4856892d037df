#pragma once
// KORA_IE_SNAPSHOTS=DIR: every form, box and file dialog writes its picture
// DIR/NAME-N.png when it opens (N counts on, never replacing a file).
#include <string>

#include "ui/backends/win32/system_ui.h"

namespace koraie::ui::win32 {

// Whether snapshots are asked for.
bool SnapshotsWanted();

// Copies the window, frame and caption included, from its window DC (the
// system's print call gives a blank picture under some window layers) and
// writes it; the path written, or empty when none is asked for or it failed.
std::string SaveSnapshot(HWND window, const std::string& name);

// Takes the snapshot of the first dialog box the calls made while it lives
// open (a message box, a file dialog), once it is shown.
class SnapshotOfNextDialog {
 public:
  explicit SnapshotOfNextDialog(std::string name);
  ~SnapshotOfNextDialog();
  SnapshotOfNextDialog(const SnapshotOfNextDialog&) = delete;
  SnapshotOfNextDialog& operator=(const SnapshotOfNextDialog&) = delete;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);

  std::string name_;
  HHOOK hook_ = nullptr;
  UINT_PTR timer_ = 0;
  HWND shown_ = nullptr;
  SnapshotOfNextDialog* outer_ = nullptr;
};

}  // namespace koraie::ui::win32
