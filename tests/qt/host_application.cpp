// The library inside a host process: a host with its own QApplication keeps
// it, a host with a Qt application without widgets gets no qt backend, and a
// host without Qt gets an application made by the library.
#include <cstdio>
#include <cstring>
#include <memory>

#include <QApplication>
#include <QCoreApplication>

#include "ui/backend.h"

namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "FAILED: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: qt_host_application widgets|core|none");
  const char* mode = argv[1];
  int hostArgc = 1;
  char* hostArgv[] = {argv[0], nullptr};
  if (std::strcmp(mode, "widgets") == 0) {
    QApplication host(hostArgc, hostArgv);
    auto backend = koraie::ui::MakeQtBackend();
    if (!backend) return Fail("no qt backend in a widget application");
    if (QCoreApplication::instance() != &host) return Fail("the host's application was replaced");
    return 0;
  }
  if (std::strcmp(mode, "core") == 0) {
    QCoreApplication host(hostArgc, hostArgv);
    if (koraie::ui::MakeQtBackend()) return Fail("a qt backend without a widget application");
    return 0;
  }
  if (std::strcmp(mode, "none") == 0) {
    if (QCoreApplication::instance()) return Fail("an application before the backend");
    auto first = koraie::ui::MakeQtBackend();
    QCoreApplication* made = QCoreApplication::instance();
    if (!first || !qobject_cast<QApplication*>(made)) return Fail("no application was made");
    first.reset();
    auto second = koraie::ui::MakeQtBackend();
    if (!second || QCoreApplication::instance() != made) return Fail("the application was not kept");
    return 0;
  }
  return Fail("unknown mode");
}
