/*
 * Defines the process-wide records, each a function-local static made on first call, along with
 * the work-folder refresh from the environment and the reset that assigns every record a fresh
 * default.
 */
#include <optional>

#include "platform/environment.h"
#include "state/environment_state.h"
#include "state/import_state.h"
#include "state/release_notes_state.h"
#include "state/reset.h"
#include "state/selection_state.h"
#include "state/translation_settings.h"

namespace koraie::state {

EnvironmentState& Environment() {
  static EnvironmentState state;
  return state;
}

// The lower-case spellings are asked for, so they win over other spellings.
void RefreshWorkFolder(EnvironmentState& env) {
  std::optional<std::string> folder = platform::GetEnv("tmp");
  // temp is asked only when tmp is unset, so a tmp that is set but empty still becomes the work
  // folder.
  if (!folder) folder = platform::GetEnv("temp");
  if (folder) env.workFolder = *folder;
}

TranslationSettings& Settings() {
  static TranslationSettings settings;
  return settings;
}

ImportState& Import() {
  static ImportState state;
  return state;
}

SelectionState& Selection() {
  static SelectionState state;
  return state;
}

ReleaseNotesState& ReleaseNotes() {
  static ReleaseNotesState state;
  return state;
}

void ResetAll() {
  // Reassigning keeps each record's address, so references taken earlier stay valid.
  Environment() = EnvironmentState();
  Settings() = TranslationSettings();
  Import() = ImportState();
  Selection() = SelectionState();
  ReleaseNotes() = ReleaseNotesState();
}

}  // namespace koraie::state
