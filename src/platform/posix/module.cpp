#include <dlfcn.h>
#include <unistd.h>

#include "platform/environment.h"
#include "platform/module.h"

namespace koraie::platform {

std::string OwnBinaryPath() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&OwnBinaryPath), &info) && info.dli_fname) {
    return info.dli_fname;
  }
  return std::string();
}

bool StdinIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }

bool DisplayAvailable() {
  auto nonEmpty = [](const char* name) {
    auto value = GetEnv(name);
    return value && !value->empty();
  };
  auto platform = GetEnv("QT_QPA_PLATFORM");
  if (platform && *platform == "offscreen") return true;
  return nonEmpty("DISPLAY") || nonEmpty("WAYLAND_DISPLAY");
}

}  // namespace koraie::platform
