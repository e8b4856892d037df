// What only the qt backend's form windows do: Ctrl+Return in a multi-line
// edit, Return in a read-only text, the folder browser's arrow keys and its
// hidden folders. What every
// window backend shares is in tests/ui/window_suite.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include "forms/message_forms.h"
#include "platform/files.h"
#include "qt_session.h"
#include "support/test_support.h"
#include "test_form.h"
#include "ui/backends/qt/folder_browser.h"

namespace koraie::test {
namespace {

// Ctrl+Return inserts a line break in the multi-line edit instead of ending the dialog; the window
// is then escaped, but the form's text is still read afterwards.
TEST_F(QtTest, ControlReturnBreaksTheLineOfAMultiLineEdit) {
  TestForm form;
  WhenOpen([&](QWidget& window) {
    auto* notes = ControlWidget<QPlainTextEdit>(window, kNotes);
    ASSERT_NE(notes, nullptr);
    QTest::keyClicks(notes, "one");
    QTest::keyClick(notes, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(notes, "two");
    QTest::keyClick(&window, Qt::Key_Escape);
  });
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
  // The form receives the break as "\r\n", the conversion ToFormLines performs.
  EXPECT_EQ(form.Text(kNotes), "one\r\ntwo");
}

// Return in the read-only text of the error dialog is expected to end the dialog with OK rather
// than go to the text.
TEST_F(QtTest, ReturnInTheReadOnlyTextOfTheErrorDialogPressesOk) {
  forms::ErrorDialog dialog;
  dialog.text = "Invalid FILE_NAME_KEY";
  WhenOpen([](QWidget& window) {
    auto* text = ControlWidget<QPlainTextEdit>(window, forms::ErrorDialog::kTextControl);
    ASSERT_NE(text, nullptr);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Return);
  });
  EXPECT_EQ(dialog.DoModal(), ui::kResultOk);
}

// The browser opens on the form's folder, Down moves to its only child "sub", and Return accepts
// that folder, so the form's text is the subfolder even though the window is then cancelled.
TEST_F(QtTest, FolderBrowserFollowsTheArrowKeys) {
  TempFolder folder;
  ASSERT_EQ(platform::MakeFolder(folder.File("sub")), 0);
  TestForm form;
  form.SetText(kBrowser, folder.path());
  std::string current;
  bool movedToSub = false;
  WhenOpen([&](QWidget& window) {
    auto* browser = ControlWidget<ui::qt::FolderBrowser>(window, kBrowser);
    ASSERT_NE(browser, nullptr);
    ASSERT_NE(browser->currentItem(), nullptr);
    current = ui::qt::FolderBrowser::PathOf(*browser->currentItem());
    QTest::keyClick(browser, Qt::Key_Down);
    movedToSub = browser->currentItem() == browser->ItemFor(folder.File("sub"));
    QTest::keyClick(browser, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Escape);
  });
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
  EXPECT_EQ(current, folder.path());
  EXPECT_TRUE(movedToSub);
  EXPECT_EQ(form.Text(kBrowser), folder.File("sub"));
  std::vector<ui::Notify> codes;
  for (const ui::Event& event : form.events) codes.push_back(event.code);
  // Exactly two events are expected in this order: FolderChanged for the move and Accepted for
  // Return.
  EXPECT_EQ(codes, (std::vector<ui::Notify>{ui::Notify::FolderChanged, ui::Notify::Accepted}));
}

// Folders whose names begin with a dot are left out of the children, yet a path inside one that
// the form names explicitly still becomes the current item; ".hidden/inner" has no children of its
// own.
TEST_F(QtTest, FolderBrowserHidesDotFoldersUnlessAskedFor) {
  TempFolder folder;
  for (const char* name : {"beta", ".hidden", ".hidden/inner"}) {
    ASSERT_EQ(platform::MakeFolder(folder.File(name)), 0) << name;
  }
  struct Case {
    std::string path;
    std::string current;
    QStringList children;
  };
  const Case cases[] = {
      {folder.path(), folder.path(), {"beta"}},
      {folder.File(".hidden/inner"), folder.File(".hidden/inner"), {}},  // hidden, but asked for
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    TestForm form;
    form.SetText(kBrowser, c.path);
    // "none" separates a callback that never ran from a browser with no current item, which yields
    // "".
    std::string current = "none";
    QStringList children;
    WhenOpen([&](QWidget& window) {
      auto* browser = ControlWidget<ui::qt::FolderBrowser>(window, kBrowser);
      ASSERT_NE(browser, nullptr);
      QTreeWidgetItem* item = browser->currentItem();
      current = item ? ui::qt::FolderBrowser::PathOf(*item) : "";
      for (int i = 0; item && i < item->childCount(); ++i) children << item->child(i)->text(0);
      QTest::keyClick(&window, Qt::Key_Escape);
    });
    form.DoModal();
    EXPECT_EQ(current, c.current);
    EXPECT_EQ(children, c.children);
    // Opening the browser at a path raises no event.
    EXPECT_TRUE(form.events.empty());
  }
}

}  // namespace
}  // namespace koraie::test
