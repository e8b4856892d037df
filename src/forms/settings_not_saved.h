#pragma once
// Telling the user that the per-user settings store kept none of a write.
#include <string>

#include "platform/settings_store.h"

namespace koraie::forms {

std::string SettingsNotSavedText(const std::string& application, const std::string& where,
                                 const std::string& reason);

// Tells the user, once, that `written` failed and why; a write that succeeded
// shows nothing, nor does one to a store without a path. The operation goes on either way, and the store still holds
// what it held before.
void TellIfSettingsNotSaved(const platform::SettingsStore& store,
                            const platform::SettingsWrite& written);

}  // namespace koraie::forms
