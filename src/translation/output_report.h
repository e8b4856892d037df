#pragma once
// The status lines a translation leaves for the results window about its
// output file.
#include <string>
#include <string_view>

#include "runner/run_outcome.h"

namespace koraie::translation {

// After a run: when it succeeded, the output must exist; the status lines
// say "<word> File generated" with the location, or "<word> File not
// generated" and the result becomes 3. Other results keep the status lines
// the run left.
runner::RunOutcome ReportOutput(runner::RunOutcome outcome, std::string_view word,
                                const std::string& outputPath);

}  // namespace koraie::translation
