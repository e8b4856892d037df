// Message boxes, the open and save dialogs, the wait cursor, and the choice
// of the qt backend.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "qt_session.h"
#include "support/test_support.h"
#include "ui/backend.h"
#include "ui/dialogs.h"

namespace koraie::test {
namespace {

TEST_F(QtTest, MessageBoxesShowIconButtonsAndAnswer) {
  struct Case {
    ui::Icon icon;
    ui::Buttons buttons;
    QMessageBox::Icon shownIcon;
    QMessageBox::StandardButtons shownButtons;
    QMessageBox::StandardButton press;  // NoButton: press Escape
    ui::Answer answer;
  };
  const Case cases[] = {
      {ui::Icon::Stop, ui::Buttons::Ok, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok,
       ui::Answer::Ok},
      {ui::Icon::Info, ui::Buttons::Ok, QMessageBox::Information, QMessageBox::Ok,
       QMessageBox::NoButton, ui::Answer::Ok},
      {ui::Icon::Warning, ui::Buttons::OkCancel, QMessageBox::Warning,
       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, ui::Answer::Cancel},
      {ui::Icon::Warning, ui::Buttons::OkCancel, QMessageBox::Warning,
       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton, ui::Answer::Cancel},
      {ui::Icon::Question, ui::Buttons::YesNo, QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, ui::Answer::Yes},
      {ui::Icon::None, ui::Buttons::YesNo, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No,
       QMessageBox::No, ui::Answer::No},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    std::string text, caption;
    WhenOpen([&](QWidget& dialog) {
      auto* box = qobject_cast<QMessageBox*>(&dialog);
      ASSERT_NE(box, nullptr);
      icon = box->icon();
      buttons = box->standardButtons();
      text = Latin1(box->text());
      caption = Latin1(box->windowTitle());
      if (c.press == QMessageBox::NoButton) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        QTest::mouseClick(box->button(c.press), Qt::LeftButton);
      }
    });
    EXPECT_EQ(ui::ShowMessage("A VKT Part Name is required!\n", "Export", c.icon, c.buttons),
              c.answer);
    EXPECT_EQ(icon, c.shownIcon);
    EXPECT_EQ(buttons, c.shownButtons);
    EXPECT_EQ(text, "A VKT Part Name is required!\n");
    EXPECT_EQ(caption, "Export");
  }
}

TEST_F(QtTest, ReturnGivesTheDefaultAnswer) {
  for (ui::Buttons buttons : {ui::Buttons::Ok, ui::Buttons::OkCancel, ui::Buttons::YesNo}) {
    WhenOpen([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    ui::Answer expected = buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
    EXPECT_EQ(ui::ShowMessage("Sure?", "Question", ui::Icon::Question, buttons), expected);
  }
}

// Types a name into an open file dialog and confirms it.
void TypeFileName(QFileDialog& chooser, const std::string& name) {
  auto* edit = chooser.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(edit, nullptr);
  edit->clear();
  QTest::keyClicks(edit, QString::fromStdString(name));
  // Close the completion list the dialog may offer, then confirm.
  if (QCompleter* completer = edit->completer(); completer && completer->popup()->isVisible()) {
    QTest::keyClick(completer->popup(), Qt::Key_Escape);
  }
  QTest::keyClick(edit, Qt::Key_Return);
}

TEST_F(QtTest, OpenDialogShowsTitleFolderAndFilters) {
  TempFolder folder;
  WriteFile(folder.File("notes.txt"), "x");
  ui::FileDialogRequest request;
  request.title = "Select Directives File";
  request.folder = folder.path();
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
  EXPECT_EQ(ui::ShowFileDialog(request), std::nullopt);
  EXPECT_TRUE(stayedOpen);
  EXPECT_NE(refusal.find("missing.txt"), std::string::npos) << refusal;
}

TEST_F(QtTest, SaveDialogAddsTheDefaultExtension) {
  TempFolder folder;
  WriteFile(folder.File("old.txt"), "x");
  struct Case {
    std::vector<std::string> options;
    const char* typed;
    std::optional<std::string> expected;  // nothing: cancelled
  };
  const Case cases[] = {
      {{}, "results", folder.File("results.txt")},
      {{}, "old", folder.File("old.txt")},  // no overwrite prompt asked for
      {{"overwriteprompt"}, "old", std::nullopt},  // the prompt is answered No
      {{}, nullptr, std::nullopt},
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
    EXPECT_EQ(filters, QStringList{"Text file (.txt) (*)"});
  }
}

TEST_F(QtTest, WaitCursorIsShownWhileItLives) {
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  {
    ui::WaitCursor outer;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    { ui::WaitCursor inner; }
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Taking back a cursor we did not set leaves the host's cursor alone.
  QApplication::setOverrideCursor(Qt::CrossCursor);
  ui::ActiveBackend().SetWaitCursor(false);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
  QApplication::restoreOverrideCursor();
}

TEST(QtBackendChoice, IsTheDefaultWithADisplay) {
  EnvGuard env;
  env.Unset("KORA_IE_UI");
  env.Set("QT_QPA_PLATFORM", "offscreen");
  ui::OverrideBackend(nullptr);
  EXPECT_STREQ(ui::ActiveBackend().Name(), "qt");
  env.Set("KORA_IE_UI", "script");
  EXPECT_STREQ(ui::ActiveBackend().Name(), "script");
  env.Set("KORA_IE_UI", "qt");
  EXPECT_STREQ(ui::ActiveBackend().Name(), "qt");
}

}  // namespace
}  // namespace koraie::test
