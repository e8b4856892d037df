#pragma once
// A batch before it runs: every input file found, the conversion the
// matching form would have made of it, or the reason it is skipped.
#include <string>
#include <vector>

#include "batch_options.h"
#include "formats.h"
#include "translation/conversion.h"

namespace koraie::convert {

struct BatchItem {
  std::string source;
  std::string kind;    // the format read or written; empty when none fits
  std::string output;  // the output path; empty when none is formed
  std::string skipReason;  // not empty: the item is not converted, and why
  bool outputExisted = false;  // an output that --overwrite replaces
  const FormatRow* format = nullptr;
  translation::Conversion conversion;  // without run files: each run names its own
};

// The items of a conversion command, in the order of the inputs (the files
// of a folder in name order). Every source is read here, before any run.
std::vector<BatchItem> PlanBatch(const BatchOptions& options);

}  // namespace koraie::convert
