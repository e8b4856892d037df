// Values that a shell would act on, in part names proposed by IGES files or
// typed, in file names and in folders: only the translators run, and they
// receive exactly the intended words. A value holding a double quote, which
// the documented quoting cannot carry, is refused before anything runs.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "forms/option_forms.h"
#include "import/iges_part_name.h"
#include "import_fixture.h"
#include "koraie/koraie.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "state/import_state.h"
#include "support/hostile_values.h"

namespace koraie::test {
namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

class ImportHostileValues : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    cwd = platform::CurrentDirectory() + Native("/");
  }
  void TearDown() override {
    for (const char* marker : {kMarker, kUpperMarker}) platform::RemoveFile(cwd + marker);
  }
  void ExpectNoMarker() const {
    for (const char* marker : {kMarker, kUpperMarker}) {
      EXPECT_FALSE(platform::PathExists(cwd + marker)) << marker;
    }
  }

  // An IGES file whose Start line 3 proposes `name` (at most 72 characters).
  std::string IgesProposing(const std::string& fileName, const std::string& name) {
    const std::string path = ExchangeFile("igs", fileName);
    std::vector<std::string> lines = ReadLines(path);
    std::string third = name;
    third.resize(72, ' ');
    lines.at(2) = third + lines.at(2).substr(72);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    WriteFile(path, text);
    return path;
  }

  // A relative marker keeps the values short enough for a part name; typed
  // into the part name it turns into capitals.
  static constexpr const char* kMarker = "koraie-import-marker";
  static constexpr const char* kUpperMarker = "KORAIE-IMPORT-MARKER";
  std::string cwd;
};

TEST_F(ImportHostileValues, InPartNamesProposedByIgesFiles) {
  for (const std::string& pattern : kHostileValues) {
    std::string name = WithMarker(pattern, kMarker);
    if (name.find_first_of("\r\n") != std::string::npos) continue;  // not one IGES line
    SCOPED_TRACE(name);
    const std::string path = IgesProposing("hostile.igs", name);
    ASSERT_EQ(import::IgesPartNameOf(path), name.substr(0, name.find_last_not_of(' ') + 1));
    name = import::IgesPartNameOf(path);

    const Outcome outcome = ImportPart(OpenAndConfirm("hostile.igs", 2011, "click 2062\n"), exports);
    ASSERT_EQ(outcome.status, KORAIE_RESULT_DONE);
    EXPECT_EQ(outcome.name, name);
    const std::vector<RecordedRun> runs = Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(Value(runs[0], "name"), name);
    EXPECT_TRUE(platform::IsRegularFile(outcome.path));
    platform::RemoveFile(outcome.path);
    ExpectNoMarker();
  }
}

TEST_F(ImportHostileValues, InTypedPartNames) {
  ExchangeFile("dxf", "d.dxf");
  for (const std::string& pattern : kHostileValues) {
    const std::string typed = WithMarker(pattern, kMarker);
    // A single-line edit takes no line ends.
    if (typed.find('\n') != std::string::npos) continue;
    SCOPED_TRACE(typed);
    const Outcome outcome =
        ImportPart(OpenAndConfirm("d.dxf", 2014, "set 2033 " + AnswerValue(typed) + "\n"), exports);
    ASSERT_EQ(outcome.status, KORAIE_RESULT_DONE);
    // The edit turns letters into capitals as they are typed.
    const std::string name = Upper(typed);
    EXPECT_EQ(outcome.name, name);
    const std::vector<RecordedRun> runs = Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(Value(runs[1], "pn"), name);
    EXPECT_TRUE(platform::IsRegularFile(outcome.path));
    platform::RemoveFile(outcome.path);
    ExpectNoMarker();
  }
}

TEST_F(ImportHostileValues, InFileNamesAndFolders) {
  for (const std::string& pattern : kHostileValues) {
    const std::string value = WithMarker(pattern, kMarker);
    if (value.find('\n') != std::string::npos) continue;  // not listed as one name
    SCOPED_TRACE(value);
    if (!NameAllowedHere(value)) continue;
    // The source folder, the file and the host's folder all carry the value.
    const std::string sourceFolder = folder.File("in " + value);
    const std::string destination = folder.File("out " + value);
    ASSERT_EQ(platform::MakeFolder(sourceFolder), 0);
    ASSERT_EQ(platform::MakeFolder(destination), 0);
    state::Import().lastImportFolder = sourceFolder;
    const std::string fileName = value + ".vda";
    const std::string made = ExchangeFile("vda", "plain.vda");
    WriteFile(sourceFolder + Native("/") + fileName, ReadFile(made));
    platform::RemoveFile(made);

    const Outcome outcome = ImportPart(
        "dblclick 2047 " + AnswerValue(fileName) + "\nform 2015\nset 2033 F\nclick 1\nform "
        "2002\nclick 1\n",
        destination);
    ASSERT_EQ(outcome.status, KORAIE_RESULT_DONE);
    const std::vector<RecordedRun> runs = Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(Value(runs[0], "i"), sourceFolder + Native("/") + fileName);
    EXPECT_EQ(Forward(Value(runs[1], "o")), outcome.path);
    EXPECT_EQ(outcome.path.substr(0, destination.size() + 1), Forward(destination + "/"));
    EXPECT_TRUE(platform::IsRegularFile(outcome.path));
    ExpectNoMarker();
  }
}

TEST_F(ImportHostileValues, DoubleQuotesAreRefusedBeforeAnythingRuns) {
  KORAIE_SKIP_ON_WINDOWS("file and folder names with a double quote");
  // From the IGES file: the form opens with it, and OK refuses it.
  IgesProposing("quoted.igs", "A\"B");
  Outcome outcome = ImportPart("dblclick 2047 quoted.igs\nform 2011\nclick 1\nanswer OK\ncancel\ncancel\n",
                               exports);
  EXPECT_EQ(outcome.status, KORAIE_RESULT_CANCELLED);
  std::vector<JsonValue> messages = Events("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["text"].string, forms::DoubleQuoteRefusalText("VKT Part Name"));
  EXPECT_TRUE(Runs().empty());

  // In the name of the file, or the folders it is read from or written to:
  // refused before the form.
  const std::string quotedFolder = folder.File("quo\"ted");
  platform::MakeFolder(quotedFolder);
  ExchangeFile("dxf", "plain.dxf");
  WriteFile(incoming + "/a\"b.dxf", ReadFile(incoming + Native("/plain.dxf")));
  WriteFile(quotedFolder + Native("/plain.dxf"), ReadFile(incoming + Native("/plain.dxf")));
  const struct {
    const char* name;
    std::string browsed;
    std::string host;
    std::string file;
    std::string what;
  } cases[] = {
      {"file name", incoming, exports, "a\"b.dxf", "name of the selected file"},
      {"source folder", quotedFolder, exports, "plain.dxf", "folder of the selected file"},
      {"host folder", incoming, quotedFolder, "plain.dxf", "VKT Part folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state::Import().lastImportFolder = c.browsed;
    outcome = ImportPart("dblclick 2047 " + AnswerValue(c.file) + "\nanswer OK\ncancel\n", c.host);
    EXPECT_EQ(outcome.status, KORAIE_RESULT_CANCELLED);
    messages = Events("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["text"].string, forms::DoubleQuoteRefusalText(c.what));
    EXPECT_TRUE(Opened(2014).empty());
    EXPECT_TRUE(Runs().empty());
    EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
  }
}

}  // namespace
}  // namespace koraie::test
