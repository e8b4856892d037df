/*
 * Builds a fixed-size Qt dialog from a form's template and keeps it in step with the form through
 * a WindowSession. The constructor sizes the window in dialog units, then Build makes one widget
 * per control with MakeWidget and places it with Place; widgets_ maps each control id to its
 * widget. Widget signals carry user actions to the session as presses, typing, selections and
 * navigation. The session writes the form's changes back through the WindowToolkit overrides,
 * chiefly WriteControl. RunLoop runs a nested event loop that EndLoop quits.
 */
#include "ui/backends/qt/form_window.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include "ui/backends/qt/edit_widgets.h"
#include "ui/backends/qt/folder_browser.h"
#include "ui/backends/qt/folder_icon.h"
#include "ui/backends/qt/list_view.h"
#include "ui/backends/qt/snapshot.h"
#include "ui/backends/qt/text_conversion.h"
#include "ui/form.h"

namespace koraie::ui::qt {

namespace {

// CRLF pairs become plain newlines and '&' markers are removed, so "&Name:\r\n" is shown as
// "Name:\n".
QString LabelText(const std::string& text) { return ToQt(StripMnemonics(ToDisplayLines(text))); }

// Right wins over center when both styles are set, because it is tested last; label text always
// starts at the top.
Qt::Alignment LabelAlignment(const ControlState& state) {
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (state.Has(kStyleCenter)) horizontal = Qt::AlignHCenter;
  if (state.Has(kStyleRight)) horizontal = Qt::AlignRight;
  return horizontal | Qt::AlignTop;
}

// Compares texts only, in order, so WriteControl clears and refills a box only when its list
// really differs.
bool SameItems(const QComboBox& box, const std::vector<ListItem>& items) {
  if (box.count() != static_cast<int>(items.size())) return false;
  for (int i = 0; i < box.count(); ++i) {
    if (FromQt(box.itemText(i)) != items[static_cast<std::size_t>(i)].text) return false;
  }
  return true;
}

}  // namespace

QString ControlObjectName(int id) { return QStringLiteral("control-%1").arg(id); }

FormWindow::FormWindow(Form& form, QWidget* parent)
    : QDialog(parent), form_(form), session_(form, *this) {
  const DialogTemplate& dialog = form.Template();
  setObjectName(QStringLiteral("form-%1").arg(dialog.id));
  // CustomizeWindowHint with only a title hint leaves the title bar without a close box unless the
  // template asks for a system menu.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (dialog.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  setWindowModality(Qt::ApplicationModal);

  // The templates name an 8-point font of the classic desktop; the desktop's
  // own interface font at that size takes its place.
  QFont font = QApplication::font();
  // A template font size of zero or less falls back to 8 points.
  font.setPointSize(dialog.fontPoints > 0 ? dialog.fontPoints : 8);
  setFont(font);
  // units_ must be measured before setFixedSize and Build, since both convert dialog units with
  // it.
  units_ = MeasureBaseUnits(font);
  setFixedSize(HorizontalPixels(dialog.width, units_), VerticalPixels(dialog.height, units_));
  setWindowTitle(ToQt(form.Title()));

  // Build runs before session_.Watch(), so widgets_ is already filled when the session starts.
  Build();
  session_.Watch();
}

void FormWindow::Build() {
  const std::vector<ControlState>& controls = form_.Controls();
  const std::vector<ControlTemplate>& layout = form_.Template().controls;
  std::vector<QWidget*> groups;
  // Controls and template entries are paired by index; if one list is longer, its extra entries
  // are skipped.
  for (std::size_t i = 0; i < controls.size() && i < layout.size(); ++i) {
    const ControlState& state = controls[i];
    QWidget* widget = MakeWidget(state);
    widget->setObjectName(ControlObjectName(state.id));
    if (state.kind == ControlKind::IconButton) {
      // MakeWidget returns a QPushButton for IconButton, which this cast relies on.
      auto* button = static_cast<QPushButton*>(widget);
      // An unknown icon id yields a null icon, so the button shows no icon.
      QIcon icon = TemplateIcon(layout[i].iconId);
      button->setIcon(icon);
      button->setIconSize(QSize(16, 16));
    }
    Place(*widget, layout[i]);
    widget->setEnabled(state.enabled);
    widget->setHidden(!state.visible);
    if (state.kind == ControlKind::GroupBox) groups.push_back(widget);
    // The form keeps one state per id; a repeated id (static texts without
    // an id) is shown as built and never changes.
    widgets_.emplace(state.id, widget);
  }
  // A group box frames the controls listed before it as well: draw it first.
  for (QWidget* group : groups) group->lower();
}

QWidget* FormWindow::MakeWidget(const ControlState& state) {
  const int id = state.id;
  // Push buttons, radio buttons and check boxes all report a click as a press of their id; the
  // session and the form decide what it means.
  auto click = [this, id] { session_.Press(id); };
  switch (state.kind) {
    case ControlKind::PushButton:
    case ControlKind::IconButton: {
      auto* button = new QPushButton(ToQt(state.text), this);
      // Return goes to the focused button or the template's default button
      // (keyPressEvent), never to a button Qt would pick on its own.
      button->setAutoDefault(false);
      // Only the template's default style makes a button default.
      button->setDefault(state.Has(kStyleDefault));
      button->setFlat(state.Has(kStyleFlat));
      connect(button, &QPushButton::clicked, this, click);
      return button;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(LabelText(state.text), this);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(LabelAlignment(state));
      label->setWordWrap(true);
      return label;
    }
    case ControlKind::GroupBox: {
      // The classic group box: a thin frame whose top line runs through the
      // middle of the title, not a panel below it.
      auto* group = new QGroupBox(ToQt(state.text), this);
      // The top margin of half an em leaves room for the title, which sits across the frame's top
      // line.
      group->setStyleSheet(QStringLiteral(
          "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
          "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
      return group;
    }
    case ControlKind::Edit: {
      // The rule hands each text to form_.TypedText for this id; typed passes changes on to the
      // session.
      TypingRule rule = [this, id](const std::string& text) { return form_.TypedText(id, text); };
      TypedHandler typed = [this, id](const std::string& text) { session_.Type(id, text); };
      // The multi-line style picks the edit class; WriteControl later tells the two apart with
      // dynamic_cast.
      if (state.Has(kStyleMultiLine)) return new MultiLineEdit(state, rule, typed, this);
      return new LineEdit(state, rule, typed, this);
    }
    case ControlKind::RadioButton: {
      auto* radio = new QRadioButton(ToQt(state.text), this);
      radio->setAutoExclusive(false);  // the form keeps the groups
      radio->setChecked(state.checked);
      connect(radio, &QRadioButton::clicked, this, click);
      return radio;
    }
    case ControlKind::CheckBox: {
      auto* check = new QCheckBox(ToQt(state.text), this);
      check->setChecked(state.checked);
      connect(check, &QCheckBox::clicked, this, click);
      return check;
    }
    case ControlKind::DropDownList: {
      auto* box = new QComboBox(this);
      box->setEditable(false);
      for (const ListItem& item : state.items) box->addItem(ToQt(item.text));
      // The form's selected index is shown as is; in a QComboBox, -1 shows no item.
      box->setCurrentIndex(state.selected);
      // activated is emitted only for the user's choices, not for setCurrentIndex, so writes from
      // the form never come back as selections.
      connect(box, &QComboBox::activated, this,
              [this, id](int index) { session_.Select(id, index); });
      return box;
    }
    case ControlKind::ListView: {
      ListViewHandlers handlers;
      handlers.selectionChanged = [this, id](const std::vector<int>& rows) {
        session_.SelectRows(id, rows);
      };
      handlers.doubleClicked = [this, id](int row) { session_.DoubleClickRow(id, row); };
      handlers.headerClicked = [this, id](int column) { session_.HeaderClick(id, column); };
      handlers.columnResized = [this, id](int column, int width) {
        session_.ColumnResized(id, column, width);
      };
      return new ListView(state, std::move(handlers), this);
    }
    case ControlKind::FolderBrowser: {
      FolderBrowserHandlers handlers;
      handlers.navigated = [this, id](const std::string& path) { session_.Navigate(id, path); };
      handlers.accepted = [this, id] { session_.Accept(id); };
      return new FolderBrowser(state, std::move(handlers), this);
    }
  }
  // A kind not handled above gets an empty QWidget, so Build can still name and place it.
  return new QWidget(this);
}

void FormWindow::Place(QWidget& widget, const ControlTemplate& control) {
  Rect pixels = ToPixels(control.rect, units_);
  if (control.kind == ControlKind::DropDownList) {
    // The template's height is that of the opened list; the closed box is
    // as high as the font needs.
    auto& box = static_cast<QComboBox&>(widget);
    // Example: a template height of 100 pixels, a closed box of 22 and a font height of 13 give
    // rows of 15 and (100 - 22) / 15 = 5 visible items. The max keeps at least one item when the
    // template is shorter than the closed box.
    const int closed = box.sizeHint().height();
    const int row = std::max(1, QFontMetrics(font()).height() + 2);
    box.setMaxVisibleItems(std::max(1, (pixels.height - closed) / row));
    pixels.height = closed;
  }
  widget.setGeometry(pixels.x, pixels.y, pixels.width, pixels.height);
}

void FormWindow::RunModal() { session_.Run(); }

// If the session is already over after Shown, no loop runs and the window is hidden at once. The
// method returns true in every case.
bool FormWindow::RunLoop() {
  show();
  activateWindow();
  session_.Shown();
  if (!session_.Over()) {
    QEventLoop loop;
    // The lambda holds a reference to the local loop, so it is cleared as soon as exec returns;
    // EndLoop outside that span does nothing.
    quitLoop_ = [&loop] { loop.quit(); };
    loop.exec(QEventLoop::DialogExec);
    quitLoop_ = nullptr;
  }
  hide();
  return true;
}

// The result is not used here; quitting the loop lets RunLoop hide the window and return.
void FormWindow::EndLoop(int) {
  if (quitLoop_) quitLoop_();
}

bool FormWindow::ScheduleSync() {
  // A zero-delay single shot runs once control is back in the event loop, after the current
  // handler has finished. The timer is tied to this window, so it does not fire after the window
  // is gone.
  QTimer::singleShot(0, this, [this] { session_.ScheduledSync(); });
  return true;
}

void FormWindow::WriteTitle(const std::string& title) { setWindowTitle(ToQt(title)); }

void FormWindow::FocusControl(int id) {
  auto found = widgets_.find(id);
  // Ids without a widget are ignored.
  if (found != widgets_.end()) found->second->setFocus(Qt::OtherFocusReason);
}

void FormWindow::SaveSnapshot(const std::string& name) { qt::SaveSnapshot(*this, name); }

void FormWindow::WriteControl(const ControlState& state) {
  auto found = widgets_.find(state.id);
  if (found == widgets_.end()) return;
  QWidget* widget = found->second;
  // The blocker silences this widget's signals for the whole write, so setChecked, setCurrentIndex
  // and the edits' Sync do not reach the session as user actions.
  QSignalBlocker blocker(widget);
  switch (state.kind) {
    case ControlKind::PushButton:
    case ControlKind::IconButton:
      static_cast<QPushButton*>(widget)->setText(ToQt(state.text));
      break;
    case ControlKind::Label:
      static_cast<QLabel*>(widget)->setText(LabelText(state.text));
      break;
    case ControlKind::GroupBox:
      static_cast<QGroupBox*>(widget)->setTitle(ToQt(state.text));
      break;
    case ControlKind::Edit:
      // Each dynamic_cast succeeds only for the class MakeWidget built, so Sync runs on that one.
      if (auto* multi = dynamic_cast<MultiLineEdit*>(widget)) multi->Sync(state);
      if (auto* single = dynamic_cast<LineEdit*>(widget)) single->Sync(state);
      break;
    case ControlKind::RadioButton:
    case ControlKind::CheckBox: {
      auto* button = static_cast<QAbstractButton*>(widget);
      button->setText(ToQt(state.text));
      button->setChecked(state.checked);
      break;
    }
    case ControlKind::DropDownList: {
      auto* box = static_cast<QComboBox*>(widget);
      // The items are rebuilt only when their texts differ; the selection is set on every write.
      if (!SameItems(*box, state.items)) {
        box->clear();
        for (const ListItem& item : state.items) box->addItem(ToQt(item.text));
      }
      box->setCurrentIndex(state.selected);
      break;
    }
    case ControlKind::ListView:
      static_cast<ListView*>(widget)->Sync(state);
      break;
    case ControlKind::FolderBrowser:
      static_cast<FolderBrowser*>(widget)->Sync(state);
      break;
  }
  // Enabled and visible are applied to every kind, after the kind's own update.
  widget->setEnabled(state.enabled);
  widget->setHidden(!state.visible);
}

// Escape and the close box go to the session as a cancel; QDialog's own reject is not called, so
// the dialog closes only when the session ends its loop.
void FormWindow::reject() { session_.Cancel(); }

void FormWindow::keyPressEvent(QKeyEvent* event) {
  const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Only Return or keypad Enter without other modifiers is handled here; everything else goes to
  // QDialog.
  if (!isReturn || (event->modifiers() & ~Qt::KeypadModifier)) {
    QDialog::keyPressEvent(event);
    return;
  }
  // Return presses the focused push button, else the default button.
  auto pushButton = [this](int id) -> QPushButton* {
    auto found = widgets_.find(id);
    if (found == widgets_.end() || !CanBePressed(form_.Control(id))) return nullptr;
    return qobject_cast<QPushButton*>(found->second);
  };
  // A focused control that is not a pressable push button falls through to the default-button
  // search.
  for (const auto& [id, widget] : widgets_) {
    if (widget != focusWidget()) continue;
    if (QPushButton* focused = pushButton(id)) {
      focused->click();
      return;
    }
  }
  // Default buttons are tried in the form's control order and the first pressable one is clicked.
  // If none is found, the key is used up and nothing happens.
  for (const ControlState& control : form_.Controls()) {
    if (!control.Has(kStyleDefault)) continue;
    if (QPushButton* button = pushButton(control.id)) {
      button->click();
      return;
    }
  }
}

}  // namespace koraie::ui::qt
