// What the export forms choose through the selection: the destination
// folder, which later exports start from, and the directives file, which
// reaches the translator as one word; and the results window's Save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "export_fixture.h"
#include "forms/export_forms.h"
#include "koraie/koraie.h"
#include "platform/files.h"
#include "state/translation_settings.h"
#include "support/hostile_values.h"

namespace koraie::test {
namespace {

constexpr const char* kResults = "form 2002\nclick 1\n";

class ExportChoices : public ExportTest {};

TEST_F(ExportChoices, ChosenFolderIsWhereLaterExportsStart) {
  const std::string chosen = folder.File("chosen");
  platform::MakeFolder(chosen);
  // Chosen in the folder form, then the export cancelled: the folder stays.
  EXPECT_EQ(Export(KORAIE_EXPORT_DXF, HostPart(false),
                   "click 2027\nform 2003\nnavigate 1119 " + chosen + "\nclick 2029\ncancel\n"),
            -1);
  EXPECT_EQ(state::Settings().lastExportFolder, chosen);
  const std::vector<JsonValue> closed = Events("close");
  ASSERT_EQ(closed.size(), 2u);
  EXPECT_EQ(closed[0]["template"].Int(), 2003);
  EXPECT_EQ(ControlIn(closed[1], 2023)["text"].string, chosen);

  // The next exports propose it instead of the host's folder and write there.
  EXPECT_EQ(Export(KORAIE_EXPORT_IGES, HostPart(false),
                   "set 2084 out\nclick 1\n" + std::string(kResults)),
            1);
  EXPECT_EQ(ControlIn(Events("open")[0], 2023)["text"].string, chosen);
  ASSERT_EQ(Runs().size(), 1u);
  EXPECT_EQ(Value(Runs()[0], "o"), chosen + Native("/out.igs"));
  EXPECT_TRUE(platform::IsRegularFile(chosen + Native("/out.igs")));
  const SatOutcome sat = ExportSat("set 2084 model\nclick 1\n");
  EXPECT_EQ(sat.path, chosen + Native("/model"));
}

TEST_F(ExportChoices, ExternalSelectorChoosesTheFolderOnVersion5) {
  const std::string chosen = folder.File("picked");
  platform::MakeFolder(chosen);
  env.Set("KORA_PLATFORM_VERSION", "5");
  env.Set("KORA_PATHPICK_ANSWER", chosen);
  EXPECT_EQ(Export(KORAIE_EXPORT_PART_COPY, HostPart(false),
                   "set 2033 C\nclick 2027\nclick 1\n" + std::string(kResults)),
            1);
  ASSERT_EQ(Runs().size(), 2u);  // the selector, then the converter
  EXPECT_EQ(Runs()[1].program, "zorero");
  EXPECT_EQ(Value(Runs()[1], "o").rfind(chosen + Native("/c_1"), 0), 0u) << Value(Runs()[1], "o");
  EXPECT_EQ(state::Settings().lastExportFolder, chosen);
}

// A directives file, chosen with the button, reaches each translator as one
// word at the end of its command, whatever its name holds.
TEST_F(ExportChoices, ChosenDirectivesReachTheTranslatorWhole) {
  const std::string marker = folder.File("marker");
  std::vector<std::string> names = {"plain.txt", "with blank.txt"};
  for (const std::string& pattern : kHostileValues) {
#ifdef _WIN32  // a marker path holds "C:", which no name part may hold there
    if (pattern.find("{M}") != std::string::npos || !NameAllowedHere(pattern)) continue;
#endif
    names.push_back(WithMarker(pattern, marker));
  }
  const struct {
    int kind;
    const char* program;
  } kinds[] = {{KORAIE_EXPORT_IGES, "igesout"},
               {KORAIE_EXPORT_PROE, "igesout"},
               {KORAIE_EXPORT_DXF, "roduvev"}};
  const std::string dirs = folder.File("dirs");
  platform::MakeFolder(dirs);
  for (const std::string& name : names) {
    // A marker path inside a name reads as folders; the file goes there.
    const std::string path = dirs + Native("/") + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFile(path, "*FROM,KORA VKT\n");
    for (const auto& kind : kinds) {
      SCOPED_TRACE(std::to_string(kind.kind) + " " + path);
      EXPECT_EQ(Export(kind.kind, HostPart(false),
                       "click 2024\nfile " + AnswerValue(path) + "\nset 2084 out\nclick 1\n" + kResults),
                1);
      const std::vector<RecordedRun> runs = Runs();
      ASSERT_EQ(runs.size(), 1u);
      EXPECT_EQ(runs[0].program, kind.program);
      ASSERT_FALSE(runs[0].args.empty());
      EXPECT_EQ(runs[0].args.back(), "d=" + path);
      if (kind.kind == KORAIE_EXPORT_PROE) {
        EXPECT_EQ(runs[0].args[runs[0].args.size() - 2], "dd");
      }
      platform::RemoveFile(Value(runs[0], "o"));
    }
    EXPECT_TRUE(platform::IsRegularFile(path)) << "a chosen file is kept";
  }
  EXPECT_FALSE(platform::PathExists(marker));
}

TEST_F(ExportChoices, VdaTakesTheChosenDirectivesInsteadOfItsOwn) {
  const std::string path = folder.File("my vda dirs.txt");
  WriteFile(path, "*FROM,KORA VKT\n*TO,VDA\n");
  EXPECT_EQ(Export(KORAIE_EXPORT_VDA, HostPart(true),
                   "click 2024\nfile " + path + "\nclick 1\n" + kResults),
            1);
  const std::vector<RecordedRun> runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(Value(runs[1], "d"), path);
  EXPECT_TRUE(platform::IsRegularFile(path));
  EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
}

TEST_F(ExportChoices, DirectivesPathWithADoubleQuoteIsRefused) {
  const std::string path = folder.File("a\" b=\"c.txt");
  WriteFile(path, "x");
  EXPECT_EQ(Export(KORAIE_EXPORT_DXF, HostPart(false),
                   "click 2024\nfile " + AnswerValue(path) + "\nclick 1\nanswer OK\ncancel\n"),
            -1);
  const std::vector<JsonValue> messages = Events("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["text"].string, forms::DoubleQuoteRefusalText("Directives File"));
  EXPECT_TRUE(Runs().empty());
}

TEST_F(ExportChoices, ResultsCanBeSavedBeforeTheLogIsDeleted) {
  const std::string saved = folder.File("saved results.txt");
  EXPECT_EQ(Export(KORAIE_EXPORT_DXF, HostPart(false),
                   "click 1\nform 2002\nclick 2055\nfile " + AnswerValue(saved) + "\nclick 1\n"),
            1);
  const std::string text = ReadFile(saved);
  EXPECT_EQ(text.rfind("DXF File generated.......\r\nLocation = ", 0), 0u) << text;
  EXPECT_NE(text.find("********Translator Log********\r\nroduvev:"), std::string::npos) << text;
  EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
}

}  // namespace
}  // namespace koraie::test
