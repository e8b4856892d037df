#pragma once
// Runs forms and boxes through the native backend and acts on the live
// windows from inside their modal loops, as a user would: thread timers
// fire in whatever loop runs, find the open dialog and send it messages.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ui/backends/win32/system_ui.h"

namespace koraie::test {

// Installs the native backend for one test, and a watchdog that ends every
// dialog still open after a while and fails the test, so that no test hangs.
class Win32Test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Runs `act` on the next dialog box of this thread that is shown and enabled
// and was not acted on before (a nested box disables the form below it).
// When the dialog is still open a while after `act` and `mustClose`, the
// test fails and the dialog is ended.
void WhenOpen(std::function<void(HWND dialog)> act, bool mustClose = true);

// Runs `act` after `milliseconds` of the loop that is running then.
void Later(unsigned milliseconds, std::function<void()> act);

HWND Item(HWND dialog, int id);
std::string Text(HWND window);
// Characters as the keyboard gives them, one WM_CHAR each, typed over the
// whole text of the edit.
void TypeChars(HWND window, const std::string& text);
// A key press posted to `window`, as the keyboard would: the dialog manager
// sees it in the loop.
void PostKey(HWND window, WPARAM key);
// A left click of button `id`.
void Click(HWND dialog, int id);
bool Checked(HWND dialog, int id);
bool Shown(HWND window);
// Items of a tree view: the one in `relation` to `from`, and its text.
HTREEITEM TreeItem(HWND tree, WPARAM relation, HTREEITEM from = nullptr);
std::string TreeText(HWND tree, HTREEITEM item);

// The pixels of a PNG written by the backend (8-bit RGB, stored blocks),
// three bytes each; empty when the file is not such a PNG.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
};
Picture ReadPicture(const std::string& path);
// The number of different colours, sampled on a grid.
std::size_t ColourCount(const Picture& picture);

}  // namespace koraie::test
