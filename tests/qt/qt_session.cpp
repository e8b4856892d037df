#include "qt_session.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "ui/backend.h"

// The system's font library keeps a few allocations for the life of the
// process; the leak checker of sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace koraie::test {

void QtTest::SetUp() {
  auto backend = ui::MakeQtBackend();
  ASSERT_NE(backend, nullptr) << "the qt backend could not start";
  ui::OverrideBackend(std::move(backend));
}

void QtTest::TearDown() { ui::OverrideBackend(nullptr); }

void WhenOpen(std::function<void(QWidget& dialog)> act, bool mustClose) {
  QTimer::singleShot(0, qApp, [act = std::move(act), mustClose] {
    QPointer<QWidget> dialog = QApplication::activeModalWidget();
    if (!dialog) {
      ADD_FAILURE() << "no dialog is open";
      return;
    }
    act(*dialog);
    if (!mustClose) return;
    // A form's window hides when its loop has returned: look once the loop
    // had its turn.
    QTimer::singleShot(0, qApp, [dialog] {
      if (!dialog || !dialog->isVisible()) return;
      ADD_FAILURE() << "the dialog " << dialog->objectName().toStdString() << " stayed open";
      if (auto* modal = qobject_cast<QDialog*>(dialog.data())) modal->reject();
    });
  });
}

std::string Latin1(const QString& text) { return text.toLatin1().toStdString(); }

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

}  // namespace koraie::test
