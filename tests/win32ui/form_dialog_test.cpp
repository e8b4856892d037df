// What only the native dialogs do: the arrow keys within a radio group,
// Return without an OK button, texts in the system code page, the drop-down
// list's data, whole-row selection and the folder tree's double click. What
// every window backend shares is in tests/ui/window_suite.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/win32/wide_text.h"
#include "support/test_support.h"
#include "test_form.h"
#include "ui/template_builders.h"
#include "win32_session.h"

namespace koraie::test {
namespace {

// Collects the notification codes the form recorded for control `id`, in the order they arrived.
// The result is empty when that control raised none.
std::vector<ui::Notify> CodesFor(const TestForm& form, int id) {
  std::vector<ui::Notify> codes;
  for (const ui::Event& event : form.events) {
    if (event.id == id) codes.push_back(event.code);
  }
  return codes;
}

TEST_F(Win32Test, ArrowKeysMoveTheCheckWithinARadioGroup) {
  TestForm form;
  WhenOpen([&](HWND dialog) {
    ::SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(dialog, kRadioB)), TRUE);
    // Radio B first got the focus through WM_NEXTDLGCTL, whose TRUE lParam makes wParam a window
    // handle. The dialog manager then moves the check with the arrow key only within B's group.
    PostKey(Item(dialog, kRadioB), VK_RIGHT);
    // The wait lets the posted key pass through the modal loop before the checks read the buttons.
    Later(100, [dialog] {
      EXPECT_TRUE(Checked(dialog, kRadioC));
      EXPECT_FALSE(Checked(dialog, kRadioB));
      // This only fails when both radios of the other group end up checked at once.
      EXPECT_FALSE(Checked(dialog, kOtherRadioA) && Checked(dialog, kOtherRadioB));
      PostKey(dialog, VK_RETURN);
    });
  });
  EXPECT_EQ(form.DoModal(), ui::kResultOk);
  EXPECT_EQ(form.choice, 2);
  EXPECT_EQ(form.otherChoice, 0);  // the other group kept its check
  EXPECT_EQ(CodesFor(form, kRadioC), std::vector<ui::Notify>{ui::Notify::Clicked});
}

TEST_F(Win32Test, EnterReachesOkWithoutAnOkButton) {
  // The dialog has a single edit and no buttons, so Return can only end it through the dialog
  // manager's default IDOK.
  ui::Form form(ui::Dialog(77, "No buttons", 100, 40).Controls({ui::Edit(5, {5, 15, 90, 12}).Border()}));
  WhenOpen([](HWND dialog) { PostKey(Item(dialog, 5), VK_RETURN); });
  EXPECT_EQ(form.DoModal(), ui::kResultOk);
}

TEST_F(Win32Test, TextsCrossInTheSystemCodePage) {
  // A character of the Western code page that ASCII lacks, both ways.
  if (::GetACP() != 1252) GTEST_SKIP() << "the system code page is " << ::GetACP();
  TestForm form;
  // These bytes are only the intended characters under code page 1252, which is why other code
  // pages skip the test.
  form.SetText(kLabel, "Gr\xF6\xDF" "e:");
  WhenOpen([&](HWND dialog) {
    EXPECT_EQ(Text(Item(dialog, kLabel)), "Gr\xF6\xDF" "e:");
    TypeChars(Item(dialog, kNotes), "\xE9t\xE9");
    PostKey(dialog, VK_ESCAPE);
  });
  form.DoModal();
  EXPECT_EQ(form.Text(kNotes), "\xE9t\xE9");
}

TEST_F(Win32Test, NativeListsKeepTheirDataAndSelectWholeRows) {
  TestForm form;
  LRESULT data = 0;
  bool fullRows = false;
  WhenOpen([&](HWND dialog) {
    // The item is added while the dialog is live, so its data must reach the native combo. It is
    // read back at index 2, the position "third" takes here.
    form.AddItem(kDropDown, "third", 33);
    Later(100, [&, dialog] {
      data = ::SendMessageW(Item(dialog, kDropDown), CB_GETITEMDATA, 2, 0);
      fullRows = (::SendMessageW(Item(dialog, kList), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) &
                  LVS_EX_FULLROWSELECT) != 0;
      PostKey(dialog, VK_ESCAPE);
    });
  });
  form.DoModal();
  EXPECT_EQ(data, 33);
  EXPECT_TRUE(fullRows);
}

TEST_F(Win32Test, FolderBrowserAcceptsWithADoubleClick) {
  TempFolder folder;
  ASSERT_EQ(platform::MakeFolder(folder.File("one")), 0);
  TestForm form;
  form.SetText(kBrowser, folder.path());
  bool ended = true;
  WhenOpen([&](HWND dialog) {
    HWND tree = Item(dialog, kBrowser);
    HTREEITEM current = TreeItem(tree, TVGN_CARET);
    // On input, TVM_GETITEMRECT takes the item handle in the first bytes of the RECT. A TRUE
    // wParam asks for the rectangle of the item's text only.
    RECT rect{};
    *reinterpret_cast<HTREEITEM*>(&rect) = current;
    ::SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
    const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    ::SendMessageW(tree, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    ::SendMessageW(tree, WM_LBUTTONUP, 0, at);
    // This is read right after the double click: accepting a folder must not end the dialog. The
    // Escape that follows cancels it, which is why DoModal returns kResultCancel.
    ended = form.Ended();
    PostKey(dialog, VK_ESCAPE);
  });
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
  EXPECT_FALSE(ended);
  EXPECT_EQ(CodesFor(form, kBrowser), std::vector<ui::Notify>{ui::Notify::Accepted});
}

}  // namespace
}  // namespace koraie::test
