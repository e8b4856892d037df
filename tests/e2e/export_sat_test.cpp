// ExportSatPart and GetExportPath through the entry points.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "export_fixture.h"
#include "forms/export_forms.h"
#include "koraie/koraie.h"
#include "naming/time_key.h"
#include "state/translation_settings.h"

namespace koraie::test {
namespace {

// `text` matched literally inside a regular expression (a Windows path holds
// backslashes).
std::string RegexLiteral(const std::string& text) {
  // Builds the escaped copy one character at a time: each regex special character, including the
  // backslash itself, gets a leading backslash, so "C:\a.b" becomes "C:\\a\.b" and matches only
  // itself.
  std::string literal;
  for (char c : text) {
    // Characters outside this set, such as '/' and '-', match literally outside a bracket
    // expression and are copied as they are.
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) literal += '\\';
    literal += c;
  }
  return literal;
}

// Takes ExportTest's folders, environment and event helpers (exports, folder, env, ExportSat,
// Events) and adds no state of its own.
class ExportSatTest : public ExportTest {};

TEST_F(ExportSatTest, FirstCallOffersVersion4AndFormsTheName) {
  const SatOutcome outcome = ExportSat("form 2018\nclick 1\n");
  EXPECT_EQ(outcome.result, 3);
  EXPECT_EQ(outcome.version, 6);
  // A full match: the exports folder, either separator, "housing_1", then exactly six lowercase
  // letters or digits.
  EXPECT_TRUE(std::regex_match(outcome.path, std::regex(RegexLiteral(exports) + "[/\\\\]housing_1[0-9a-z]{6}")))
      << outcome.path;
  const std::vector<JsonValue> opened = Events("open");
  ASSERT_EQ(opened.size(), 1u);
  // The summary is built from part name, sheet and format; a binary flag of zero gives "ASCII".
  EXPECT_EQ(ControlIn(opened[0], 2048)["text"].string,
            " Part Name = Housing\n Sheet = 1\n Format = ASCII\n");
  EXPECT_EQ(ControlIn(opened[0], 2023)["text"].string, exports);
  const JsonValue& list = ControlIn(opened[0], 2037);
  ASSERT_EQ(list["items"].array.size(), 6u);
  // Each list item must equal the shared text table in order, so the form and the table cannot
  // drift apart.
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(list["items"][i].string, forms::kSatVersionTexts[i]);
  }
  EXPECT_EQ(list["items"][5].string, " 4.0");
  EXPECT_EQ(list["selected"].Int(), 5);
}

TEST_F(ExportSatTest, PathsByTypedNameAndSwitches) {
  struct Case {
    const char* name;
    std::string answers;
    bool plainSuffix;
    int binaryFlag;
    std::string expected;  // regex after the folder
    std::string format;
  };
  // Cases cover a typed name whose ".SAT" ending is removed, another extension kept as typed, a
  // 40-character name cut to 27, and the plain sheet suffix when KORA_NO_HASH_CODE is set.
  const Case cases[] = {
      {"typed name with .SAT", "set 2084 Model.SAT\n", false, 0, "Model", "ASCII"},
      {"other extensions stay", "set 2084 model.step\n", false, 1, "model\\.step", "Binary"},
      {"long typed name is cut", "set 2084 " + std::string(40, 'm') + "\n", false, 0,
       std::string(27, 'm'), "ASCII"},
      {"plain sheet suffix", "", true, 0, "housing_sheet_1", "ASCII"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set only for the case that needs it and unset right after the call, so it never reaches
    // later cases.
    if (c.plainSuffix) env.Set("KORA_NO_HASH_CODE", "yes");
    const SatOutcome outcome = ExportSat(c.answers + "click 1\n", "Housing", 1, c.binaryFlag);
    env.Unset("KORA_NO_HASH_CODE");
    EXPECT_EQ(outcome.result, 3);
    EXPECT_TRUE(std::regex_match(outcome.path, std::regex(RegexLiteral(exports) + "[/\\\\]" + c.expected)))
        << outcome.path;
    EXPECT_EQ(ControlIn(Events("open")[0], 2048)["text"].string,
              " Part Name = Housing\n Sheet = 1\n Format = " + c.format + "\n");
  }
}

TEST_F(ExportSatTest, VersionChoiceStaysEvenWhenCancelled) {
  SatOutcome outcome = ExportSat("select 2037 2\ncancel\n");
  EXPECT_EQ(outcome.result, -1);
  EXPECT_EQ(outcome.path, "untouched");
  // -99 shows that the version out-parameter was not written on cancel.
  EXPECT_EQ(outcome.version, -99);
  // The selection is stored anyway, and list index 2 maps to version 3.
  EXPECT_EQ(state::Settings().choices.satVersion, 3);

  // A plain second call takes the stored choice: version 3, with list item 2 preselected.
  outcome = ExportSat("click 1\n");
  EXPECT_EQ(outcome.result, 3);
  EXPECT_EQ(outcome.version, 3);
  EXPECT_EQ(ControlIn(Events("open")[0], 2037)["selected"].Int(), 2);
}

// Without a folder the out path would lie at the root of the file system.
TEST_F(ExportSatTest, EmptyFolderIsAskedFor) {
  // An empty folder argument: the click brings the message, which is answered OK, and then the
  // form is cancelled.
  const SatOutcome outcome = ExportSat("click 1\nanswer OK\ncancel\n", "Housing", 1, 0, "");
  EXPECT_EQ(outcome.result, -1);
  EXPECT_EQ(outcome.path, "untouched");
  const std::vector<JsonValue> messages = Events("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["text"].string, forms::kFolderRequiredText);
  EXPECT_EQ(messages[0]["icon"].string, "stop");
}

TEST_F(ExportSatTest, LastChosenFolderWinsOverTheHosts) {
  // The remembered folder wins over the folder the call passes.
  state::Settings().lastExportFolder = folder.File("chosen");
  const SatOutcome outcome = ExportSat("set 2084 part\nclick 1\n");
  EXPECT_EQ(outcome.path, folder.File("chosen") + Native("/part"));
}

TEST_F(ExportSatTest, TooLongFolderIsRefused) {
  // 257 characters, counting the leading slash.
  const std::string longFolder = "/" + std::string(256, 'f');
  const SatOutcome outcome = ExportSat("answer OK\n", "Housing", 1, 0, longFolder);
  EXPECT_EQ(outcome.result, -1);
  // Refused before any form opens; the only event is the message answered OK.
  EXPECT_TRUE(Events("open").empty());
  ASSERT_EQ(Events("message").size(), 1u);
}

TEST(GetExportPathExport, FolderExportAndTheTimeKey) {
  ScriptSession session("");
  session.Env().Set("FILE_NAME_KEY", "8-1");  // never read here
  // Keys taken before and after the call bracket the one it uses, so the test still passes if the
  // clock ticks over in between.
  const std::string before = naming::MakeTimeKey();
  char base[] = "/data/parts";
  char out[512] = {};
  GetExportPath(base, out);
  const std::string after = naming::MakeTimeKey();
  const std::string path = out;
  // Base folder, then "export" with the time key appended directly and no separator between them.
  EXPECT_TRUE(path == Native("/data/parts/export") + before || path == Native("/data/parts/export") + after)
      << path;
  EXPECT_TRUE(session.Events("open").empty());
}

}  // namespace
}  // namespace koraie::test
