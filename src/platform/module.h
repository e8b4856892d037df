#pragma once
#include <string>

namespace koraie::platform {

// Path of the binary that holds this code: the shared library when loaded by
// a host, the program itself when linked statically.
std::string OwnBinaryPath();

// Whether standard input is a terminal.
bool StdinIsTerminal();

// Whether a graphical display can be reached (X11 or Wayland).
bool DisplayAvailable();

}  // namespace koraie::platform
