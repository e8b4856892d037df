#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/module.h"

namespace koraie::platform {

std::string OwnBinaryPath() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&OwnBinaryPath), &info) && info.dli_fname) {
    return info.dli_fname;
  }
  return std::string();
}

int MajorVersion() {
  auto text = GetEnv("KORA_PLATFORM_VERSION");
  if (!text || text->empty()) return 6;
  char* end = nullptr;
  long value = std::strtol(text->c_str(), &end, 10);
  if (*end != '\0' || value < -100000 || value > 100000) return 6;
  return static_cast<int>(value);
}

bool StdinIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }

namespace {

// A local X display (":N", ":N.S", "unix:N") is reachable when its socket
// exists; a display on another host cannot be checked cheaply and is trusted.
bool XDisplayReachable(const std::string& display) {
  std::size_t colon = display.rfind(':');
  if (colon == std::string::npos) return false;
  const std::string host = display.substr(0, colon);
  if (!host.empty() && host != "unix") return true;
  std::string number = display.substr(colon + 1);
  number = number.substr(0, number.find('.'));
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return false;
  return PathExists("/tmp/.X11-unix/X" + number);
}

bool WaylandDisplayReachable(const std::string& display) {
  if (display.front() == '/') return PathExists(display);
  auto runtime = GetEnv("XDG_RUNTIME_DIR");
  return runtime && !runtime->empty() && PathExists(*runtime + "/" + display);
}

}  // namespace

bool DisplayAvailable() {
  auto platform = GetEnv("QT_QPA_PLATFORM");
  if (platform && *platform == "offscreen") return true;
  // A toolkit that is pointed at a display it cannot reach stops the whole
  // process, so the display is looked for before anything opens it.
  auto wayland = GetEnv("WAYLAND_DISPLAY");
  if (wayland && !wayland->empty() && WaylandDisplayReachable(*wayland)) return true;
  auto x = GetEnv("DISPLAY");
  return x && !x->empty() && XDisplayReachable(*x);
}

}  // namespace koraie::platform
