#pragma once
// The widget application the dialogs run in.
class QApplication;
class QWidget;

namespace koraie::ui::qt {

// The host's QApplication when it has one; otherwise one made here and kept
// for the rest of the process. Null when the host runs a Qt application
// without widgets, in which no dialog can be shown.
QApplication* EnsureApplication();

// The window a new dialog belongs to: the innermost open modal dialog, so
// that nested dialogs stack above it.
QWidget* DialogParent();

}  // namespace koraie::ui::qt
