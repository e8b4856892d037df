#pragma once
// The guided demonstration: a demo host installation, a work folder and a
// few sample parts made on the spot, then one call of every export, each
// showing its dialogs in the interface the library chooses.
#include <functional>
#include <string>
#include <vector>

namespace vkthost {

// Calls one export by name with command-line style arguments, as
// `vkthost EXPORT ARGS...` does; returns the exit status of such a call.
using ExportCaller =
    std::function<int(const std::string& name, const std::vector<std::string>& arguments)>;

int RunDemo(const std::string& libraryPath, const ExportCaller& call);

}  // namespace vkthost
