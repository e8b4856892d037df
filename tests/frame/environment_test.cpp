/*
 * Tests the FILE_NAME_KEY parser and the environment check that fills the shared environment
 * state. ParseFileNameKey turns semicolon-separated numbers and ranges into FileNameKeyRange pairs
 * and returns a status. PrepareEnvironment reads the work, translator and start folders, then the
 * key and plain-suffix switches. It reports an invalid key through a sink or, without one, in the
 * error form. The fixture clears every spelling of the variables and resets state before and after
 * each test, because missing folder variables leave earlier values in place.
 */
#include "frame/environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "state/reset.h"
#include "support/script_session.h"
#include "support/test_support.h"

namespace koraie::frame {
namespace {

using Ranges = std::vector<FileNameKeyRange>;

// Renders ranges as "start-end;" so a whole list compares in one check and prints readably.
std::string Show(const Ranges& ranges) {
  std::string text;
  for (const auto& range : ranges) {
    text += std::to_string(range.start) + "-" + std::to_string(range.end) + ";";
  }
  return text;
}

struct KeyCase {
  std::string key;
  int status;
  Ranges ranges;
};

TEST(ParseFileNameKey, CasesTable) {
  // "1;2;…;25;": one more single-number range than the parser keeps.
  const std::string twentyFive = [] {
    std::string key;
    for (int i = 1; i <= 25; ++i) key += std::to_string(i) + ";";
    return key;
  }();
  Ranges firstTwentyFour;
  // What survives of that key: ranges 1..24.
  for (int i = 1; i <= 24; ++i) firstTwentyFour.push_back({i, i});

  // The table shows the rules: numbers in 1..70, no backward range, leading zeros allowed, and
  // trailing ';' and trailing spaces optional. A leading space, leading ';' or '-', an empty part
  // or any other character fails.
  const std::vector<KeyCase> cases = {
      {"1-8;12-20;", kKeyValid, {{1, 8}, {12, 20}}},
      {"1-8;12-20", kKeyValid, {{1, 8}, {12, 20}}},
      {"3;", kKeyValid, {{3, 3}}},
      {"3", kKeyValid, {{3, 3}}},
      {"1-8;   ", kKeyValid, {{1, 8}}},
      {"1-8   ", kKeyValid, {{1, 8}}},
      {"007", kKeyValid, {{7, 7}}},
      {"1-70;70;", kKeyValid, {{1, 70}, {70, 70}}},
      {"5;3-4;1-1", kKeyValid, {{5, 5}, {3, 4}, {1, 1}}},
      // A range cut off by another "-" selects nothing and is dropped.
      {"1-8-12;", kKeyValid, {{8, 12}}},
      {"8-1-12;", kKeyValid, {{1, 12}}},
      {"2;1-8-12;30;", kKeyValid, {{2, 2}, {8, 12}, {30, 30}}},
      {"1-8-3;", kKeyRangeReversed, {}},
      // More than 24 ranges: the first 24 are kept and the rest not read.
      {twentyFive, kKeyValid, firstTwentyFour},
      {twentyFive + "x", kKeyValid, firstTwentyFour},
      {twentyFive.substr(0, twentyFive.size() - 3) + "30-40;", kKeyValid, firstTwentyFour},
      {"8-1", kKeyRangeReversed, {}},
      {"8-3", kKeyRangeReversed, {}},
      {"1--3", kKeyNumberOutOfRange, {}},
      {"0-5", kKeyNumberOutOfRange, {}},
      {"5-71", kKeyNumberOutOfRange, {}},
      {"71", kKeyNumberOutOfRange, {}},
      {"1;;2", kKeyNumberOutOfRange, {}},
      {"1-", kKeyNumberOutOfRange, {}},
      {"99999999999999999999;", kKeyNumberOutOfRange, {}},
      {"-1", kKeyMisplacedCharacter, {}},
      {";1", kKeyMisplacedCharacter, {}},
      {"1a", kKeyMisplacedCharacter, {}},
      {" 1;", kKeyMisplacedCharacter, {}},
      {"1 ;2", kKeyMisplacedCharacter, {}},
      {"1,2", kKeyMisplacedCharacter, {}},
      {"", kKeyMisplacedCharacter, {}},
      {"    ", kKeyMisplacedCharacter, {}},
      {";", kKeyMisplacedCharacter, {}},
  };
  for (const KeyCase& c : cases) {
    // Pre-filled, so every case checks that the parse replaces the list and a failed parse leaves
    // it empty.
    Ranges ranges = {{9, 9}};  // must not survive the parse
    EXPECT_EQ(ParseFileNameKey(c.key, ranges), c.status) << "key \"" << c.key << "\"";
    EXPECT_EQ(Show(ranges), Show(c.ranges)) << "key \"" << c.key << "\"";
  }
}

// A backward third range empties the list, even though the two ranges before it were valid.
TEST(ParseFileNameKey, InvalidAfterGoodRangesLeavesNone) {
  Ranges ranges;
  EXPECT_EQ(ParseFileNameKey("1-8;12-20;30-25;", ranges), kKeyRangeReversed);
  EXPECT_TRUE(ranges.empty());
}

// Clears every spelling the environment check looks for, and the state.
class PrepareEnvironmentTest : public ::testing::Test {
 protected:
  // Three casings of each name are cleared because the lookup ignores case, as the last name test
  // shows.
  void SetUp() override {
    for (const char* name :
         {"tmp", "TMP", "Tmp", "temp", "TEMP", "Temp", "kora_acn", "KORA_ACN", "FILE_NAME_KEY",
          "file_name_key", "KORA_NO_HASH_CODE", "kora_no_hash_code"}) {
      env_.Unset(name);
    }
    // Brings the shared environment back to its load values, such as the default work folder.
    state::ResetAll();
  }
  void TearDown() override { state::ResetAll(); }

  // Runs the check and returns the error texts it reported.
  std::vector<std::string> Prepare() {
    std::vector<std::string> errors;
    // The sink collects error texts in place of the error form.
    PrepareEnvironment([&](const std::string& text) { errors.push_back(text); });
    return errors;
  }

  test::EnvGuard env_;
};

// tmp wins over temp. With both missing, the previous value stays; a set but empty value is used
// as it is.
TEST_F(PrepareEnvironmentTest, WorkFolderPrefersTmpThenTempThenKeepsPrevious) {
  EXPECT_TRUE(Prepare().empty());
  EXPECT_EQ(state::Environment().workFolder, platform::kDefaultWorkFolder);  // value at load

  env_.Set("temp", "/from/temp");
  Prepare();
  EXPECT_EQ(state::Environment().workFolder, "/from/temp");

  env_.Set("tmp", "/from/tmp");
  Prepare();
  EXPECT_EQ(state::Environment().workFolder, "/from/tmp");

  env_.Unset("tmp");
  env_.Unset("temp");
  Prepare();
  EXPECT_EQ(state::Environment().workFolder, "/from/tmp");  // left from the earlier call

  // Uppercase TMP counts as tmp.
  env_.Set("TMP", "");
  Prepare();
  EXPECT_EQ(state::Environment().workFolder, "");  // used exactly, even empty
}

// The folder is KORA_ACN plus the native separator and "bin"; unsetting the variable keeps the
// previous folder.
TEST_F(PrepareEnvironmentTest, TranslatorFolderIsInstallationBinOrPrevious) {
  Prepare();
  EXPECT_EQ(state::Environment().translatorFolder, "");

  env_.Set("KORA_ACN", "/opt/kora");
  Prepare();
  const std::string bin = std::string("/opt/kora") + test::kNativeSeparator + "bin";
  EXPECT_EQ(state::Environment().translatorFolder, bin);

  env_.Unset("KORA_ACN");
  Prepare();
  EXPECT_EQ(state::Environment().translatorFolder, bin);
}

// Changes the current directory for one test and goes back afterwards.
class CurrentDirectoryGuard {
 public:
  // Saves the current path first, so the destructor returns there even when an assertion ends the
  // test early.
  explicit CurrentDirectoryGuard(const std::filesystem::path& to)
      : saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(to);
  }
  ~CurrentDirectoryGuard() { std::filesystem::current_path(saved_); }

 private:
  std::filesystem::path saved_;
};

TEST_F(PrepareEnvironmentTest, StartFolderIsCurrentDirectoryUnlessTooLong) {
  test::TempFolder temp;
  // Resolved path, which is what the current directory reads back as.
  const std::string canonical = std::filesystem::canonical(temp.path()).string();
  {
    CurrentDirectoryGuard cd(canonical);
    Prepare();
    EXPECT_EQ(state::Environment().startFolder, canonical);
  }

  // Exactly 256 characters still fit; one more leaves the start folder empty
  // rather than naming a cut-off folder.
  std::string parent = canonical;
  // Adds steps of 100 (separator plus 99 characters) while more than 100 characters remain below
  // the limit. The last component then holds 1 to 100 characters, and every component stays at
  // most 100. With the limit 256, the parent ends between 155 and 254 characters.
  while (parent.size() + 101 < state::kStartFolderLimit) {
    parent += test::kNativeSeparator + std::string(99, 'n');
  }
  auto folderOfLength = [&](std::size_t length) {
    // The separator plus the padding bring the total to exactly `length`.
    std::string path = parent + test::kNativeSeparator + std::string(length - parent.size() - 1, 'x');
    std::filesystem::create_directories(path);
    return path;
  };
  const std::string atLimit = folderOfLength(state::kStartFolderLimit);
  const std::string overLimit = folderOfLength(state::kStartFolderLimit + 1);
  ASSERT_EQ(atLimit.size(), state::kStartFolderLimit);
  {
    CurrentDirectoryGuard cd(atLimit);
    Prepare();
    EXPECT_EQ(state::Environment().startFolder, atLimit);
  }
  {
    CurrentDirectoryGuard cd(overLimit);
    Prepare();
    EXPECT_EQ(state::Environment().startFolder, "");
  }
}

// Switches are recomputed on each call: with no variables set, the hand-set values go back to 0
// and the short name limit.
TEST_F(PrepareEnvironmentTest, SwitchesAreRecomputedEveryCall) {
  state::Environment().nameKeyActive = 1;
  state::Environment().noHashCode = 1;
  state::Environment().nameLengthLimit = state::kPlainSuffixNameLengthLimit;
  EXPECT_TRUE(Prepare().empty());
  EXPECT_EQ(state::Environment().nameKeyActive, 0);
  EXPECT_EQ(state::Environment().noHashCode, 0);
  EXPECT_EQ(state::Environment().nameLengthLimit, state::kShortNameLengthLimit);
}

TEST_F(PrepareEnvironmentTest, ValidKeyIsActiveAndStored) {
  env_.Set("FILE_NAME_KEY", "1-8;12-20");
  EXPECT_TRUE(Prepare().empty());
  EXPECT_EQ(state::Environment().nameKeyActive, 1);
  EXPECT_EQ(state::Environment().nameLengthLimit, state::kShortNameLengthLimit);
  // Stored in parsed form; Show adds the final ';'.
  EXPECT_EQ(Show(state::Environment().fileNameKey), "1-8;12-20;");
}

// Each key here is invalid, the empty one included. Each call reports it again and leaves the key
// inactive.
TEST_F(PrepareEnvironmentTest, InvalidKeyIsReportedOnEveryCallAndNotUsed) {
  for (const char* key : {"8-1", "1--3", ""}) {
    env_.Set("FILE_NAME_KEY", key);
    for (int call = 0; call < 2; ++call) {
      const std::vector<std::string> errors = Prepare();
      ASSERT_EQ(errors.size(), 1u) << "key \"" << key << "\"";
      EXPECT_EQ(errors[0],
                "Invalid FILE_NAME_KEY environment variable!\r\n\r\n"
                "The FILE_NAME_KEY will not be used.\r\n");
      EXPECT_EQ(state::Environment().nameKeyActive, 0);
    }
  }
}

// Only "yes" or "true", in any case and with no surrounding spaces, turn the plain suffix on. A
// value of 1 then also selects the longer plain-suffix name limit.
TEST_F(PrepareEnvironmentTest, PlainSuffixOnlyForTrueOrYes) {
  struct Case {
    const char* value;
    int noHashCode;
  };
  for (const Case& c : {Case{"yes", 1}, Case{"YES", 1}, Case{"Yes", 1}, Case{"true", 1},
                        Case{"TRUE", 1}, Case{"1", 0}, Case{"on", 0}, Case{"no", 0}, Case{"", 0},
                        Case{" yes", 0}, Case{"yes ", 0}, Case{"truely", 0}}) {
    env_.Set("KORA_NO_HASH_CODE", c.value);
    Prepare();
    EXPECT_EQ(state::Environment().noHashCode, c.noHashCode) << "value \"" << c.value << "\"";
    EXPECT_EQ(state::Environment().nameLengthLimit,
              c.noHashCode ? state::kPlainSuffixNameLengthLimit : state::kShortNameLengthLimit)
        << "value \"" << c.value << "\"";
  }
}

// The plain-suffix limit does not depend on the key. An invalid key turns off only nameKeyActive.
TEST_F(PrepareEnvironmentTest, KeyAndPlainSuffixTogether) {
  env_.Set("FILE_NAME_KEY", "1-8;12-20;");
  env_.Set("KORA_NO_HASH_CODE", "TRUE");
  EXPECT_TRUE(Prepare().empty());
  EXPECT_EQ(state::Environment().nameKeyActive, 1);
  EXPECT_EQ(state::Environment().noHashCode, 1);
  EXPECT_EQ(state::Environment().nameLengthLimit, state::kPlainSuffixNameLengthLimit);

  env_.Set("FILE_NAME_KEY", "1a");
  EXPECT_EQ(Prepare().size(), 1u);
  EXPECT_EQ(state::Environment().nameKeyActive, 0);
  EXPECT_EQ(state::Environment().noHashCode, 1);
  EXPECT_EQ(state::Environment().nameLengthLimit, state::kPlainSuffixNameLengthLimit);
}

// Mixed-case variable names are found for all three settings.
TEST_F(PrepareEnvironmentTest, VariableNamesMatchWithoutRegardToCase) {
  env_.Set("Kora_Acn", "/mixed");
  env_.Set("file_name_key", "3;");
  env_.Set("kora_no_hash_code", "yes");
  Prepare();
  EXPECT_EQ(state::Environment().translatorFolder, std::string("/mixed") + test::kNativeSeparator + "bin");
  EXPECT_EQ(state::Environment().nameKeyActive, 1);
  EXPECT_EQ(state::Environment().noHashCode, 1);
}

// Without a sink the invalid key is shown in the error form, which OK closes.
TEST_F(PrepareEnvironmentTest, InvalidKeyShownInTheErrorForm) {
  // Without a sink, the error form 2006 shows kInvalidFileNameKeyMessage, and the script's click 1
  // closes it with 1.
  test::ScriptSession session("form 2006\nclick 1\n");
  env_.Set("FILE_NAME_KEY", "1--3");
  PrepareEnvironment();
  const std::vector<test::JsonValue> opened = session.Events("open");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["template"].Int(), 2006);
  EXPECT_EQ(opened[0]["title"].string, "  ERROR");
  EXPECT_EQ(test::ControlIn(opened[0], 2051)["text"].string, kInvalidFileNameKeyMessage);
  const std::vector<test::JsonValue> closed = session.Events("close");
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0]["result"].Int(), 1);
  EXPECT_EQ(state::Environment().nameKeyActive, 0);

  // A valid key afterwards opens no new form and becomes active.
  env_.Set("FILE_NAME_KEY", "1-3");
  PrepareEnvironment();
  EXPECT_EQ(session.Events("open").size(), 1u);  // a valid key shows nothing
  EXPECT_EQ(state::Environment().nameKeyActive, 1);
}

}  // namespace
}  // namespace koraie::frame
