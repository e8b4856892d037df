#pragma once
#include <string>

namespace koraie::platform {

// Path of the binary that holds this code: the shared library when loaded by
// a host, the program itself when linked statically.
std::string OwnBinaryPath();

// Whether standard input is a terminal.
bool StdinIsTerminal();

// The platform's major version: KORA_PLATFORM_VERSION when it is an
// integer, else 6. Version 5 selects the external selector where a file or
// folder is chosen, version 3 the old-style folder dialog.
int MajorVersion();

constexpr int kExternalSelectorVersion = 5;
constexpr int kOldStyleDialogVersion = 3;

// Whether files and folders are chosen through the external selector.
inline bool UseExternalSelector() { return MajorVersion() == kExternalSelectorVersion; }

// Whether a graphical display can be reached (X11 or Wayland).
bool DisplayAvailable();

}  // namespace koraie::platform
