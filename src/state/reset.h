#pragma once

namespace koraie::state {

// Brings every process-wide record back to its value at library load
// (tests; the library itself never resets them).
void ResetAll();

}  // namespace koraie::state
