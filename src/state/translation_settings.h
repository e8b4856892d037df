#pragma once
// What outlives one call of a conversion: the user's last choices, which
// become the next defaults. Process-wide and never reset. What one
// conversion is to do travels as a translation::Conversion instead.
#include <string>

namespace koraie::state {

// The choices an option form shows when it opens and takes at the click:
// a choice made in a form that is then cancelled stays the next default.
struct FormChoices {
  char outputFormat = 0;  // 'A' ASCII, anything else binary
  std::string allViews = "yes";
  char dxfTrace = 'n';
  char igesDraftingStandard = 'a';
  int satVersion = 6;
  int satUnits = 1;
  int satDraftingStandard = 6;
};

struct TranslationSettings {
  std::string lastExportFolder;   // the folder last chosen in an export form
  char sourceFormat = 0;          // of the last part read: 'A' ASCII, anything else binary
  FormChoices choices;
};

// The one process-wide record; only ResetAll() (tests) brings back the
// initial values.
TranslationSettings& Settings();

}  // namespace koraie::state
