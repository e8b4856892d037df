#include "qt_session.h"

#include <QDialog>
#include <QPointer>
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

}  // namespace koraie::test
