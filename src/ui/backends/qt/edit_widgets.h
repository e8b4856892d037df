#pragma once
// Single- and multi-line edits that show a form's edit control. What the user
// types is filtered by the control's typing rules before it reaches the
// widget and the form; text set by the form is shown as it is.
#include <cstddef>
#include <functional>
#include <string>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/controls.h"

namespace koraie::ui::qt {

// Turns an inserted stretch into what typing may insert (Form::TypedText).
using TypingRule = std::function<std::string(const std::string&)>;
// Receives the whole text after a user edit, in the form's line breaks.
using TypedHandler = std::function<void(const std::string&)>;

class LineEdit : public QLineEdit {
 public:
  LineEdit(const ControlState& state, TypingRule rule, TypedHandler typed, QWidget* parent);
  // Shows the form's text without raising a user notification.
  void Sync(const ControlState& state);

 private:
  void Edited(const QString& text);

  TypingRule rule_;
  TypedHandler typed_;
  std::string shown_;
  std::size_t limit_ = 0;
};

class MultiLineEdit : public QPlainTextEdit {
 public:
  MultiLineEdit(const ControlState& state, TypingRule rule, TypedHandler typed, QWidget* parent);
  void Sync(const ControlState& state);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Edited();

  TypingRule rule_;
  TypedHandler typed_;
  std::string shown_;  // with "\n" line breaks
  std::size_t limit_ = 0;
  bool wantReturn_ = false;
};

// Read-only edits have the window's background, as on the classic desktop.
void UseWindowBackground(QWidget& widget);

}  // namespace koraie::ui::qt
