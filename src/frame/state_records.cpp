/*
 * Keeps one process-wide EnvironmentState and one TranslationSettings as function statics; the
 * Reset functions replace each with a default-constructed value.
 */
#include "frame/environment_state.h"
#include "frame/translation_settings.h"

namespace koraie::frame {

EnvironmentState& Environment() {
  static EnvironmentState state;
  return state;
}

void ResetEnvironment() { Environment() = EnvironmentState(); }

TranslationSettings& Settings() {
  static TranslationSettings settings;
  return settings;
}

void ResetSettings() { Settings() = TranslationSettings(); }

}  // namespace koraie::frame
