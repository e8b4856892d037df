#pragma once
// What the import browser keeps from one call to the next.
#include <array>
#include <string>

namespace koraie::state {

struct ImportState {
  // The folder last chosen in the browser; when set, every later import
  // starts browsing there instead of in the host's folder.
  std::string lastImportFolder;
  // The direction of the next sort of each browser column; kept while the
  // library is loaded, so a column clicked in one browser call goes on in
  // the next.
  std::array<bool, 5> sortAscending = {true, true, true, true, true};
};

// The one process-wide record.
ImportState& Import();

}  // namespace koraie::state
