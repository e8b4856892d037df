#pragma once
// The eleven exports of the library: their parameters as the host passes
// them, and how to call each through its address.
#include <optional>
#include <string_view>
#include <vector>

#include "call_frame.h"

namespace vkthost {

struct ExportEntry {
  const char* name;
  std::vector<Parameter> parameters;
  // Calls the export at `address` with the frame's values; the return value
  // of the exports that have one.
  std::optional<int> (*call)(void* address, CallFrame& frame);
  bool returnsInt = false;
};

const std::vector<ExportEntry>& Exports();
const ExportEntry* FindExport(std::string_view name);

}  // namespace vkthost
