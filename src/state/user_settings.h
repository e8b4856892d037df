#pragma once
// Who the library is to the per-user settings store: the company key and the
// application name, and the store they name.
#include <string>

#include "platform/settings_store.h"

namespace koraie::state {

constexpr const char* kCompanyKey = "KORA Technologies";

// The section of every value the library stores.
constexpr const char* kImportExportSection = "KORA Import/Export";

// "libkoraie.so.1" -> "koraie": the application name of a binary path.
std::string ApplicationNameFromPath(const std::string& binaryPath);

// The name of the binary that holds this code, as above.
std::string ApplicationName();

// The current user's store of this application.
platform::SettingsStore UserSettings();

}  // namespace koraie::state
