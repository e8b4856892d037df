/*
 * Checks that ResetAll puts the process-wide translation settings and environment state back to
 * the values a freshly loaded library has. Each test first changes every field it checks and then
 * reads the state again after the reset.
 */
#include <gtest/gtest.h>

#include "state/environment_state.h"
#include "state/reset.h"
#include "state/translation_settings.h"

namespace koraie::state {
namespace {

// The last choices stay in force for the process; only a reset (tests) brings
// back the values a fresh library starts with.
TEST(TranslationSettings, ResetRestoresInitialValues) {
  // Every value set here differs from its initial value, so each expectation below can only pass
  // through the reset.
  TranslationSettings& s = Settings();
  s.lastExportFolder = "x";
  s.sourceFormat = s.choices.outputFormat = 'A';
  s.choices.allViews = "no";
  s.choices.dxfTrace = 'y';
  s.choices.igesDraftingStandard = 'd';
  s.choices.satVersion = 2;
  s.choices.satUnits = 3;
  s.choices.satDraftingStandard = 1;

  ResetAll();
  const TranslationSettings& r = Settings();
  EXPECT_EQ(r.lastExportFolder, "");
  EXPECT_EQ(r.sourceFormat, 0);
  EXPECT_EQ(r.choices.outputFormat, 0);
  EXPECT_EQ(r.choices.allViews, "yes");
  EXPECT_EQ(r.choices.dxfTrace, 'n');
  EXPECT_EQ(r.choices.igesDraftingStandard, 'a');
  EXPECT_EQ(r.choices.satVersion, 6);
  EXPECT_EQ(r.choices.satUnits, 1);
  EXPECT_EQ(r.choices.satDraftingStandard, 6);
}

TEST(EnvironmentState, ResetRestoresValuesAtLoad) {
  EnvironmentState& e = Environment();
  // The chained assignment sets all three folders to "x".
  e.workFolder = e.translatorFolder = e.startFolder = "x";
  e.nameKeyActive = e.noHashCode = 1;
  // After the reset the limit goes back from kPlainSuffixNameLengthLimit to 31.
  e.nameLengthLimit = kPlainSuffixNameLengthLimit;
  e.fileNameKey = {{1, 2}};

  ResetAll();
  const EnvironmentState& r = Environment();
  EXPECT_EQ(r.workFolder, platform::kDefaultWorkFolder);
  EXPECT_EQ(r.translatorFolder, "");
  EXPECT_EQ(r.startFolder, "");
  EXPECT_EQ(r.nameKeyActive, 0);
  EXPECT_EQ(r.noHashCode, 0);
  EXPECT_EQ(r.nameLengthLimit, 31);
  EXPECT_TRUE(r.fileNameKey.empty());
}

}  // namespace
}  // namespace koraie::state
