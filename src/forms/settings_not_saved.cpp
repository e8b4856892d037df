#include "forms/settings_not_saved.h"

#include "platform/errors.h"
#include "state/user_settings.h"
#include "ui/dialogs.h"

namespace koraie::forms {

std::string SettingsNotSavedText(const std::string& application, const std::string& where,
                                 const std::string& reason) {
  return "The settings of " + application + " could not be saved in\n" + where + "\n" + reason + ".";
}

// A failed write changes nothing the user sees at once, so without a word the
// choice would quietly be gone at the next start. A user with no store at
// all (no home folder) is not told at every write.
void TellIfSettingsNotSaved(const platform::SettingsStore& store,
                            const platform::SettingsWrite& written) {
  if (written || store.path().empty()) return;
  ui::ShowMessage(SettingsNotSavedText(state::ApplicationName(), store.path(),
                                       platform::ErrorText(written.error)),
                  ui::Icon::Stop, ui::Buttons::Ok);
}

}  // namespace koraie::forms
