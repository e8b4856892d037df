// Forms shown as native dialogs: every control kind, Enter and Escape, the
// form's changes reaching the window, the list view and the folder browser.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/files.h"
#include "platform/win32/wide_text.h"
#include "support/test_support.h"
#include "test_form.h"
#include "ui/template_builders.h"
#include "win32_session.h"

namespace koraie::test {
namespace {

std::vector<ui::Notify> CodesFor(const TestForm& form, int id) {
  std::vector<ui::Notify> codes;
  for (const ui::Event& event : form.events) {
    if (event.id == id) codes.push_back(event.code);
  }
  return codes;
}

TEST_F(Win32Test, EveryControlKindTakesUserInput) {
  TestForm form;
  WhenOpen([&](HWND dialog) {
    // The edit's own styles filter typing: capitals, digits, the limit.
    TypeChars(Item(dialog, kName), "abc-def-ghij");
    TypeChars(Item(dialog, kCount), "4x2");
    TypeChars(Item(dialog, kNotes), "two words");
    Click(dialog, kRadioC);
    Click(dialog, kOtherRadioB);
    Click(dialog, kCheck);
    ::SendMessageW(Item(dialog, kDropDown), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(Text(Item(dialog, kName)), "ABC-DEF-GH");
    EXPECT_EQ(Text(Item(dialog, kCount)), "42");
    EXPECT_TRUE(Checked(dialog, kRadioC));
    EXPECT_FALSE(Checked(dialog, kRadioA));
    EXPECT_TRUE(Checked(dialog, kCheck));
    PostKey(Item(dialog, kName), VK_RETURN);
  });
  EXPECT_EQ(form.DoModal(), ui::kResultOk);
  EXPECT_EQ(form.name, "ABC-DEF-GH");
  EXPECT_EQ(form.count, 42);
  EXPECT_EQ(form.Text(kNotes), "two words");
  EXPECT_EQ(form.choice, 2);
  EXPECT_EQ(form.otherChoice, 1);
  EXPECT_EQ(form.checked, 1);
  EXPECT_EQ(form.pick, 1);
  EXPECT_EQ(CodesFor(form, kName).size(), 10u);  // one change a character kept
  EXPECT_EQ(CodesFor(form, kRadioC), std::vector<ui::Notify>{ui::Notify::Clicked});
  EXPECT_EQ(CodesFor(form, kDropDown), std::vector<ui::Notify>{ui::Notify::SelectionChanged});
}

TEST_F(Win32Test, EscapeCancelButtonAndCloseBoxCancelWithoutReadingTheFields) {
  const std::function<void(HWND)> ways[] = {
      [](HWND dialog) { PostKey(Item(dialog, kName), VK_ESCAPE); },
      [](HWND dialog) { Click(dialog, ui::kIdCancel); },
      [](HWND dialog) { ::PostMessageW(dialog, WM_CLOSE, 0, 0); },
  };
  for (const auto& way : ways) {
    TestForm form;
    WhenOpen([&](HWND dialog) {
      TypeChars(Item(dialog, kName), "typed");
      way(dialog);
    });
    EXPECT_EQ(form.DoModal(), ui::kResultCancel);
    EXPECT_EQ(form.name, "");
    EXPECT_EQ(form.Text(kName), "TYPED");
  }
}

TEST_F(Win32Test, ArrowKeysMoveTheCheckWithinARadioGroup) {
  TestForm form;
  WhenOpen([&](HWND dialog) {
    ::SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(dialog, kRadioB)), TRUE);
    PostKey(Item(dialog, kRadioB), VK_RIGHT);
    Later(100, [dialog] {
      EXPECT_TRUE(Checked(dialog, kRadioC));
      EXPECT_FALSE(Checked(dialog, kRadioB));
      EXPECT_FALSE(Checked(dialog, kOtherRadioA) && Checked(dialog, kOtherRadioB));
      PostKey(dialog, VK_RETURN);
    });
  });
  EXPECT_EQ(form.DoModal(), ui::kResultOk);
  EXPECT_EQ(form.choice, 2);
  EXPECT_EQ(form.otherChoice, 0);  // the other group kept its check
  EXPECT_EQ(CodesFor(form, kRadioC), std::vector<ui::Notify>{ui::Notify::Clicked});
}

// A form that puts the check back on A whenever C is clicked.
class StubbornRadioForm : public TestForm {
 public:
  StubbornRadioForm() {
    On(kRadioC, ui::Notify::Clicked, [this](const ui::Event&) { CheckRadio(kRadioA); });
  }
};

TEST_F(Win32Test, RadioChecksShowTheFormsStateAfterItsHandler) {
  StubbornRadioForm form;
  WhenOpen([&](HWND dialog) {
    Click(dialog, kRadioC);
    EXPECT_TRUE(Checked(dialog, kRadioA));
    EXPECT_FALSE(Checked(dialog, kRadioB));
    EXPECT_FALSE(Checked(dialog, kRadioC));
    PostKey(dialog, VK_ESCAPE);
  });
  form.DoModal();
  EXPECT_TRUE(form.IsChecked(kRadioA));
}

TEST_F(Win32Test, EnterReachesOkWithoutAnOkButton) {
  ui::Form form(ui::Dialog(77, "No buttons", 100, 40).Controls({ui::Edit(5, {5, 15, 90, 12}).Border()}));
  WhenOpen([](HWND dialog) { PostKey(Item(dialog, 5), VK_RETURN); });
  EXPECT_EQ(form.DoModal(), ui::kResultOk);
}

// A form that counts the clicks of its disabled button.
class DisabledButtonForm : public TestForm {
 public:
  DisabledButtonForm() {
    On(kDisabled, ui::Notify::Clicked, [this](const ui::Event&) { ++disabledClicks; });
  }
  int disabledClicks = 0;
};

TEST_F(Win32Test, DisabledAndHiddenButtonsCannotBePressed) {
  DisabledButtonForm form;
  WhenOpen([&](HWND dialog) {
    EXPECT_FALSE(::IsWindowEnabled(Item(dialog, kDisabled)));
    EXPECT_FALSE(Shown(Item(dialog, kHidden)));
    // What a user cannot do, a message for the button cannot do either.
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kDisabled, BN_CLICKED),
                   reinterpret_cast<LPARAM>(Item(dialog, kDisabled)));
    PostKey(dialog, VK_ESCAPE);
  });
  form.DoModal();
  EXPECT_EQ(form.disabledClicks, 0);
}

TEST_F(Win32Test, FormChangesReachTheWindowWithoutNotifications) {
  TestForm form;
  WhenOpen([&](HWND dialog) {
    form.SetText(kLabel, "Changed:");
    form.Show(kHidden, true);
    form.Show(kLabel, false);
    form.Enable(kDisabled, true);
    form.SetChecked(kCheck, true);
    form.CheckRadio(kRadioB);
    form.SetTitle("New title");
    form.AddItem(kDropDown, "third", 33);
    form.SelectItem(kDropDown, 2);
    form.SetText(kNotes, "one\ntwo");
    form.SetText(kName, "SET");
    form.Focus(kCount);
    Later(100, [&form, dialog] {
      EXPECT_EQ(Text(Item(dialog, kLabel)), "Changed:");
      EXPECT_FALSE(Shown(Item(dialog, kLabel)));
      EXPECT_TRUE(Shown(Item(dialog, kHidden)));
      EXPECT_TRUE(::IsWindowEnabled(Item(dialog, kDisabled)));
      EXPECT_TRUE(Checked(dialog, kCheck));
      EXPECT_TRUE(Checked(dialog, kRadioB));
      EXPECT_FALSE(Checked(dialog, kRadioA));
      EXPECT_EQ(Text(dialog), "New title");
      HWND box = Item(dialog, kDropDown);
      EXPECT_EQ(::SendMessageW(box, CB_GETCOUNT, 0, 0), 3);
      EXPECT_EQ(::SendMessageW(box, CB_GETCURSEL, 0, 0), 2);
      EXPECT_EQ(::SendMessageW(box, CB_GETITEMDATA, 2, 0), 33);
      EXPECT_EQ(Text(Item(dialog, kNotes)), "one\r\ntwo");
      EXPECT_EQ(Text(Item(dialog, kName)), "SET");
      EXPECT_EQ(::GetFocus(), Item(dialog, kCount));
      EXPECT_TRUE(form.events.empty());
      PostKey(dialog, VK_ESCAPE);
    });
  });
  form.DoModal();
}

TEST_F(Win32Test, TextsCrossInTheSystemCodePage) {
  // A character of the Western code page that ASCII lacks, both ways.
  if (::GetACP() != 1252) GTEST_SKIP() << "the system code page is " << ::GetACP();
  TestForm form;
  form.SetText(kLabel, "Gr\xF6\xDF" "e:");
  WhenOpen([&](HWND dialog) {
    EXPECT_EQ(Text(Item(dialog, kLabel)), "Gr\xF6\xDF" "e:");
    TypeChars(Item(dialog, kNotes), "\xE9t\xE9");
    PostKey(dialog, VK_ESCAPE);
  });
  form.DoModal();
  EXPECT_EQ(form.Text(kNotes), "\xE9t\xE9");
}

TEST_F(Win32Test, ListViewShowsColumnsRowsAndTakesSelectionHeaderAndDoubleClick) {
  TestForm form;
  WhenOpen([&](HWND dialog) {
    HWND list = Item(dialog, kList);
    ASSERT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_TRUE(::SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_FULLROWSELECT);
    EXPECT_EQ(::SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), 80);
    EXPECT_EQ(::SendMessageW(list, LVM_GETCOLUMNWIDTH, 1, 0), 40);
    LVCOLUMNW column{};
    column.mask = LVCF_FMT;
    ::SendMessageW(list, LVM_GETCOLUMNW, 1, reinterpret_cast<LPARAM>(&column));
    EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_RIGHT);
    wchar_t cell[32] = {};
    LVITEMW item{};
    item.iSubItem = 1;
    item.pszText = cell;
    item.cchTextMax = 32;
    ::SendMessageW(list, LVM_GETITEMTEXTW, 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(std::wstring(cell), L"22");

    // Selection: several rows, as the template allows.
    LVITEMW select{};
    select.stateMask = LVIS_SELECTED;
    select.state = LVIS_SELECTED;
    ::SendMessageW(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&select));
    ::SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&select));
    EXPECT_EQ(form.SelectedRows(kList), (std::vector<int>{0, 1}));

    // A click on the second header.
    HWND header = reinterpret_cast<HWND>(::SendMessageW(list, LVM_GETHEADER, 0, 0));
    RECT cellRect{};
    ::SendMessageW(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&cellRect));
    const LPARAM at = MAKELPARAM((cellRect.left + cellRect.right) / 2, (cellRect.top + cellRect.bottom) / 2);
    ::SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(header, WM_LBUTTONUP, 0, at);

    // The user drags the first column's edge 40 pixels to the right.
    RECT firstEdge{};
    ::SendMessageW(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&firstEdge));
    const int y = (firstEdge.top + firstEdge.bottom) / 2;
    ::SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(firstEdge.right - 1, y));
    ::SendMessageW(header, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(firstEdge.right + 19, y));
    ::SendMessageW(header, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(firstEdge.right + 39, y));
    ::SendMessageW(header, WM_LBUTTONUP, 0, MAKELPARAM(firstEdge.right + 39, y));
    EXPECT_EQ(::SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), 120);
    EXPECT_EQ(form.Control(kList).columns[0].width, 120);

    // A double click on the first row.
    RECT rowRect{};
    rowRect.left = LVIR_BOUNDS;
    ::SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rowRect));
    const LPARAM row = MAKELPARAM(rowRect.left + 5, (rowRect.top + rowRect.bottom) / 2);
    ::SendMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, row);
    ::SendMessageW(list, WM_LBUTTONUP, 0, row);

    // The form's sort shows as the arrow of its column.
    form.SetSortIndicator(kList, 1, false);
    Later(50, [dialog, header] {
      HDITEMW first{}, second{};
      first.mask = second.mask = HDI_FORMAT;
      ::SendMessageW(header, HDM_GETITEMW, 0, reinterpret_cast<LPARAM>(&first));
      ::SendMessageW(header, HDM_GETITEMW, 1, reinterpret_cast<LPARAM>(&second));
      EXPECT_EQ(first.fmt & (HDF_SORTUP | HDF_SORTDOWN), 0);
      EXPECT_EQ(second.fmt & (HDF_SORTUP | HDF_SORTDOWN), HDF_SORTDOWN);
      PostKey(dialog, VK_ESCAPE);
    });
  });
  form.DoModal();
  std::vector<ui::Event> listEvents;
  for (const ui::Event& event : form.events) {
    if (event.id == kList) listEvents.push_back(event);
  }
  ASSERT_GE(listEvents.size(), 4u);
  EXPECT_EQ(listEvents[0].code, ui::Notify::SelectionChanged);
  EXPECT_EQ(listEvents[0].param, 1);
  EXPECT_EQ(listEvents[1].code, ui::Notify::SelectionChanged);
  EXPECT_EQ(listEvents[1].param, 0);
  EXPECT_EQ(listEvents[2].code, ui::Notify::HeaderClicked);
  EXPECT_EQ(listEvents[2].param, 1);
  EXPECT_EQ(listEvents.back().code, ui::Notify::DoubleClicked);
  EXPECT_EQ(listEvents.back().param, 0);
  EXPECT_EQ(form.SelectedRows(kList), std::vector<int>{0});
  EXPECT_EQ(form.Control(kList).columns[0].width, 120);
}

std::wstring TreeText(HWND tree, HTREEITEM item) {
  wchar_t text[MAX_PATH] = {};
  TVITEMW data{};
  data.mask = TVIF_TEXT | TVIF_HANDLE;
  data.hItem = item;
  data.pszText = text;
  data.cchTextMax = MAX_PATH;
  ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data));
  return text;
}

HTREEITEM TreeItem(HWND tree, WPARAM relation, HTREEITEM from = nullptr) {
  return reinterpret_cast<HTREEITEM>(
      ::SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(from)));
}

std::vector<std::wstring> Children(HWND tree, HTREEITEM item) {
  std::vector<std::wstring> names;
  for (HTREEITEM child = TreeItem(tree, TVGN_CHILD, item); child; child = TreeItem(tree, TVGN_NEXT, child)) {
    names.push_back(TreeText(tree, child));
  }
  return names;
}

TEST_F(Win32Test, FolderBrowserShowsThePathsFoldersOnly) {
  TempFolder folder;
  for (const char* name : {"beta", "Alpha", "gamma", "gamma\\inner"}) {
    ASSERT_EQ(platform::MakeFolder(folder.File(name)), 0) << name;
  }
  WriteFile(folder.File("file.txt"), "not a folder");
  struct Case {
    std::string path;
    std::wstring current;  // empty: nothing selected
    std::vector<std::wstring> children;
  };
  const Case cases[] = {
      {folder.path(), platform::win32::Widen(folder.path().substr(folder.path().rfind('\\') + 1)),
       {L"Alpha", L"beta", L"gamma"}},
      {folder.path() + "/beta/../gamma/", L"gamma", {L"inner"}},
      {folder.File("missing"), L"", {}},
      {folder.File("file.txt"), L"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    TestForm form;
    form.SetText(kBrowser, c.path);
    std::wstring current = L"?";
    std::vector<std::wstring> children;
    WhenOpen([&](HWND dialog) {
      HWND tree = Item(dialog, kBrowser);
      HTREEITEM selected = TreeItem(tree, TVGN_CARET);
      current = selected ? TreeText(tree, selected) : L"";
      if (selected) children = Children(tree, selected);
      PostKey(dialog, VK_ESCAPE);
    });
    form.DoModal();
    EXPECT_EQ(current, c.current);
    EXPECT_EQ(children, c.children);
    EXPECT_TRUE(form.events.empty());
  }
}

TEST_F(Win32Test, FolderBrowserMovesAndAcceptsWithEnterAndDoubleClick) {
  TempFolder folder;
  ASSERT_EQ(platform::MakeFolder(folder.File("one")), 0);
  ASSERT_EQ(platform::MakeFolder(folder.File("two")), 0);
  TestForm form;
  form.SetText(kBrowser, folder.path());
  WhenOpen([&](HWND dialog) {
    HWND tree = Item(dialog, kBrowser);
    HTREEITEM two = TreeItem(tree, TVGN_NEXT, TreeItem(tree, TVGN_CHILD, TreeItem(tree, TVGN_CARET)));
    ASSERT_EQ(TreeText(tree, two), L"two");
    ::SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(two));
    EXPECT_EQ(form.Text(kBrowser), folder.File("two"));
    // Return on the tree is the user's confirmation, not the dialog's OK.
    PostKey(tree, VK_RETURN);
    Later(100, [&form, dialog, tree, two] {
      RECT rect{};
      *reinterpret_cast<HTREEITEM*>(&rect) = two;
      ::SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
      const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
      ::SendMessageW(tree, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
      ::SendMessageW(tree, WM_LBUTTONUP, 0, at);
      EXPECT_FALSE(form.Ended());
      PostKey(dialog, VK_ESCAPE);
    });
  });
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
  EXPECT_EQ(CodesFor(form, kBrowser),
            (std::vector<ui::Notify>{ui::Notify::FolderChanged, ui::Notify::Accepted,
                                     ui::Notify::Accepted}));
}

TEST_F(Win32Test, IconButtonShowsTheFolderAndClicks) {
  TestForm form;
  WhenOpen([&](HWND dialog) {
    EXPECT_NE(::SendMessageW(Item(dialog, kIcon), BM_GETIMAGE, IMAGE_ICON, 0), 0);
    Click(dialog, kIcon);
    PostKey(dialog, VK_ESCAPE);
  });
  form.DoModal();
  EXPECT_EQ(CodesFor(form, kIcon), std::vector<ui::Notify>{ui::Notify::Clicked});
}

TEST_F(Win32Test, MessageBoxOfAHandlerIsAnsweredThenTheFormGoesOn) {
  TestForm form;
  WhenOpen(
      [&](HWND dialog) {
        WhenOpen([](HWND box) {
          EXPECT_EQ(Text(box), "Question");
          Click(box, IDNO);
        });
        Click(dialog, kAsk);
        EXPECT_EQ(form.answers, std::vector<ui::Answer>{ui::Answer::No});
        PostKey(dialog, VK_ESCAPE);
      });
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
}

TEST_F(Win32Test, InvalidFieldTellsTheUserAndKeepsTheFormOpen) {
  TestForm form;
  WhenOpen(
      [&](HWND dialog) {
        ::SetWindowTextW(Item(dialog, kCount), L"0");  // outside 1..99
        WhenOpen([](HWND box) { Click(box, IDOK); });
        Click(dialog, ui::kIdOk);
        EXPECT_FALSE(form.Ended());
        EXPECT_TRUE(::IsWindowVisible(dialog));
        PostKey(dialog, VK_ESCAPE);
      });
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
}

class ThrowingForm : public TestForm {
 public:
  ThrowingForm() {
    On(kAsk, ui::Notify::Clicked, [](const ui::Event&) { throw std::runtime_error("handler failed"); });
  }
};

TEST_F(Win32Test, HandlerExceptionLeavesDoModalNotTheWindowProcedure) {
  ThrowingForm form;
  HWND shown = nullptr;
  WhenOpen([&](HWND dialog) {
    shown = dialog;
    Click(dialog, kAsk);
  });
  EXPECT_THROW(form.DoModal(), std::runtime_error);
  EXPECT_FALSE(::IsWindow(shown));
}

}  // namespace
}  // namespace koraie::test
