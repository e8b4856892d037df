// The shared window suites (tests/ui/window_suite) over the qt backend: the
// driver acts on the widgets of the offscreen platform with Qt's test events.
#include <set>
#include <typeinfo>

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "qt_session.h"
#include "ui/backends/qt/folder_browser.h"
#include "ui/backends/qt/folder_icon.h"
#include "ui/template.h"
#include "window_suite/dialogs_tests.h"
#include "window_suite/form_window_tests.h"

namespace koraie::test {
namespace {

// Looks the control up by its object name for `id` anywhere below `window`. A miss records a
// non-fatal failure, so the test goes on, and returns null; every caller checks for null before
// using the widget.
QWidget* Control(QWidget* window, int id) {
  QWidget* widget = ControlWidget<QWidget>(*window, id);
  EXPECT_NE(widget, nullptr) << "no control " << id;
  return widget;
}

// Casts the found control to the asked widget type. A missing control reports twice, once here and
// once in Control, because the cast of a null pointer is null too.
template <class Widget>
Widget* ControlAs(QWidget* window, int id) {
  auto* widget = dynamic_cast<Widget*>(Control(window, id));
  EXPECT_NE(widget, nullptr) << "control " << id << " is not a " << typeid(Widget).name();
  return widget;
}

// Only two keys are told apart: Return maps to Return and any other key maps to Escape.
Qt::Key QtKey(Key key) { return key == Key::Return ? Qt::Key_Return : Qt::Key_Escape; }

// Centre of the row's rectangle in the list's viewport coordinates, which is where the mouse
// events below are sent.
QPoint RowCenter(QTreeWidget& list, int row) {
  return list.visualItemRect(list.topLevelItem(row)).center();
}

// Maps each answer to its standard button. NoButton after the switch covers a value outside the
// four listed answers.
QMessageBox::StandardButton BoxButton(ui::Answer answer) {
  switch (answer) {
    case ui::Answer::Ok: return QMessageBox::Ok;
    case ui::Answer::Cancel: return QMessageBox::Cancel;
    case ui::Answer::Yes: return QMessageBox::Yes;
    case ui::Answer::No: return QMessageBox::No;
  }
  return QMessageBox::NoButton;
}

// The driver that window_suite/window_backend_test.h describes.
class QtDriver : public QtTest {
 public:
  using Window = QWidget*;
  // The name by which the shared suites refer to this backend.
  static constexpr const char* kBackend = "qt";

  // Adapts the session helper, which passes the dialog by reference, to the driver's
  // pointer-shaped Window; `act` is moved into the wrapper.
  void WhenOpen(std::function<void(Window)> act, bool mustClose = true) {
    koraie::test::WhenOpen([act = std::move(act)](QWidget& dialog) { act(&dialog); }, mustClose);
  }

  // Synchronous here: the posted events are handled at once.
  void Then(const std::function<void()>& act) {
    // Waiting zero milliseconds still processes the events already posted, so `act` sees their
    // effects.
    QTest::qWait(0);
    act();
  }

  // A real press and release through Qt's test events, so the button's own handling decides
  // whether a click happens (a disabled button ignores it).
  void Click(Window window, int id) {
    if (auto* button = ControlAs<QAbstractButton>(window, id))
      QTest::mouseClick(button, Qt::LeftButton);
  }

  // Emits the clicked signal directly, calling the connected slots without any mouse event and
  // regardless of whether the button is enabled.
  void SendPress(Window window, int id) {
    if (auto* button = ControlAs<QAbstractButton>(window, id)) emit button->clicked(false);
  }

  // End alone goes only to the end of the current line in a plain text edit, so Ctrl+End is used
  // there to reach the end of the whole text. The text is taken as Latin-1, one character per
  // byte, so bytes above 127 reach the control unchanged.
  void TypeAtEnd(Window window, int id, const std::string& text) {
    QWidget* edit = Control(window, id);
    if (!edit) return;
    const bool multiLine = qobject_cast<QPlainTextEdit*>(edit) != nullptr;
    QTest::keyClick(edit, Qt::Key_End, multiLine ? Qt::ControlModifier : Qt::NoModifier);
    QTest::keyClicks(edit, QString::fromLatin1(text.c_str()));
  }

  // Ctrl+A selects everything first, so the typed text replaces the old content.
  void TypeOver(Window window, int id, const std::string& text) {
    QWidget* edit = Control(window, id);
    if (!edit) return;
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QString::fromLatin1(text.c_str()));
  }

  // `ui::kIdNone` sends the key to the window itself rather than to one of its controls.
  void PressKey(Window window, int id, Key key) {
    QWidget* target = id == ui::kIdNone ? window : Control(window, id);
    if (!target) return;
    // As a user does: the control has the focus when the key goes to it.
    if (target != window) target->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(target, QtKey(key));
  }

  void DropDownNext(Window window, int id) {
    if (auto* box = ControlAs<QComboBox>(window, id)) QTest::keyClick(box, Qt::Key_Down);
  }

  // The first click has no modifier and replaces the selection, and later clicks hold Ctrl to add
  // to it. For example, rows {2, 0} select row 2, then add row 0. An empty vector clicks nothing
  // and leaves the selection as it was.
  void SelectRows(Window window, int id, const std::vector<int>& rows) {
    auto* list = ControlAs<QTreeWidget>(window, id);
    if (!list) return;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton,
                        i == 0 ? Qt::NoModifier : Qt::ControlModifier, RowCenter(*list, rows[i]));
    }
  }

  // Clicks 5 pixels right of the section's left edge, at half the header's height. The section
  // position is taken in viewport terms, so a scrolled header is handled.
  void ClickHeader(Window window, int id, int column) {
    auto* list = ControlAs<QTreeWidget>(window, id);
    if (!list) return;
    QHeaderView* header = list->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
  }

  // Sets the width directly instead of dragging the edge with the mouse; the header still reports
  // the resize as it would for a drag.
  void DragColumnEdge(Window window, int id, int column, int width) {
    if (auto* list = ControlAs<QTreeWidget>(window, id))
      list->header()->resizeSection(column, width);
  }

  void DoubleClickRow(Window window, int id, int row) {
    auto* list = ControlAs<QTreeWidget>(window, id);
    if (!list) return;
    // A double click starts with a click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCenter(*list, row));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, RowCenter(*list, row));
  }

  // Searches only the direct children of the current folder item, compares their first-column text
  // as Latin-1 bytes, and makes the first match current. ASSERT_NE leaves only this method when
  // there is no current item.
  void MoveToChildFolder(Window window, int id, const std::string& name) {
    auto* browser = ControlAs<ui::qt::FolderBrowser>(window, id);
    QTreeWidgetItem* current = browser ? browser->currentItem() : nullptr;
    ASSERT_NE(current, nullptr) << "no current folder";
    for (int i = 0; i < current->childCount(); ++i) {
      if (Latin1(current->child(i)->text(0)) == name) {
        browser->setCurrentItem(current->child(i));
        return;
      }
    }
    ADD_FAILURE() << "no folder " << name;
  }

  // Closing sends the window a close event, as the title bar's close box would.
  void CloseBox(Window window) { window->close(); }

  // Clicks the standard button that matches the answer on the open message box.
  void Answer(Window box, ui::Answer answer) {
    auto* message = qobject_cast<QMessageBox*>(box);
    ASSERT_NE(message, nullptr) << "a message box should be open";
    QTest::mouseClick(message->button(BoxButton(answer)), Qt::LeftButton);
  }

  // Fails and returns when the open dialog is not a file dialog, so the name is never typed into
  // another window.
  void ChooseFile(Window dialog, const std::string& name) {
    auto* chooser = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(chooser, nullptr) << "a file dialog should be open";
    TypeFileName(*chooser, name);
  }

  // Escape rejects the file dialog as the user's cancel would.
  void CancelFileDialog(Window dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }

  // Tries the widget types in a fixed order. Push buttons, radios and check boxes all answer
  // through the button case, and a group box answers with its title. Any other widget, or a
  // missing one, fails and gives "".
  std::string Text(Window window, int id) {
    QWidget* widget = Control(window, id);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return Latin1(line->text());
    if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) return Latin1(lines->toPlainText());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return Latin1(button->text());
    if (auto* label = qobject_cast<QLabel*>(widget)) return Latin1(label->text());
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return Latin1(group->title());
    ADD_FAILURE() << "control " << id << " shows no text";
    return "";
  }

  bool Checked(Window window, int id) {
    auto* button = ControlAs<QAbstractButton>(window, id);
    return button && button->isChecked();
  }

  // isVisible is true only when the widget and every ancestor are shown, so a control in a hidden
  // window counts as not shown.
  bool Shown(Window window, int id) {
    QWidget* widget = Control(window, id);
    return widget && widget->isVisible();
  }

  bool Enabled(Window window, int id) {
    QWidget* widget = Control(window, id);
    return widget && widget->isEnabled();
  }

  // Only line and plain text edits can be read-only; every other widget reports false.
  bool ReadOnly(Window window, int id) {
    QWidget* widget = Control(window, id);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->isReadOnly();
    if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) return lines->isReadOnly();
    return false;
  }

  // Compares against the window's focus widget, the child that last received focus inside that
  // window, so the answer does not depend on which window is active.
  bool Focused(Window window, int id) {
    QWidget* widget = Control(window, id);
    return widget && window->focusWidget() == widget;
  }

  // Both conditions are needed: lines must not wrap, and the horizontal scroll bar must not be
  // switched off.
  bool ScrollsSideways(Window window, int id) {
    auto* text = ControlAs<QPlainTextEdit>(window, id);
    return text && text->lineWrapMode() == QPlainTextEdit::NoWrap &&
           text->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
  }

  // Only push buttons are checked; any other control reports no icon.
  bool ShowsIcon(Window window, int id) {
    auto* button = ControlAs<QPushButton>(window, id);
    return button && !button->icon().isNull();
  }

  // -1 marks a missing drop-down, apart from a real count of 0.
  int DropDownCount(Window window, int id) {
    auto* box = ControlAs<QComboBox>(window, id);
    return box ? box->count() : -1;
  }

  // -2 marks a missing drop-down, because -1 is what an existing but empty drop-down reports as
  // its index.
  int DropDownSelection(Window window, int id) {
    auto* box = ControlAs<QComboBox>(window, id);
    return box ? box->currentIndex() : -2;
  }

  // Gives an empty vector when the control is missing or is not a list.
  std::vector<int> ColumnWidths(Window window, int id) {
    std::vector<int> widths;
    if (auto* list = ControlAs<QTreeWidget>(window, id)) {
      for (int c = 0; c < list->columnCount(); ++c) widths.push_back(list->columnWidth(c));
    }
    return widths;
  }

  std::vector<std::string> ColumnTitles(Window window, int id) {
    std::vector<std::string> titles;
    if (auto* list = ControlAs<QTreeWidget>(window, id)) {
      for (int c = 0; c < list->columnCount(); ++c)
        titles.push_back(Latin1(list->headerItem()->text(c)));
    }
    return titles;
  }

  // Reads the alignment of the first row only; a list with no rows reports false. Masking keeps
  // only the horizontal bits, so AlignRight combined with AlignVCenter still counts as right
  // aligned.
  bool RightAligned(Window window, int id, int column) {
    auto* list = ControlAs<QTreeWidget>(window, id);
    if (!list || list->topLevelItemCount() == 0) return false;
    return (list->topLevelItem(0)->textAlignment(column) & Qt::AlignHorizontal_Mask) ==
           Qt::AlignRight;
  }

  int RowCount(Window window, int id) {
    auto* list = ControlAs<QTreeWidget>(window, id);
    return list ? list->topLevelItemCount() : -1;
  }

  std::string Cell(Window window, int id, int row, int column) {
    auto* list = ControlAs<QTreeWidget>(window, id);
    if (!list || row >= list->topLevelItemCount()) return "";
    return Latin1(list->topLevelItem(row)->text(column));
  }

  // Scans the rows from the top, so the result is in ascending row order whatever order they were
  // selected in.
  std::vector<int> ShownSelection(Window window, int id) {
    std::vector<int> rows;
    if (auto* list = ControlAs<QTreeWidget>(window, id)) {
      for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->isSelected()) rows.push_back(i);
      }
    }
    return rows;
  }

  // -1 when no sort indicator is shown, even though the header still holds a section number.
  int SortColumn(Window window, int id) {
    auto* list = ControlAs<QTreeWidget>(window, id);
    if (!list || !list->header()->isSortIndicatorShown()) return -1;
    return list->header()->sortIndicatorSection();
  }

  bool SortAscending(Window window, int id) {
    auto* list = ControlAs<QTreeWidget>(window, id);
    return list && list->header()->sortIndicatorOrder() == Qt::AscendingOrder;
  }

  std::string CurrentFolder(Window window, int id) {
    auto* browser = ControlAs<ui::qt::FolderBrowser>(window, id);
    QTreeWidgetItem* item = browser ? browser->currentItem() : nullptr;
    return item ? Latin1(item->text(0)) : "";
  }

  // Lists only the direct children of the current folder item, in tree order.
  std::vector<std::string> ChildFolders(Window window, int id) {
    std::vector<std::string> names;
    auto* browser = ControlAs<ui::qt::FolderBrowser>(window, id);
    QTreeWidgetItem* item = browser ? browser->currentItem() : nullptr;
    for (int i = 0; item && i < item->childCount(); ++i)
      names.push_back(Latin1(item->child(i)->text(0)));
    return names;
  }

  std::string Title(Window window) { return Latin1(window->windowTitle()); }

  // Either hint counts as a close box.
  bool HasCloseBox(Window window) {
    return window->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
  }

  bool IsOpen(Window window) { return window->isVisible(); }

  // The QPointer becomes null when the widget is destroyed, so the returned check can still be
  // called after the dialog is deleted, when the raw Window pointer would dangle.
  std::function<bool()> Exists(Window window) {
    QPointer<QWidget> tracked(window);
    return [tracked] { return !tracked.isNull(); };
  }

  WindowSize SizeOf(Window window) { return {window->width(), window->height()}; }

  // Only direct children named with the control prefix are checked, so controls nested in a group
  // box are skipped. Geometry is in the window's coordinates, and a control must lie wholly
  // inside. Each pair of buttons is compared once: for three buttons the pairs are (0,1), (0,2)
  // and (1,2).
  std::vector<std::string> LayoutFaults(Window window) {
    // Controls outside the window, and push buttons, radios and check boxes
    // that overlap another such button.
    std::vector<std::string> faults;
    std::vector<QAbstractButton*> buttons;
    for (QWidget* child : window->findChildren<QWidget*>()) {
      if (!child->objectName().startsWith("control-") || child->parentWidget() != window) continue;
      const std::string name = child->objectName().toStdString();
      if (!window->rect().contains(child->geometry())) faults.push_back(name + " lies outside");
      if (auto* button = qobject_cast<QAbstractButton*>(child)) buttons.push_back(button);
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        if (buttons[i]->geometry().intersects(buttons[j]->geometry())) {
          faults.push_back(buttons[i]->objectName().toStdString() + " overlaps " +
                           buttons[j]->objectName().toStdString());
        }
      }
    }
    return faults;
  }

  // EXPECT_NE is used instead of ASSERT because gtest's fatal assertions can only return from
  // functions that return void.
  std::string BoxText(Window box) {
    auto* message = qobject_cast<QMessageBox*>(box);
    EXPECT_NE(message, nullptr) << "a message box should be open";
    return message ? Latin1(message->text()) : "";
  }

  // The answers come in a fixed order (Ok, Cancel, Yes, No) whatever order the box lays its
  // buttons out in.
  std::vector<ui::Answer> BoxButtons(Window box) {
    std::vector<ui::Answer> answers;
    auto* message = qobject_cast<QMessageBox*>(box);
    if (!message) return answers;
    for (ui::Answer answer :
         {ui::Answer::Ok, ui::Answer::Cancel, ui::Answer::Yes, ui::Answer::No}) {
      if (message->standardButtons() & BoxButton(answer)) answers.push_back(answer);
    }
    return answers;
  }

  // Shape of the topmost override cursor, or -1 when no override cursor is set.
  int CurrentCursor() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : -1;
  }

  int WaitCursorShape() { return Qt::WaitCursor; }

  // Pushes a cross cursor onto the application's override stack, as a host program would.
  void SetHostCursor() { QApplication::setOverrideCursor(Qt::CrossCursor); }

  // Pops one cursor and expects the stack to be empty, so a cursor pushed by the backend and never
  // restored fails here.
  void EndHostCursor() {
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }

  // Samples every third pixel in each direction and counts the distinct colours. A 10 by 10 image
  // samples x and y at 0, 3, 6 and 9, which is 16 pixels. An image that fails to load gives the
  // default picture.
  SnapshotPicture ReadSnapshot(const std::string& path) {
    const QImage image(QString::fromStdString(path));
    SnapshotPicture picture;
    if (image.isNull()) return picture;
    picture.width = image.width();
    picture.height = image.height();
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
      for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    }
    picture.colours = colours.size();
    return picture;
  }

  // Returns an empty function when the drawn icon is not `size` by `size`. The lambda keeps its
  // own copy of the image. Fully transparent pixels give no value; the others give RGB with the
  // alpha byte masked off.
  Pixels FolderIcon(int size) {
    const QImage image = ui::qt::DrawFolder(size).toImage();
    if (image.size() != QSize(size, size)) return nullptr;
    return [image](int x, int y) -> std::optional<unsigned> {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) == 0) return std::nullopt;
      return pixel & 0xFFFFFFu;
    };
  }

  bool HasTemplateIcon(int id) { return !ui::qt::TemplateIcon(id).isNull(); }
};

}  // namespace

// Runs every shared form and dialog test with QtDriver as the backend.
INSTANTIATE_TYPED_TEST_SUITE_P(Shared, WindowForms, QtDriver, BackendName);
INSTANTIATE_TYPED_TEST_SUITE_P(Shared, WindowDialogs, QtDriver, BackendName);

}  // namespace koraie::test
