#pragma once
// koraie-convert --dry-run: what each item would run, and nothing run.
#include <cstdio>
#include <vector>

#include "batch_plan.h"

namespace koraie::convert {

// Writes each item's command lines, or why it is skipped, to `out`.
void ShowCommands(const std::vector<BatchItem>& items, std::FILE* out);

}  // namespace koraie::convert
