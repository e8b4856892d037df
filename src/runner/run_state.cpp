/*
 * Keeps the one translator run record, made on first use; a reset empties it.
 */
#include "runner/run_state.h"

namespace koraie::runner {

TranslatorRunState& RunState() {
  static TranslatorRunState state;
  return state;
}

// Assigning a fresh record keeps its address, so references taken earlier still reach it.
void ResetRunState() { RunState() = TranslatorRunState(); }

}  // namespace koraie::runner
