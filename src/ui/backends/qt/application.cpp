#include "ui/backends/qt/application.h"

#include <QApplication>

namespace koraie::ui::qt {

QApplication* EnsureApplication() {
  if (QCoreApplication* existing = QCoreApplication::instance()) {
    return qobject_cast<QApplication*>(existing);
  }
  // QApplication keeps references to argc and argv: they live as long as
  // the process, and so does the application (a library cannot know when
  // its last dialog has been shown).
  static int argc = 1;
  static char name[] = "koraie";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    auto* made = new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return made;
  }();
  return application;
}

QWidget* DialogParent() { return QApplication::activeModalWidget(); }

}  // namespace koraie::ui::qt
