/*
 * Derives an application name from the path of the binary that holds this code, and opens the
 * current user's settings store under the company key and that name.
 */
#include "state/user_settings.h"

#include "platform/module.h"
#include "platform/paths.h"

namespace koraie::state {

std::string ApplicationNameFromPath(const std::string& binaryPath) {
  std::string name = binaryPath.substr(platform::LastSeparator(binaryPath) + 1);
  if (name.compare(0, 3, "lib") == 0 && name.size() > 3) name.erase(0, 3);
  std::size_t dot = name.find('.');
  // A leading dot is kept, so "lib.so" loses only its prefix and yields ".so".
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  // The fallback covers a path that ends in a separator, where nothing follows it.
  return name.empty() ? std::string("koraie") : name;
}

std::string ApplicationName() { return ApplicationNameFromPath(platform::OwnBinaryPath()); }

platform::SettingsStore UserSettings() {
  return platform::SettingsStore(platform::SettingsStorePath(kCompanyKey, ApplicationName()));
}

}  // namespace koraie::state
