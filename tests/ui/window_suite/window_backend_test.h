#pragma once
// The tests that every window backend must pass, written once over a
// driver: a GoogleTest fixture that installs the backend and acts on its live
// windows as a user would. Each backend's test program defines its driver
// and instantiates the suites with it (window_suites.cpp in tests/qt and
// tests/win32ui).
//
// A driver provides, with `Window` its handle of an open dialog and kBackend
// its backend's name:
//   WhenOpen(act, mustClose = true)  runs act(window) on the next dialog
//                                    that opens; fails the test when it stays
//                                    open a while after
//   Then(act)                        runs act once the events queued now, the
//                                    window's updates among them, are handled
//   PressKey(window, id, key)        the key on control id, or on the
//                                    window itself for ui::kIdNone
//   SendPress(window, id)            the toolkit's own press notification
//                                    of a button, pressable or not
//   Click, TypeAtEnd, TypeOver, DropDownNext, SelectRows,
//   ClickHeader, DragColumnEdge, DoubleClickRow, MoveToChildFolder, CloseBox,
//   Answer, ChooseFile, CancelFileDialog   what the user does
//   Text (lines broken by "\n"), Checked, Shown, Enabled, ReadOnly, Focused, ScrollsSideways,
//   ShowsIcon, DropDownCount, DropDownSelection, ColumnWidths, ColumnTitles,
//   RightAligned, RowCount, Cell, ShownSelection, SortColumn, SortAscending,
//   CurrentFolder, ChildFolders, Title, HasCloseBox, IsOpen, Exists,
//   SizeOf, LayoutFaults, BoxText, BoxButtons   what the window shows
//   CurrentCursor, WaitCursorShape, SetHostCursor, EndHostCursor   cursors
//   ReadSnapshot(path), FolderIcon(size), HasTemplateIcon(id)   pictures
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ui/dialogs.h"

namespace koraie::test {

// The keys the suites press.
enum class Key { Return, Escape };

// What the suites check of a picture the backend wrote.
struct SnapshotPicture {
  int width = 0;  // 0: no such picture
  int height = 0;
  std::size_t colours = 0;  // different colours on a sampling grid
};

// A picture drawn by the backend, read pixel by pixel: nothing where it is
// transparent, else the colour as 0xRRGGBB.
using Pixels = std::function<std::optional<unsigned>(int x, int y)>;

struct WindowSize {
  int width = 0;
  int height = 0;
};

// Names an instance of the suites after its backend (the driver's kBackend).
struct BackendName {
  template <class Driver>
  static std::string GetName(int) {
    return Driver::kBackend;
  }
};

template <class Driver>
class WindowBackendTest : public Driver {
 protected:
  // Answers the message box that the next action opens with `answer`,
  // keeping its text in `text`.
  void AnswerMessage(ui::Answer answer, std::string* text = nullptr) {
    this->WhenOpen([this, answer, text](typename Driver::Window box) {
      if (text) *text = this->BoxText(box);
      this->Answer(box, answer);
    });
  }
};

}  // namespace koraie::test
