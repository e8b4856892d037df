// What only the qt backend shows of message boxes and the open and save
// dialogs, and its choice; what every window backend shares is in
// tests/ui/window_suite.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "qt_session.h"
#include "support/test_support.h"
#include "ui/backend.h"
#include "ui/dialogs.h"

namespace koraie::test {
namespace {

// Each ui::Icon is expected to show as the QMessageBox icon paired with it, and None shows no icon
// at all.
TEST_F(QtTest, MessageBoxesShowTheirIcon) {
  struct Case {
    ui::Icon icon;
    QMessageBox::Icon shown;
  };
  const Case cases[] = {
      {ui::Icon::Stop, QMessageBox::Critical},   {ui::Icon::Info, QMessageBox::Information},
      {ui::Icon::Warning, QMessageBox::Warning}, {ui::Icon::Question, QMessageBox::Question},
      {ui::Icon::None, QMessageBox::NoIcon},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.icon));
    // WhenOpen reports a dialog that never opened, so the starting NoIcon cannot let a missing box
    // pass silently in the None case.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The callback is queued on a zero timer, so it runs inside ShowMessage's modal loop; pressing
    // Return closes the box and lets ShowMessage return.
    WhenOpen([&](QWidget& dialog) {
      auto* box = qobject_cast<QMessageBox*>(&dialog);
      ASSERT_NE(box, nullptr);
      icon = box->icon();
      QTest::keyClick(box, Qt::Key_Return);
    });
    ui::ShowMessage("A VKT Part Name is required!\n", "Export", c.icon, ui::Buttons::Ok);
    EXPECT_EQ(icon, c.shown);
  }
}

TEST_F(QtTest, OpenDialogShowsTitleFolderAndFilters) {
  TempFolder folder;
  WriteFile(folder.File("notes.txt"), "x");
  ui::FileDialogRequest request;
  request.title = "Select Directives File";
  request.folder = folder.path();
  // The filter text alternates description and pattern, and "||" ends it; the expected name
  // filters below show each description followed by its patterns in parentheses, with "*.*" shown
  // as "*".
  request.filter = "Text files (*.txt)|*.txt|All files (*.*)|*.*||";
  request.options = {"filemustexist", "pathmustexist", "nochangedir"};
  QStringList filters;
  std::string title, directory, refusal;
  bool native = true, stayedOpen = false;
  WhenOpen([&](QWidget& dialog) {
    auto* chooser = qobject_cast<QFileDialog*>(&dialog);
    ASSERT_NE(chooser, nullptr);
    filters = chooser->nameFilters();
    title = Latin1(chooser->windowTitle());
    directory = Latin1(chooser->directory().absolutePath());
    // This stays true only for a native dialog; the test expects Qt's own dialog, which is also
    // the only one where TypeFileName finds the "fileNameEdit" child.
    native = !chooser->testOption(QFileDialog::DontUseNativeDialog);
    TypeFileName(*chooser, "notes.txt");
  });
  std::optional<std::string> chosen = ui::ShowFileDialog(request);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, folder.File("notes.txt"));
  EXPECT_EQ(filters, (QStringList{"Text files (*.txt) (*.txt)", "All files (*.*) (*)"}));
  EXPECT_EQ(title, "Select Directives File");
  EXPECT_EQ(directory, folder.path());
  EXPECT_FALSE(native);

  // A file that must exist and does not is refused with a warning; the
  // dialog stays open.
  WhenOpen([&](QWidget& dialog) {
    auto* chooser = qobject_cast<QFileDialog*>(&dialog);
    ASSERT_NE(chooser, nullptr);
    // The warning's callback is queued before the name is typed, so it fires inside the warning's
    // own modal loop, which the Return on "missing.txt" opens; stayedOpen is read once that
    // warning has closed.
    WhenOpen([&](QWidget& warning) {
      auto* box = qobject_cast<QMessageBox*>(&warning);
      ASSERT_NE(box, nullptr) << "expected the missing-file warning";
      refusal = Latin1(box->text());
      QTest::keyClick(box, Qt::Key_Return);
    });
    TypeFileName(*chooser, "missing.txt");
    stayedOpen = chooser->isVisible();
    QTest::keyClick(chooser, Qt::Key_Escape);
  });
  // Escape cancels the dialog, so no path comes back.
  EXPECT_EQ(ui::ShowFileDialog(request), std::nullopt);
  EXPECT_TRUE(stayedOpen);
  EXPECT_NE(refusal.find("missing.txt"), std::string::npos) << refusal;
}

TEST_F(QtTest, SaveDialogShowsItsFilterAndAsksBeforeOverwriting) {
  TempFolder folder;
  WriteFile(folder.File("old.txt"), "x");
  struct Case {
    std::vector<std::string> options;
    const char* typed;
    std::optional<std::string> expected;  // nothing: cancelled
  };
  // With defaultExtension "txt", "old" becomes the existing old.txt, so "overwriteprompt" makes
  // the dialog ask; the answer is No and the dialog is escaped. Without the option, "results"
  // comes back as results.txt.
  const Case cases[] = {
      {{"overwriteprompt"}, "old", std::nullopt},  // the prompt is answered No
      {{}, "results", folder.File("results.txt")},
  };
  for (const Case& c : cases) {
    ui::FileDialogRequest request;
    request.save = true;
    request.title = "Save Translation Results as";
    request.folder = folder.path();
    request.filter = "Text file (.txt)||";
    request.defaultExtension = "txt";
    request.options = c.options;
    QStringList filters;
    WhenOpen([&](QWidget& dialog) {
      auto* chooser = qobject_cast<QFileDialog*>(&dialog);
      ASSERT_NE(chooser, nullptr);
      filters = chooser->nameFilters();
      if (!c.typed) {
        QTest::keyClick(chooser, Qt::Key_Escape);
        return;
      }
      if (!c.expected) {
        // The overwrite question, then give up.
        WhenOpen([](QWidget& question) {
          auto* box = qobject_cast<QMessageBox*>(&question);
          ASSERT_NE(box, nullptr) << "expected the overwrite question";
          QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        TypeFileName(*chooser, c.typed);
        QTest::keyClick(chooser, Qt::Key_Escape);
        return;
      }
      TypeFileName(*chooser, c.typed);
    });
    EXPECT_EQ(ui::ShowFileDialog(request), c.expected);
    // A description with no patterns is shown with "(*)", so every file is listed.
    EXPECT_EQ(filters, QStringList{"Text file (.txt) (*)"});
  }
}

TEST(QtBackendChoice, IsTheDefaultWithADisplay) {
  EnvGuard env;
  env.Unset("KORA_IE_UI");
  env.Set("QT_QPA_PLATFORM", "offscreen");
  // Clearing any override makes ActiveBackend choose from the environment: qt when a display is
  // available and KORA_IE_UI is unset, otherwise the backend KORA_IE_UI names.
  ui::OverrideBackend(nullptr);
  EXPECT_STREQ(ui::ActiveBackend().Name(), "qt");
  env.Set("KORA_IE_UI", "script");
  EXPECT_STREQ(ui::ActiveBackend().Name(), "script");
  env.Set("KORA_IE_UI", "qt");
  EXPECT_STREQ(ui::ActiveBackend().Name(), "qt");
}

}  // namespace
}  // namespace koraie::test
