// Forms shown as Qt dialogs and used as a user would: typing, clicking,
// picking, Escape. What reaches the form's fields and its result is checked.
#include <gtest/gtest.h>

#include <stdexcept>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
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

using forms::ErrorDialog;
using forms::SavePromptDialog;
using forms::TextViewDialog;

void Click(QWidget& dialog, int id) {
  auto* button = ControlWidget<QAbstractButton>(dialog, id);
  ASSERT_NE(button, nullptr) << "no button " << id;
  QTest::mouseClick(button, Qt::LeftButton);
}

void AnswerMessage(QMessageBox::StandardButton button, std::string* text = nullptr) {
  WhenOpen([button, text](QWidget& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    ASSERT_NE(box, nullptr) << "a message box should be open";
    if (text) *text = Latin1(box->text());
    QTest::mouseClick(box->button(button), Qt::LeftButton);
  });
}

class SavePrompt : public QtTest {
 protected:
  void SetUp() override {
    QtTest::SetUp();
    dialog.title = "Save the sheet";
    dialog.message = "Save the changes?";
    dialog.label = "Sheet number";
  }
  SavePromptDialog dialog;
};

TEST_F(SavePrompt, AppendedDigitsAreKeptWhenQuitting) {
  dialog.value = "12";
  std::string title, shownLabel, shownMessage;
  WhenOpen([&](QWidget& window) {
    title = Latin1(window.windowTitle());
    shownLabel = Latin1(ControlWidget<QLineEdit>(window, 2035)->text());
    shownMessage = Latin1(ControlWidget<QPlainTextEdit>(window, 2028)->toPlainText());
    auto* value = ControlWidget<QLineEdit>(window, 2031);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(Latin1(value->text()), "12");
    QTest::keyClick(value, Qt::Key_End);
    QTest::keyClicks(value, "3x4-5");  // only digits go in
    EXPECT_EQ(Latin1(value->text()), "12345");
    Click(window, SavePromptDialog::kQuitButton);
  });
  EXPECT_EQ(dialog.DoModal(), ui::kResultCancel);
  EXPECT_EQ(dialog.value, "12345");
  EXPECT_EQ(title, "Save the sheet");
  EXPECT_EQ(shownLabel, "Sheet number");
  EXPECT_EQ(shownMessage, "Save the changes?");
}

TEST_F(SavePrompt, TypingStopsAtEightDigitsAndFileConfirms) {
  WhenOpen([&](QWidget& window) {
    auto* value = ControlWidget<QLineEdit>(window, 2031);
    QTest::keyClicks(value, "123456789");
    EXPECT_EQ(Latin1(value->text()), "12345678");
    Click(window, SavePromptDialog::kFileButton);
  });
  EXPECT_EQ(dialog.DoModal(), ui::kResultOk);
  EXPECT_EQ(dialog.value, "12345678");
}

TEST_F(SavePrompt, ReturnPressesFileAndEscapeCancels) {
  struct Case {
    Qt::Key key;
    int result;
  };
  for (const Case& c : {Case{Qt::Key_Return, ui::kResultOk}, Case{Qt::Key_Escape, ui::kResultCancel}}) {
    SavePromptDialog prompt;
    prompt.value = "7";
    WhenOpen([&](QWidget& window) {
      QTest::keyClick(ControlWidget<QLineEdit>(window, 2031), c.key);
    });
    EXPECT_EQ(prompt.DoModal(), c.result);
    EXPECT_EQ(prompt.value, "7");
  }
}

TEST_F(SavePrompt, OverlongMessageKeepsTheFormOpenUntilQuit) {
  dialog.message = std::string(120, 'm');
  std::string refusal;
  bool stillOpen = false;
  WhenOpen([&](QWidget& window) {
    AnswerMessage(QMessageBox::Ok, &refusal);
    Click(window, SavePromptDialog::kFileButton);
    stillOpen = window.isVisible();
    // Quit reads the fields back too: the same message, then it closes.
    refusal.clear();
    AnswerMessage(QMessageBox::Ok, &refusal);
    Click(window, SavePromptDialog::kQuitButton);
  });
  EXPECT_EQ(dialog.DoModal(), ui::kResultCancel);
  EXPECT_TRUE(stillOpen);
  EXPECT_NE(refusal.find("100"), std::string::npos) << refusal;
}

TEST_F(QtTest, ErrorDialogShowsItsTextAndClosesWithOk) {
  struct Case {
    const char* action;
    int result;
  };
  for (const Case& c : {Case{"return", ui::kResultOk}, Case{"click", ui::kResultOk},
                        Case{"escape", ui::kResultCancel}}) {
    SCOPED_TRACE(c.action);
    ErrorDialog dialog;
    dialog.text = "Invalid FILE_NAME_KEY\r\nsecond line\n";
    std::string shown, title;
    bool readOnly = false;
    WhenOpen([&](QWidget& window) {
      auto* text = ControlWidget<QPlainTextEdit>(window, ErrorDialog::kTextControl);
      ASSERT_NE(text, nullptr);
      shown = Latin1(text->toPlainText());
      readOnly = text->isReadOnly();
      title = Latin1(window.windowTitle());
      if (std::string(c.action) == "click") {
        Click(window, ui::kIdOk);
      } else {
        QTest::keyClick(text, std::string(c.action) == "return" ? Qt::Key_Return : Qt::Key_Escape);
      }
    });
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_EQ(shown, "Invalid FILE_NAME_KEY\nsecond line\n");
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(title, "  ERROR");
  }
}

TEST_F(QtTest, TextViewHasNoCloseBoxAndDismisses) {
  for (bool escape : {false, true}) {
    TextViewDialog dialog;
    dialog.title = "New feature";
    dialog.text = "first line\r\n" + std::string(400, 'x') + "\r\nlast line";
    std::string title, shown;
    Qt::WindowFlags flags;
    bool scrollsSideways = false;
    WhenOpen([&](QWidget& window) {
      title = Latin1(window.windowTitle());
      flags = window.windowFlags();
      auto* text = ControlWidget<QPlainTextEdit>(window, TextViewDialog::kTextControl);
      ASSERT_NE(text, nullptr);
      shown = Latin1(text->toPlainText());
      scrollsSideways = text->lineWrapMode() == QPlainTextEdit::NoWrap &&
                        text->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
      if (escape) {
        QTest::keyClick(text, Qt::Key_Escape);
      } else {
        Click(window, TextViewDialog::kDismissButton);
      }
    });
    EXPECT_EQ(dialog.DoModal(), ui::kResultCancel);
    EXPECT_EQ(title, "New feature");
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_EQ(shown, "first line\n" + std::string(400, 'x') + "\nlast line");
    EXPECT_TRUE(scrollsSideways);
  }
}

TEST_F(QtTest, SavePromptHasACloseBox) {
  SavePromptDialog dialog;
  Qt::WindowFlags flags;
  WhenOpen([&](QWidget& window) {
    flags = window.windowFlags();
    window.close();  // the close box
  });
  EXPECT_EQ(dialog.DoModal(), ui::kResultCancel);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

std::vector<std::pair<int, ui::Notify>> Seen(const TestForm& form) {
  std::vector<std::pair<int, ui::Notify>> seen;
  for (const ui::Event& e : form.events) seen.emplace_back(e.id, e.code);
  return seen;
}

QPoint RowCenter(QTreeWidget& list, int row) {
  return list.visualItemRect(list.topLevelItem(row)).center();
}

TEST_F(QtTest, EveryControlKindTakesUserInput) {
  TempFolder folder;
  ASSERT_EQ(platform::MakeFolder(folder.File("sub")), 0);
  TestForm form;
  bool hiddenShown = true, disabledEnabled = true, radioFollows = false;
  WhenOpen([&](QWidget& window) {
    hiddenShown = ControlWidget<QWidget>(window, kHidden)->isVisible();
    disabledEnabled = ControlWidget<QWidget>(window, kDisabled)->isEnabled();

    QTest::keyClicks(ControlWidget<QLineEdit>(window, kName), "part a");
    auto* count = ControlWidget<QLineEdit>(window, kCount);
    QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(count, "12x");
    auto* notes = ControlWidget<QPlainTextEdit>(window, kNotes);
    QTest::keyClicks(notes, "one");
    QTest::keyClick(notes, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(notes, "two");

    Click(window, kRadioB);
    Click(window, kRadioB);  // a second click leaves it checked
    radioFollows = ControlWidget<QRadioButton>(window, kRadioB)->isChecked() &&
                   !ControlWidget<QRadioButton>(window, kRadioA)->isChecked();
    Click(window, kCheck);
    QTest::keyClick(ControlWidget<QComboBox>(window, kDropDown), Qt::Key_Down);

    auto* list = ControlWidget<QTreeWidget>(window, kList);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCenter(*list, 1));
    QHeaderView* header = list->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    // A double-click starts with a click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCenter(*list, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, RowCenter(*list, 0));

    // The form moves the browser; the user then steps into the subfolder.
    form.SetText(kBrowser, folder.path());
    auto* browser = ControlWidget<ui::qt::FolderBrowser>(window, kBrowser);
    ASSERT_NE(browser, nullptr);
    QTest::qWait(0);
    ASSERT_NE(browser->currentItem(), nullptr);
    EXPECT_EQ(ui::qt::FolderBrowser::PathOf(*browser->currentItem()), folder.path());
    QTest::keyClick(browser, Qt::Key_Down);
    EXPECT_EQ(browser->currentItem(), browser->ItemFor(folder.File("sub")));
    QTest::keyClick(browser, Qt::Key_Return);

    Click(window, kIcon);
    AnswerMessage(QMessageBox::No);
    Click(window, kAsk);
    Click(window, ui::kIdOk);
  });
  ASSERT_EQ(form.DoModal(), ui::kResultOk);

  EXPECT_FALSE(hiddenShown);
  EXPECT_FALSE(disabledEnabled);
  EXPECT_TRUE(radioFollows);
  EXPECT_EQ(form.name, "PART A");
  EXPECT_EQ(form.count, 12);
  EXPECT_EQ(form.Text(kNotes), "one\r\ntwo");
  EXPECT_EQ(form.choice, 1);
  EXPECT_EQ(form.checked, 1);
  EXPECT_EQ(form.pick, 1);
  EXPECT_EQ(form.SelectedRows(kList), std::vector<int>{0});  // the double-clicked row
  EXPECT_EQ(form.Text(kBrowser), folder.File("sub"));
  EXPECT_EQ(form.answers, std::vector<ui::Answer>{ui::Answer::No});

  const std::vector<std::pair<int, ui::Notify>> expected = {
      {kName, ui::Notify::Changed},  // one per letter
      {kCount, ui::Notify::Changed},
      {kNotes, ui::Notify::Changed},
      {kRadioB, ui::Notify::Clicked},
      {kCheck, ui::Notify::Clicked},
      {kDropDown, ui::Notify::SelectionChanged},
      {kList, ui::Notify::SelectionChanged},
      {kList, ui::Notify::HeaderClicked},
      {kList, ui::Notify::SelectionChanged},
      {kList, ui::Notify::DoubleClicked},
      {kBrowser, ui::Notify::FolderChanged},
      {kBrowser, ui::Notify::Accepted},
      {kIcon, ui::Notify::Clicked},
      {kAsk, ui::Notify::Clicked},
  };
  // Collapse repeats: typing notifies once per keystroke.
  std::vector<std::pair<int, ui::Notify>> seen;
  for (const auto& event : Seen(form)) {
    if (seen.empty() || seen.back() != event) seen.push_back(event);
  }
  EXPECT_EQ(seen, expected);
  const auto all = Seen(form);
  EXPECT_EQ(std::count(all.begin(), all.end(), std::make_pair(int{kName}, ui::Notify::Changed)), 6);
  EXPECT_EQ(std::count(all.begin(), all.end(), std::make_pair(int{kRadioB}, ui::Notify::Clicked)), 2);
}

TEST_F(QtTest, FormChangesReachTheWidgetsWithoutNotifications) {
  TestForm form;
  std::string readOnlyText, title;
  bool radioC = false, radioA = true, hiddenShown = false, disabledEnabled = false;
  int rows = 0, comboIndex = -1;
  bool rowSelected = false;
  WhenOpen([&](QWidget& window) {
    form.SetText(kReadOnly, "changed");
    form.CheckRadio(kRadioC);
    form.AddRow(kList, {"gamma", "333"}, 3);
    form.SelectRow(kList, 2, true);
    form.SelectItem(kDropDown, 1);
    form.Show(kHidden, true);
    form.Enable(kDisabled, true);
    form.SetTitle("Changed title");
    QTest::qWait(0);
    readOnlyText = Latin1(ControlWidget<QLineEdit>(window, kReadOnly)->text());
    radioC = ControlWidget<QRadioButton>(window, kRadioC)->isChecked();
    radioA = ControlWidget<QRadioButton>(window, kRadioA)->isChecked();
    auto* list = ControlWidget<QTreeWidget>(window, kList);
    rows = list->topLevelItemCount();
    rowSelected = rows == 3 && list->topLevelItem(2)->isSelected();
    comboIndex = ControlWidget<QComboBox>(window, kDropDown)->currentIndex();
    hiddenShown = ControlWidget<QWidget>(window, kHidden)->isVisible();
    disabledEnabled = ControlWidget<QWidget>(window, kDisabled)->isEnabled();
    title = Latin1(window.windowTitle());
    QTest::keyClick(&window, Qt::Key_Escape);
  });
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
  EXPECT_EQ(readOnlyText, "changed");
  EXPECT_TRUE(radioC);
  EXPECT_FALSE(radioA);
  EXPECT_EQ(rows, 3);
  EXPECT_TRUE(rowSelected);
  EXPECT_EQ(comboIndex, 1);
  EXPECT_TRUE(hiddenShown);
  EXPECT_TRUE(disabledEnabled);
  EXPECT_EQ(title, "Changed title");
  EXPECT_TRUE(form.events.empty()) << form.events.size() << " notifications";
}

TEST_F(QtTest, ListViewShowsColumnsAndTakesSeveralRows) {
  TestForm form;
  std::vector<int> widths;
  QStringList headers;
  int sizeAlignment = 0;
  WhenOpen([&](QWidget& window) {
    auto* list = ControlWidget<QTreeWidget>(window, kList);
    for (int c = 0; c < list->columnCount(); ++c) {
      widths.push_back(list->columnWidth(c));
      headers << list->headerItem()->text(c);
    }
    sizeAlignment = list->topLevelItem(0)->textAlignment(1) & Qt::AlignHorizontal_Mask;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCenter(*list, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCenter(*list, 1));
    list->header()->resizeSection(0, 95);  // the user drags the column edge
    QTest::keyClick(&window, Qt::Key_Escape);
  });
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
  EXPECT_EQ(widths, (std::vector<int>{80, 40}));
  EXPECT_EQ(headers, (QStringList{"Name", "Size"}));
  EXPECT_EQ(sizeAlignment, int{Qt::AlignRight});
  EXPECT_EQ(form.SelectedRows(kList), (std::vector<int>{0, 1}));
  EXPECT_EQ(form.Control(kList).columns[0].width, 95);
}

TEST_F(QtTest, ListViewHeaderShowsTheFormsLastSort) {
  TestForm form;
  bool shownAtFirst = true;
  bool shownAfterClick = true;
  int section = -1;
  Qt::SortOrder order = Qt::AscendingOrder;
  WhenOpen([&](QWidget& window) {
    auto* list = ControlWidget<QTreeWidget>(window, kList);
    QHeaderView* header = list->header();
    shownAtFirst = header->isSortIndicatorShown();
    // A click alone shows nothing: the form decides what the list is sorted by.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    shownAfterClick = header->isSortIndicatorShown();
    form.SetSortIndicator(kList, 1, false);
    QTest::qWait(0);
    section = header->isSortIndicatorShown() ? header->sortIndicatorSection() : -1;
    order = header->sortIndicatorOrder();
    QTest::keyClick(&window, Qt::Key_Escape);
  });
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
  EXPECT_FALSE(shownAtFirst);
  EXPECT_FALSE(shownAfterClick);
  EXPECT_EQ(section, 1);
  EXPECT_EQ(order, Qt::DescendingOrder);
}

TEST_F(QtTest, FolderBrowserShowsFoldersOnly) {
  TempFolder folder;
  for (const char* name : {"beta", "Alpha", ".hidden", ".hidden/inner", "gamma"}) {
    ASSERT_EQ(platform::MakeFolder(folder.File(name)), 0) << name;
  }
  WriteFile(folder.File("file.txt"), "not a folder");
  struct Case {
    std::string path;
    std::string current;  // empty: no current folder
    QStringList children;
  };
  const Case cases[] = {
      {folder.path(), folder.path(), {"Alpha", "beta", "gamma"}},
      {folder.path() + "/beta/../gamma/", folder.File("gamma"), {}},
      {folder.File(".hidden/inner"), folder.File(".hidden/inner"), {}},  // hidden, but asked for
      {folder.File("missing"), "", {}},
      {folder.File("file.txt"), "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    TestForm form;
    form.SetText(kBrowser, c.path);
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
    EXPECT_TRUE(form.events.empty());
  }
}

class ThrowingForm : public TestForm {
 public:
  ThrowingForm() {
    On(kAsk, ui::Notify::Clicked, [](const ui::Event&) { throw std::runtime_error("handler failed"); });
  }
};

TEST_F(QtTest, HandlerExceptionLeavesDoModalNotTheEventLoop) {
  ThrowingForm form;
  QPointer<QWidget> shown;
  WhenOpen([&](QWidget& window) {
    shown = &window;
    Click(window, kAsk);
  });
  EXPECT_THROW(form.DoModal(), std::runtime_error);
  EXPECT_TRUE(shown.isNull());  // the dialog is gone
}

TEST_F(QtTest, EscapeCancelsWithoutReadingTheFields) {
  TestForm form;
  WhenOpen([&](QWidget& window) {
    QTest::keyClicks(ControlWidget<QLineEdit>(window, kName), "abc");
    QTest::keyClick(ControlWidget<QLineEdit>(window, kName), Qt::Key_Escape);
  });
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
  EXPECT_EQ(form.name, "");
  EXPECT_EQ(form.Text(kName), "ABC");
}

TEST_F(QtTest, InvalidFieldKeepsTheFormOpen) {
  TestForm form;
  std::string refusal;
  bool stillOpen = false;
  WhenOpen([&](QWidget& window) {
    auto* count = ControlWidget<QLineEdit>(window, kCount);
    QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(count, "100");
    AnswerMessage(QMessageBox::Ok, &refusal);
    Click(window, ui::kIdOk);
    stillOpen = window.isVisible();
    QTest::keyClick(count, Qt::Key_Backspace);
    Click(window, ui::kIdOk);
  });
  EXPECT_EQ(form.DoModal(), ui::kResultOk);
  EXPECT_TRUE(stillOpen);
  EXPECT_FALSE(refusal.empty());
  EXPECT_EQ(form.count, 10);
}

}  // namespace
}  // namespace koraie::test
