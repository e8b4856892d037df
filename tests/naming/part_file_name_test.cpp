#include "naming/part_file_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "naming/fields.h"
#include "naming/time_key.h"
#include "platform/environment.h"
#include "state/translation_settings.h"
#include "support/clean_process.h"

namespace koraie::naming {
namespace {

using state::FileNameKeyRange;
using Ranges = std::vector<FileNameKeyRange>;

constexpr char kKey[] = "gjdgxs";

// Sets the naming switches the way the environment check would.
struct Switches {
  bool keyActive = false;
  Ranges key;
  bool plainSuffix = false;
};

class NamingTest : public test::CleanProcessTest {
 protected:
  static void Apply(const Switches& switches) {
    state::EnvironmentState& env = state::Environment();
    env.nameKeyActive = switches.keyActive ? 1 : 0;
    env.fileNameKey = switches.key;
    env.noHashCode = switches.plainSuffix ? 1 : 0;
    env.nameLengthLimit =
        switches.plainSuffix ? state::kPlainSuffixNameLengthLimit : state::kShortNameLengthLimit;
  }
};

TEST(ExtensionFor, EveryTranslationType) {
  const std::vector<std::string> expected = {"",     ".kpr", ".igs", ".kpr", ".dxf",
                                             ".kpr", ".vda", ".kpr", ".kpr", ".kra"};
  for (int type = 0; type < static_cast<int>(expected.size()); ++type) {
    EXPECT_EQ(ExtensionFor(static_cast<TranslationType>(type)),
              expected[static_cast<std::size_t>(type)])
        << type;
  }
}

TEST_F(NamingTest, MakePartFileNameCases) {
  const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
  const Switches none;
  const Switches plain{false, {}, true};
  const Switches key135{true, {{1, 3}, {5, 5}}, false};
  struct Case {
    std::string partName;
    int sheet;
    naming::TranslationType type;
    Switches switches;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"Bracket Assy", 2, naming::TranslationType::ExportIges, none, "bracket_assy_2gjdgxs.igs"},
      {"Bracket Assy", 2, naming::TranslationType::ExportIges, plain, "bracket_assy_sheet_2.igs"},
      {"A/B 7", 1, naming::TranslationType::PartToPart, none, "a_b_7_1gjdgxs.kpr"},
      // 30 characters on sheet 12: a nine-character suffix, base cut to 18.
      {thirty, 12, naming::TranslationType::ExportIges, none, "abcdefghijklmnopqr_12gjdgxs.igs"},
      {thirty, 12, naming::TranslationType::ExportIges, plain, "abcdefghijklmnopqrstuvwxyz0123_sheet_12.igs"},
      // Just short enough to stay whole.
      {thirty.substr(0, 19), 1, naming::TranslationType::ExportDxf, none, "abcdefghijklmnopqrs_1gjdgxs.dxf"},
      {thirty.substr(0, 20), 1, naming::TranslationType::ExportDxf, none, "abcdefghijklmnopqrs_1gjdgxs.dxf"},
      {"Part", 1, naming::TranslationType::ExportSat, none, "part_1gjdgxs"},
      {"Part", 1, naming::TranslationType::ExportProE, none, "part_1gjdgxs.kra"},
      {"Part", 3, naming::TranslationType::ExportVda, plain, "part_sheet_3.vda"},
      {"Part", -2, naming::TranslationType::ImportSat, none, "part_-2gjdgxs.kpr"},
      {"", 1, naming::TranslationType::ImportIges, none, "_1gjdgxs.kpr"},
      {"Teil\xe4\xdf.x-y", 1, naming::TranslationType::ImportDxf, none, "teil___x_y_1gjdgxs.kpr"},
      // The name key picks positions 1-3 and 5.
      {"ABCDEFG", 1, naming::TranslationType::PartToPart, key135, "abce_1gjdgxs.kpr"},
      {"ABCDEFG", 1, naming::TranslationType::PartToPart, Switches{true, {{1, 3}, {5, 5}}, true},
       "abce_sheet_1.kpr"},
      // An inactive key is not applied even when ranges are held.
      {"ABCDEFG", 1, naming::TranslationType::PartToPart, Switches{false, {{1, 3}, {5, 5}}, false},
       "abcdefg_1gjdgxs.kpr"},
      // Past the end of the name a range gives blanks: in the middle they
      // become "_", at the end they are trimmed.
      {"AB", 1, naming::TranslationType::PartToPart, Switches{true, {{1, 5}, {1, 1}}, false}, "ab___a_1gjdgxs.kpr"},
      {"AB", 1, naming::TranslationType::PartToPart, Switches{true, {{1, 9}}, false}, "ab_1gjdgxs.kpr"},
      {"ABCDEFGHIJK", 1, naming::TranslationType::PartToPart, Switches{true, {{1, 3}, {10, 11}}, false},
       "abcjk_1gjdgxs.kpr"},
  };
  for (const Case& c : cases) {
    Apply(c.switches);
    EXPECT_EQ(MakePartFileName(c.partName, c.sheet, c.type, kKey), c.expected) << c.partName;
  }
}

TEST_F(NamingTest, PlainSuffixNamesStopAt87Characters) {
  Apply(Switches{false, {}, true});
  std::string longName(200, 'Q');
  longName[72] = '/';  // past the 70 characters of a stored part name
  // The base gives way so that suffix and extension stay whole.
  EXPECT_EQ(MakePartFileName(longName, 12, naming::TranslationType::ExportIges, kKey), std::string(72, 'q') + "_q" + "_sheet_12.igs");
  EXPECT_EQ(MakePartFileName(longName, 12, naming::TranslationType::ExportIges, kKey).size(), kFormedNameLimit);
  // A name that fits is left whole.
  EXPECT_EQ(MakePartFileName(std::string(74, 'Q'), 12, naming::TranslationType::ExportIges, kKey).size(), kFormedNameLimit);
}

TEST_F(NamingTest, KeyedNameBeyond70CharactersIsCleanedToo) {
  // 24 ranges of the whole name select far more than the keyed field holds.
  Ranges whole(24, FileNameKeyRange{1, 70});
  Apply(Switches{true, whole, true});
  const std::string name = MakePartFileName("A B", 1, naming::TranslationType::PartToPart, kKey);
  // The field: "A B" and 67 blanks, then "A B" again and 12 blanks (trimmed).
  EXPECT_EQ(name, "a_b" + std::string(67, '_') + "a_b_sheet_1.kpr");
}

TEST_F(NamingTest, UsesTheCurrentTimeKey) {
  Apply(Switches{});
  const long long before = platform::NowSeconds();
  const std::string name = MakePartFileName("Plate", 4, naming::TranslationType::ExportDxf);
  const long long after = platform::NowSeconds();
  EXPECT_TRUE(name == "plate_4" + TimeKeyFor(before) + ".dxf" ||
              name == "plate_4" + TimeKeyFor(after) + ".dxf")
      << name;
}

TEST(ApplyFileNameKey, CopiesRangesInOrderIntoAn85CharacterField) {
  const std::string field = PadWithBlanks("ABCDEFG", state::kPartNameWidth);
  EXPECT_EQ(ApplyFileNameKey(field, {{1, 3}, {5, 5}}), "ABCE" + std::string(81, ' '));
  EXPECT_EQ(ApplyFileNameKey(field, {{7, 7}, {1, 2}}), "GAB" + std::string(82, ' '));
  EXPECT_EQ(ApplyFileNameKey(field, {}), std::string(85, ' '));
  // Ranges that select nothing add nothing.
  EXPECT_EQ(ApplyFileNameKey(field, {{0, 2}, {5, 3}, {2, 2}}), "B" + std::string(84, ' '));
}

TEST(ApplyFileNameKey, SelectionsBeyond85CharactersAreDropped) {
  std::string name;
  for (int i = 0; i < state::kPartNameWidth; ++i) name.push_back(static_cast<char>('0' + i % 10));
  const std::string keyed = ApplyFileNameKey(name, {{1, 70}, {1, 70}, {1, 70}});
  EXPECT_EQ(keyed, name + name.substr(0, 15));
  // A field shorter than 70 (not padded) reads as blanks past its end.
  EXPECT_EQ(ApplyFileNameKey("AB", {{1, 4}, {1, 1}}), "AB  A" + std::string(80, ' '));
}

TEST_F(NamingTest, StripKnownExtensionCases) {
  const std::string forty(40, 'n');
  const std::string long95 = std::string(91, 'm') + ".igs";
  struct Case {
    std::string typed;
    bool plainSuffix;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"Part.IGS", false, "Part"},
      {"part.txt", false, "part.txt"},
      {"Part.Kpr", false, "Part"},
      {"a.dxf.vda", false, "a.dxf"},
      {"x.SAT", false, "x"},
      {"x.kra", false, "x"},
      {"x.KRA.kra", false, "x.KRA"},
      {".igs", false, ""},
      {"igs", false, "igs"},
      {"Name.igs ", false, "Name.igs "},
      {forty, false, forty.substr(0, 27)},
      {forty, true, forty},
      {forty + ".dxf", false, forty.substr(0, 27)},
      {forty + ".dxf", true, forty},
      // Only the first 89 characters are looked at, so the extension of a
      // longer name is out of sight.
      {long95, true, long95.substr(0, 89)},
  };
  for (const Case& c : cases) {
    Apply(Switches{false, {}, c.plainSuffix});
    EXPECT_EQ(StripKnownExtension(c.typed), c.expected) << c.typed;
  }
}

}  // namespace
}  // namespace koraie::naming
