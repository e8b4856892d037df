/*
 * Gives each test process state as if the library were freshly loaded. The constructor empties the
 * Windows settings store, unsets each environment variable the library reads, resets the library's
 * records and letter-case rule, then makes work and home folders inside folder_ and points tmp,
 * HOME and the environment record at them. The destructor empties the store and resets the records
 * again.
 */
#include "support/clean_process.h"

#ifdef _WIN32
#include <windows.h>
#undef GetProfileString
#undef GetProfileInt
#undef WriteProfileString
#endif

#include <cctype>
#include <vector>

#include "partfile/record_files.h"
#include "platform/files.h"
#include "state/environment_state.h"
#include "state/reset.h"
#include "state/user_settings.h"
#include "ui/backend.h"

#ifndef _WIN32
extern char** environ;
#endif

namespace koraie::test {

namespace {

// Compares the first prefix.size() characters case-blind, so "Temp" starts with "TEMP"; the casts
// keep bytes above 0x7F out of the negative range std::toupper rejects.
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) !=
        std::toupper(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

// Names of the variables the library reads, in every spelling present.
std::vector<std::string> LibraryVariables() {
  std::vector<std::string> names;
  for (char** entry = environ; entry && *entry; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    for (const char* watched : {"KORA_", "tmp", "temp", "FILE_NAME_KEY", "XDG_CONFIG_HOME"}) {
      const std::string prefix = watched;
      // A watched entry ending in '_' is a prefix matching any name that begins with it, such as
      // KORA_IE_UI; any other must be the whole name, so "TMP" and "Tmp" are listed but "TMPDIR"
      // is not.
      const bool whole = prefix.back() != '_';
      if (whole ? (name.size() == prefix.size() && StartsWithIgnoringCase(name, prefix))
                : StartsWithIgnoringCase(name, prefix)) {
        names.push_back(name);
      }
    }
  }
  return names;
}

}  // namespace

namespace {

// On Windows the settings store is the registry, which no HOME moves: the
// store of this program is emptied before and after each test instead.
void ClearSettingsStore() {
#ifdef _WIN32
  const std::string key = platform::SettingsStorePath(state::kCompanyKey, state::ApplicationName());
  ::RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str());
#endif
}

}  // namespace

CleanProcess::CleanProcess() {
  ClearSettingsStore();
  // The variables are unset before tmp is set below: tmp is itself a watched name, so setting it
  // first would have it removed again.
  for (const std::string& name : LibraryVariables()) env_.Unset(name);
  state::ResetAll();
  partfile::ResetCaseRule();

  workFolder_ = folder_.File("work");
  home_ = folder_.File("home");
  platform::MakeFolder(workFolder_);
  platform::MakeFolder(home_);
  env_.Set("tmp", workFolder_);
  env_.Set("HOME", home_);
  state::Environment().workFolder = workFolder_;

  env_.Set("KORA_IE_UI", "script");
  ui::OverrideBackend(nullptr);
}

CleanProcess::~CleanProcess() {
  ClearSettingsStore();
  state::ResetAll();
  partfile::ResetCaseRule();
  ui::OverrideBackend(nullptr);
}

void CleanProcess::UseStandIns() {
  env_.Set("KORA_ACN", HostTree());
  state::Environment().translatorFolder = HostTree() + "/bin";
}

}  // namespace koraie::test
