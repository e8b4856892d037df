#pragma once
// Runs dialogs through the qt backend on the offscreen platform and acts on
// them from inside their modal loops, as a user would.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QString>
#include <QWidget>

#include "ui/backends/qt/form_window.h"

namespace koraie::test {

// Installs the qt backend for one test and returns to the usual choice after.
class QtTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Runs `act` on the dialog that is open when the event loop next runs (the
// modal dialog about to be shown by the call that follows). When the dialog
// is still open afterwards and `mustClose`, the test fails and the dialog is
// cancelled so that the test cannot hang.
void WhenOpen(std::function<void(QWidget& dialog)> act, bool mustClose = true);

// The widget of control `id` in a form's dialog.
template <class Widget>
Widget* ControlWidget(QWidget& dialog, int id) {
  return dialog.findChild<Widget*>(ui::qt::ControlObjectName(id));
}

std::string Latin1(const QString& text);

// Types a name into an open file dialog and confirms it.
void TypeFileName(QFileDialog& chooser, const std::string& name);

}  // namespace koraie::test
