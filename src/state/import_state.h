#pragma once
// What the import browser keeps from one call to the next.
#include <string>

namespace koraie::state {

struct ImportState {
  // The folder last chosen in the browser; when set, every later import
  // starts browsing there instead of in the host's folder.
  std::string lastImportFolder;
  bool satListed = false;  // .sat files are listed as "SAT File"
  bool satOnly = false;    // only .sat files are listed; opening one ends the browser
};

// The one process-wide record.
ImportState& Import();

}  // namespace koraie::state
