/*
 * These Qt edit widgets mirror a form's edit control. Sync pushes the form's text in with signals
 * blocked and records it as shown_. A user edit arrives through textEdited or textChanged and goes
 * to FilterTyping with the previous shown_ text, the cursor and the limit. The filtered text is
 * written back to the widget only if filtering changed it, then reported through the typed
 * handler. The multi-line edit converts with ToDisplayLines and ToFormLines at its edges.
 */
#include "ui/backends/qt/edit_widgets.h"

#include <QKeyEvent>
#include <QPalette>
#include <QSignalBlocker>
#include <QTextCursor>

#include "ui/backends/qt/text_conversion.h"
#include "ui/backends/qt/typing_filter.h"

namespace koraie::ui::qt {

void UseWindowBackground(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  widget.setPalette(palette);
}

LineEdit::LineEdit(const ControlState& state, TypingRule rule, TypedHandler typed,
                   QWidget* parent)
    : QLineEdit(parent), rule_(std::move(rule)), typed_(std::move(typed)) {
  setFrame(state.Has(kStyleBorder));
  setReadOnly(state.Has(kStyleReadOnly));
  if (state.Has(kStyleReadOnly)) UseWindowBackground(*this);
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { Edited(text); });
  Sync(state);
}

void LineEdit::Sync(const ControlState& state) {
  limit_ = state.limit;
  // When the widget already shows this text nothing is reset, so the cursor and selection stay
  // where the user left them.
  if (FromQt(text()) == state.text) {
    shown_ = state.text;
    return;
  }
  QSignalBlocker blocker(this);
  setText(ToQt(state.text));
  setCursorPosition(0);  // the start of a long text stays in view
  shown_ = state.text;
}

void LineEdit::Edited(const QString& text) {
  const std::string after = FromQt(text);
  TypedEdit edit = FilterTyping(shown_, after, static_cast<std::size_t>(cursorPosition()), limit_,
                                rule_);
  // Only a changed result is written back, so unfiltered typing keeps the cursor wherever the
  // widget put it.
  if (edit.text != after) {
    QSignalBlocker blocker(this);
    setText(ToQt(edit.text));
    setCursorPosition(static_cast<int>(edit.cursor));
  }
  // shown_ always holds the filtered text, which is the baseline for the next FilterTyping call.
  shown_ = edit.text;
  typed_(edit.text);
}

MultiLineEdit::MultiLineEdit(const ControlState& state, TypingRule rule, TypedHandler typed,
                             QWidget* parent)
    : QPlainTextEdit(parent), rule_(std::move(rule)), typed_(std::move(typed)) {
  wantReturn_ = state.Has(kStyleWantReturn);
  if (!state.Has(kStyleBorder)) setFrameShape(QFrame::NoFrame);
  setReadOnly(state.Has(kStyleReadOnly));
  if (state.Has(kStyleReadOnly)) {
    UseWindowBackground(*this);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  }
  // Tab moves focus between controls instead of typing a tab character.
  setTabChangesFocus(true);
  setVerticalScrollBarPolicy(state.Has(kStyleVScroll) ? Qt::ScrollBarAsNeeded
                                                      : Qt::ScrollBarAlwaysOff);
  // Either horizontal scroll style turns wrapping off, but only the plain scroll style shows a
  // bar.
  const bool scrollsSideways = state.Has(kStyleHScroll) || state.Has(kStyleAutoHScroll);
  setHorizontalScrollBarPolicy(state.Has(kStyleHScroll) ? Qt::ScrollBarAsNeeded
                                                        : Qt::ScrollBarAlwaysOff);
  setLineWrapMode(scrollsSideways ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  // A borderless edit lines its text up with the labels around it.
  if (!state.Has(kStyleBorder)) document()->setDocumentMargin(1);
  connect(this, &QPlainTextEdit::textChanged, this, [this] { Edited(); });
  Sync(state);
}

void MultiLineEdit::Sync(const ControlState& state) {
  limit_ = state.limit;
  const std::string display = ToDisplayLines(state.text);
  if (FromQt(toPlainText()) == display) {
    shown_ = display;
    return;
  }
  // Without the blocker, setPlainText would fire textChanged and run Edited on the form's own
  // text.
  QSignalBlocker blocker(this);
  setPlainText(ToQt(display));
  shown_ = display;
}

void MultiLineEdit::Edited() {
  const std::string after = FromQt(toPlainText());
  if (after == shown_) return;  // formatting only
  TypedEdit edit = FilterTyping(shown_, after, static_cast<std::size_t>(textCursor().position()),
                                limit_, rule_);
  if (edit.text != after) {
    QSignalBlocker blocker(this);
    setPlainText(ToQt(edit.text));
    QTextCursor cursor = textCursor();
    cursor.setPosition(static_cast<int>(edit.cursor));
    setTextCursor(cursor);
  }
  shown_ = edit.text;
  typed_(ToFormLines(edit.text));
}

void MultiLineEdit::keyPressEvent(QKeyEvent* event) {
  // Without "keeps line breaks" Return belongs to the dialog (the default
  // button); Ctrl+Return still starts a new line.
  const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Ignoring the event lets it propagate to the dialog, which can then press its default button.
  if (isReturn && !wantReturn_ && !(event->modifiers() & Qt::ControlModifier)) {
    event->ignore();
    return;
  }
  // Ctrl+Return always inserts a plain newline here, whatever wantReturn_ says, instead of
  // reaching the base handler.
  if (isReturn && (event->modifiers() & Qt::ControlModifier)) {
    insertPlainText(QStringLiteral("\n"));
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

}  // namespace koraie::ui::qt
