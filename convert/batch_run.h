#pragma once
// Running the items of a batch, several at once, and what became of each.
#include <string>
#include <vector>

#include "batch_plan.h"
#include "runner/run_outcome.h"

namespace koraie::convert {

enum class Outcome { Converted, Failed, Skipped };

constexpr const char kInterruptedText[] = "the batch was interrupted before it ran";

struct ItemResult {
  Outcome outcome = Outcome::Skipped;
  std::string skipReason;  // the item's, or kInterruptedText
  runner::RunOutcome run;
  std::string resultsText;  // what the results window would show
  double seconds = 0;
};

// What the batch shows while it runs.
class Progress {
 public:
  virtual ~Progress() = default;
  // Called on the thread that ran `item`, one call at a time.
  virtual void Finished(const BatchItem& item, const ItemResult& result) = 0;
};

// Whether the batch is to stop: no run starts once it says so.
using StopRequested = bool (*)();

// Runs the items that are not skipped, `jobs` at a time; each run names its
// own work files and deletes them. A failed run leaves no output of its
// own. Once `stop` says so, the runs under way end and no other starts.
// The results are in the order of the items.
std::vector<ItemResult> RunBatch(const std::vector<BatchItem>& items, unsigned jobs,
                                 Progress& progress, StopRequested stop);

}  // namespace koraie::convert
