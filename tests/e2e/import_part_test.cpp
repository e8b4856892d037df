// ImportPart and ImportPartWSat through the entry points: every kind into an
// ASCII and a binary part that reads back with the chosen name, sheet and
// form, the translators' words and follow-up steps, the forms' presets, the
// SAT choice, and the browser after a cancelled form.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/import_forms.h"
#include "import/import_driver.h"
#include "translation/translations.h"
#include "koraie/koraie.h"
#include "naming/part_file_name.h"
#include "naming/time_key.h"
#include "partfile/part_info.h"
#include "platform/files.h"
#include "state/translation_settings.h"
#include "import_fixture.h"

namespace koraie::test {
namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

// Paths come back to the host with "/", and go to the translators native.
std::string BaseName(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }

// The formed file name of `name` on `sheet` without time key and extension.
std::string FormedStem(const std::string& name, int sheet) {
  const std::string formed = naming::MakePartFileName(name, sheet, naming::TranslationType::PartToPart, "");
  return formed.substr(0, formed.rfind('.'));
}

std::string ResultsText(const std::vector<JsonValue>& results) {
  return results.empty() ? std::string() : ControlIn(results.back(), 2054)["text"].string;
}

class ImportPartTest : public ImportTest {};

struct KindCase {
  const char* extension;  // of the exchange file; "kpr" a VKT Part
  int form;
  std::vector<const char*> programs;  // by output form: see Programs()
  const char* first;                  // the first program
};

// The runs of an import: the translator, then the converter step unless an
// ASCII IGES import, which writes the part directly.
std::vector<std::string> Programs(const std::string& extension, bool binary) {
  if (extension == "igs") return binary ? std::vector<std::string>{"igesin", "zorero"}
                                        : std::vector<std::string>{"igesin"};
  if (extension == "dxf") return {"roduvev", "zorero"};
  if (extension == "vda") return {"zarizaro", "zorero"};
  return {"zorero"};
}

TEST_F(ImportPartTest, EveryKindMakesAPartThatReadsBackWithTheChosenNameSheetAndForm) {
  const struct {
    const char* extension;
    int form;
  } kinds[] = {{"igs", 2011}, {"dxf", 2014}, {"vda", 2015}, {"kpr", 2016}};
  for (const auto& kind : kinds) {
    for (bool binary : {false, true}) {
      SCOPED_TRACE(std::string(kind.extension) + (binary ? " to binary" : " to ASCII"));
      const std::string fileName = std::string("incoming ") + kind.extension + "." + kind.extension;
      std::string source = incoming + Native("/") + fileName;
      if (std::string(kind.extension) == "kpr") {
        // From the other form than the one it is imported to.
        const std::string host = HostPart(!binary, "HOUSING", 7);
        WriteFile(source, ReadFile(host));
      } else {
        ExchangeFile(kind.extension, fileName);
      }
      const std::string original = ReadFile(source);
      const std::string answers = OpenAndConfirm(
          fileName, kind.form,
          std::string(binary ? "click 2062\n" : "click 2060\n") + "set 2033 NEW ONE\nset 2036 4\n");

      const Outcome outcome = ImportPart(answers, exports);
      ASSERT_EQ(outcome.status, KORAIE_RESULT_DONE);
      EXPECT_EQ(BrowserResult(), 1);
      EXPECT_EQ(outcome.name, "NEW ONE");
      EXPECT_EQ(outcome.sheet, 4);
      EXPECT_EQ(outcome.ascii, binary ? 0 : 1);
      EXPECT_EQ(outcome.path.rfind(Forward(exports + "/"), 0), 0u) << outcome.path;
      EXPECT_TRUE(StartsWith(BaseName(outcome.path), FormedStem("NEW ONE", 4))) << outcome.path;
      EXPECT_EQ(outcome.path.substr(outcome.path.size() - 4), ".kpr");

      partfile::PartInfo info;
      ASSERT_EQ(partfile::GetPartInfo(outcome.path, info), 0) << outcome.path;
      EXPECT_EQ(info.partName, "NEW ONE");
      EXPECT_EQ(info.sheet, "4");
      EXPECT_EQ(info.format, binary ? "Binary" : "ASCII ");

      std::vector<std::string> programs;
      for (const RecordedRun& run : Runs()) programs.push_back(run.program);
      EXPECT_EQ(programs, Programs(kind.extension, binary));
      const std::vector<JsonValue> results = Opened(2002);
      ASSERT_EQ(results.size(), 1u);
      EXPECT_EQ(ControlIn(results[0], 2056)["text"].string, "TRANSLATOR RESULTS");
      EXPECT_TRUE(StartsWith(ResultsText(results), "VKT Part File generated.......\r\nLocation = " +
                                                       Native(outcome.path) + "\r\n\r\n"));
      EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
      EXPECT_EQ(ReadFile(source), original);
      platform::RemoveFile(outcome.path);
    }
  }
}

// The documented words of every run, with its logs in the work folder.
TEST_F(ImportPartTest, TranslatorsGetTheDocumentedWords) {
  ExchangeFile("igs", "a.igs");
  ExchangeFile("dxf", "a.dxf");
  ExchangeFile("vda", "a.vda");
  const std::string work = process.WorkFolder();
  for (bool binary : {false, true}) {
    for (const char* name : {"a.igs", "a.dxf", "a.vda"}) {
      SCOPED_TRACE(std::string(name) + (binary ? " binary" : " ASCII"));
      const std::string extension = std::string(name).substr(2);
      const int form = extension == "igs" ? 2011 : extension == "dxf" ? 2014 : 2015;
      const Outcome outcome = ImportPart(
          OpenAndConfirm(name, form,
                         std::string(binary ? "click 2062\n" : "click 2060\n") + "set 2033 P" +
                             (binary ? "B" : "A") + extension + "\n"),
          exports);
      ASSERT_EQ(outcome.status, KORAIE_RESULT_DONE);
      const std::vector<RecordedRun> runs = Runs();
      ASSERT_EQ(runs.size(), Programs(extension, binary).size());
      const RecordedRun& first = runs[0];
      const std::string log = Value(first, "l");
      EXPECT_TRUE(StartsWith(log, work + Native("/tlog"))) << log;
      const std::string source = incoming + Native("/") + name;
      const std::string temporary = Value(first, "o");
      if (extension == "igs") {
        const std::string output = binary ? temporary : Native(outcome.path);
        EXPECT_EQ(first.args, (std::vector<std::string>{
                                  "logit=no", "i=" + source, "o=" + output,
                                  "name=" + outcome.name, "sheet=1", "ds=a", "l=" + log}));
      } else if (extension == "dxf") {
        EXPECT_EQ(first.args, (std::vector<std::string>{"tm=da", "i=" + source, "o=" + temporary,
                                                        "tr=n", "l=" + log}));
      } else {
        EXPECT_EQ(first.args, (std::vector<std::string>{"i=" + source, "o=" + temporary,
                                                        "d=" + Value(first, "d"), "l=" + log}));
        EXPECT_TRUE(StartsWith(Value(first, "d"), work + Native("/tvda"))) << Value(first, "d");
        EXPECT_EQ(Value(first, "d").substr(Value(first, "d").size() - 4), ".txt");
      }
      if (runs.size() == 1) continue;
      EXPECT_TRUE(StartsWith(temporary, work + Native("/tempprt"))) << temporary;
      const RecordedRun& second = runs[1];
      const std::string messageLog = Value(second, "ml");
      EXPECT_TRUE(StartsWith(messageLog, work + Native("/tlog2"))) << messageLog;
      EXPECT_TRUE(StartsWith(Value(second, "e"), work + Native("/terr")));
      std::vector<std::string> expected = {
          std::string("t=") + (binary ? "atb" : "ata"), "i=" + temporary, "o=" + Native(outcome.path)};
      if (extension != "igs") {
        expected.push_back("pn=" + outcome.name);
        expected.push_back("sn=1");
      }
      expected.push_back("ml=" + messageLog);
      expected.push_back("e=" + Value(second, "e"));
      EXPECT_EQ(second.args, expected);
      // The note of the step stands in the log the results window shows.
      const std::string note = extension == "igs" ? translation::kBinaryNote : translation::kNameSheetNote;
      const std::string shown = ResultsText(Opened(2002));
      std::string noteShown = note;
      for (std::size_t at = 0; (at = noteShown.find('\n', at)) != std::string::npos; at += 2) {
        noteShown.replace(at, 1, "\r\n");
      }
      EXPECT_NE(shown.find(noteShown), std::string::npos) << shown;
      EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
    }
  }
}

TEST_F(ImportPartTest, AsciiIgesImportRunsNoConverterAndWritesNoNote) {
  ExchangeFile("igs", "a.igs");
  const Outcome outcome = ImportPart(OpenAndConfirm("a.igs", 2011, "click 2060\n"), exports);
  ASSERT_EQ(outcome.status, KORAIE_RESULT_DONE);
  ASSERT_EQ(Runs().size(), 1u);
  const std::string shown = ResultsText(Opened(2002));
  EXPECT_EQ(shown.find("Creating Binary"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Adding Name/Sheet"), std::string::npos) << shown;
}

TEST_F(ImportPartTest, IgesFormOpensWithTheStartLineNameAndTheSettingsChoices) {
  ExchangeFile("igs", "named.igs", "GEAR WHEEL");
  state::Settings().choices.igesDraftingStandard = 'd';
  state::Settings().choices.outputFormat = 'A';
  const Outcome outcome = ImportPart(OpenAndConfirm("named.igs", 2011, "click 2070\n"), exports);
  ASSERT_EQ(outcome.status, KORAIE_RESULT_DONE);
  const JsonValue form = Opened(2011).at(0);
  EXPECT_EQ(form["title"].string, "Import IGES To VKT Part");
  EXPECT_EQ(ControlIn(form, 2033)["text"].string, "GEAR WHEEL");
  EXPECT_EQ(ControlIn(form, 2036)["text"].string, "1");
  EXPECT_EQ(ControlIn(form, 2048)["text"].string, " IGES File Name:\n   named.igs\n");
  EXPECT_TRUE(ControlIn(form, 2072)["checked"].boolean);
  EXPECT_TRUE(ControlIn(form, 2060)["checked"].boolean);
  EXPECT_EQ(Value(Runs().at(0), "ds"), "a");  // the click on ANSI
  EXPECT_EQ(outcome.name, "GEAR WHEEL");
}

TEST_F(ImportPartTest, DescriptionsAndEmptyNamesOfTheOtherForms) {
  ExchangeFile("dxf", "d.dxf");
  ExchangeFile("vda", "v.vda");
  const struct {
    const char* file;
    int form;
    int description;
    const char* title;
    const char* text;
  } cases[] = {
      {"d.dxf", 2014, 2077, "Import DXF To VKT Part", " DXF File Name:\n   d.dxf\n"},
      {"v.vda", 2015, 2086, "Import  VDA To VKT Part", " VDA File Name:\n   v.vda\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // A name proposed for an IGES file earlier must not carry over.
    EXPECT_EQ(ImportPart(std::string("dblclick 2047 ") + c.file + "\ncancel\ncancel\n", exports)
                  .status,
              KORAIE_RESULT_CANCELLED);
    const JsonValue form = Opened(c.form).at(0);
    EXPECT_EQ(form["title"].string, c.title);
    EXPECT_EQ(ControlIn(form, c.description)["text"].string, c.text);
    EXPECT_EQ(ControlIn(form, 2033)["text"].string, "");
    EXPECT_EQ(ControlIn(form, 2036)["text"].string, "1");
  }
}

TEST_F(ImportPartTest, DxfTraceAndChosenDirectivesReachTheTranslator) {
  ExchangeFile("dxf", "d.dxf");
  const std::string directives = folder.File("my dirs.txt");
  WriteFile(directives, "*FROM,DXF\n");
  env.Set("KORA_PLATFORM_VERSION", "6");
  const Outcome outcome = ImportPart(
      OpenAndConfirm("d.dxf", 2014,
                     "click 2079\nset 2033 T\nclick 2024\nfile " + directives + "\n"),
      exports);
  ASSERT_EQ(outcome.status, KORAIE_RESULT_DONE);
  EXPECT_EQ(Value(Runs().at(0), "tr"), "y");
  EXPECT_EQ(Value(Runs().at(0), "d"), directives);
  EXPECT_EQ(state::Settings().choices.dxfTrace, 'y') << "the next form's default";
}

TEST_F(ImportPartTest, VdaImportKeepsAChosenDirectivesFileAndDropsTheGeneratedOne) {
  KORAIE_SKIP_ON_WINDOWS("the translator is replaced by a /bin/sh script");
  ExchangeFile("vda", "v.vda");
  const std::string chosen = folder.File("chosen.txt");
  WriteFile(chosen, std::string("*FROM,VDA\n*TO,KORA VKT\n"));
  env.Set("KORA_PLATFORM_VERSION", "6");
  Outcome outcome = ImportPart(
      OpenAndConfirm("v.vda", 2015, "set 2033 V\nclick 2024\nfile " + chosen + "\n"), exports);
  ASSERT_EQ(outcome.status, KORAIE_RESULT_DONE);
  EXPECT_EQ(Value(Runs().at(0), "d"), chosen);
  EXPECT_TRUE(platform::PathExists(chosen));

  // The generated file holds the documented lines while the translator runs.
  UseTreeWith("zarizaro", "cp \"$(echo \"$3\" | sed 's/^d=//')\" " + folder.File("seen") +
                              "\nexit 7\n");
  outcome = ImportPart(std::string("dblclick 2047 v.vda\nset 2033 W\nclick 1\nform 2002\nclick "
                                   "1\ncancel\n"),
                       exports);
  EXPECT_EQ(outcome.status, KORAIE_RESULT_CANCELLED);
  EXPECT_EQ(ReadFile(folder.File("seen")), translation::kVdaImportDirectives);
  EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
}

TEST_F(ImportPartTest, PartCopyOpensOnTheSourcesDescriptionSheetAndForm) {
  WriteFile(incoming + Native("/housing.kpr"), ReadFile(HostPart(true, "HOUSING", 7)));
  state::Settings().choices.outputFormat = 'A';
  const Outcome outcome =
      ImportPart(OpenAndConfirm("housing.kpr", 2016, "set 2033 COPY\n"), exports);
  ASSERT_EQ(outcome.status, KORAIE_RESULT_DONE);
  const JsonValue form = Opened(2016).at(0);
  EXPECT_EQ(form["title"].string, "Import  VKT Part To VKT Part");
  EXPECT_EQ(ControlIn(form, 2048)["text"].string,
            " File Name: \n   housing.kpr\n Part Name: \n   HOUSING\n Sheet = 7\n Format = Binary\n"
            " Date =  7/14/2025\n Time = 14:35\n");
  EXPECT_EQ(ControlIn(form, 2036)["text"].string, "7");
  EXPECT_TRUE(ControlIn(form, 2062)["checked"].boolean);
  EXPECT_EQ(Value(Runs().at(0), "t"), "btb");
  EXPECT_EQ(outcome.sheet, 7);
  EXPECT_EQ(outcome.ascii, 0);
}

TEST_F(ImportPartTest, EmptyHostFolderWritesAndHandsBackThePartBesideItsSource) {
  ExchangeFile("dxf", "d.dxf");
  const Outcome outcome = ImportPart(OpenAndConfirm("d.dxf", 2014, "set 2033 HERE\n"), "");
  ASSERT_EQ(outcome.status, KORAIE_RESULT_DONE);
  EXPECT_EQ(outcome.path.rfind(Forward(incoming + "/"), 0), 0u) << outcome.path;
  EXPECT_TRUE(platform::IsRegularFile(outcome.path));
  EXPECT_TRUE(platform::PathExists(outcome.path));
}

TEST_F(ImportPartTest, HostFolderWithBackslashesComesBackWithSlashes) {
  ExchangeFile("dxf", "d.dxf");
  const Outcome outcome = ImportPart(OpenAndConfirm("d.dxf", 2014, "set 2033 S\n"), exports + Native("/"));
  ASSERT_EQ(outcome.status, KORAIE_RESULT_DONE);
  EXPECT_EQ(outcome.path.find('\\'), std::string::npos);
  EXPECT_TRUE(platform::PathExists(outcome.path)) << outcome.path;
}

TEST_F(ImportPartTest, CancelledFormKeepsTheBrowserOpenAndRunsNothing) {
  ExchangeFile("igs", "a.igs");
  const Outcome outcome =
      ImportPart("dblclick 2047 a.igs\nform 2011\ncancel\nform 2005\ncancel\n", exports);
  EXPECT_EQ(outcome.status, KORAIE_RESULT_CANCELLED);
  EXPECT_EQ(outcome.name, "untouched");
  EXPECT_EQ(BrowserResult(), 2);
  EXPECT_TRUE(Runs().empty());
  EXPECT_TRUE(Events("error").empty());
  EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
}

TEST_F(ImportPartTest, RefusalsKeepTheFormOpen) {
  ExchangeFile("dxf", "d.dxf");
  WriteFile(exports + Native("/taken1.kpr"), "x");  // a part of that name exists
  state::Settings().choices.outputFormat = 'A';
  // Blanks only, then a name whose part exists, then a good one.
  Outcome outcome = ImportPart(
      "dblclick 2047 d.dxf\nset 2033 \"   \"\nclick 1\nanswer OK\nset 2036 10000\nset 2033 "
      "OK\nclick 1\nanswer OK\nset 2036 1\nclick 1\nform 2002\nclick 1\n",
      exports);
  EXPECT_EQ(outcome.status, KORAIE_RESULT_DONE);
  const std::vector<JsonValue> messages = Events("message");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0]["text"].string, forms::kPartNameRequiredText);
  EXPECT_EQ(messages[0]["icon"].string, "stop");
  EXPECT_NE(messages[1]["text"].string.find("9999"), std::string::npos);
  EXPECT_EQ(Runs().size(), 2u);
}

TEST_F(ImportPartTest, LeadingBlanksFormTheFileNameButTheNameComesBackAsTyped) {
  ExchangeFile("dxf", "d.dxf");
  const Outcome outcome = ImportPart(OpenAndConfirm("d.dxf", 2014, "set 2033 \"  LEAD\"\n"), exports);
  ASSERT_EQ(outcome.status, KORAIE_RESULT_DONE);
  EXPECT_TRUE(StartsWith(BaseName(outcome.path), FormedStem("LEAD", 1))) << outcome.path;
  EXPECT_EQ(outcome.name, "  LEAD");
}

TEST_F(ImportPartTest, ExistingDestinationIsRefused) {
  ExchangeFile("dxf", "d.dxf");
  // The formed name holds the time in seconds: parts stand under the names of
  // every second the import can take, however slow the machine.
  const long long now = static_cast<long long>(std::time(nullptr));
  std::vector<std::string> taken;
  for (long long second = now - 1; second <= now + 60; ++second) {
    taken.push_back(exports + Native("/") +
                    naming::MakePartFileName("SAME", 1, naming::TranslationType::ImportDxf, naming::TimeKeyFor(second)));
    WriteFile(taken.back(), "existing part");
  }
  const Outcome outcome =
      ImportPart("dblclick 2047 d.dxf\nset 2033 SAME\nclick 1\nanswer OK\ncancel\ncancel\n", exports);
  EXPECT_EQ(outcome.status, KORAIE_RESULT_CANCELLED);
  const std::vector<JsonValue> messages = Events("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["text"].string,
            "The destination VKT Part file currently exists.\n\nOverwriting an existing VKT Part "
            "file is not allowed.\n\nA different VKT Part Name must be specified\n");
  EXPECT_TRUE(Runs().empty());
  for (const std::string& path : taken) EXPECT_EQ(ReadFile(path), "existing part") << path;
}

// SAT files: ImportPartWSat hands back the chosen file with the form's
// choices; ImportPart refuses them.
TEST_F(ImportPartTest, SatChoiceHandsBackTheFileWithTheFormsChoices) {
  WriteFile(incoming + Native("/body.SAT"), "sat");
  const struct {
    const char* answers;
    const char* name;
    int sheet;
    int units;
    int standard;
  } cases[] = {
      {"click 1\n", "FROM SAT", 1, 1, 6},
      {"set 2046 \"\"\nselect 2042 2\nselect 2041 0\nclick 1\n", "FROM SAT", 1, 3, 1},
      {"set 2046 BODY\nset 2036 5\nselect 2042 1\nclick 1\n", "BODY", 5, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    const Outcome outcome = ImportPartWSat(
        std::string("dblclick 2047 body.SAT\nform 2019\n") + c.answers, exports, 0);
    ASSERT_EQ(outcome.status, KORAIE_RESULT_SAT_CHOSEN);
    EXPECT_EQ(outcome.path, Forward(incoming + "/body.SAT"));
    EXPECT_EQ(outcome.name, c.name);
    EXPECT_EQ(outcome.sheet, c.sheet);
    EXPECT_EQ(outcome.units, c.units);
    EXPECT_EQ(outcome.standard, c.standard);
    EXPECT_TRUE(Opened(2002).empty());
    EXPECT_TRUE(Runs().empty());
    EXPECT_TRUE(Events("error").empty());
  }
  const JsonValue form = Opened(2019).at(0);
  EXPECT_EQ(form["title"].string, "Import  SAT To VKT Part");
  EXPECT_EQ(ControlIn(form, 2044)["text"].string, " SAT File Name:\n   body.SAT\n");
  EXPECT_EQ(ControlIn(form, 2046)["text"].string, "FROM SAT");
}

TEST_F(ImportPartTest, SatFormCancelledKeepsTheBrowserOpen) {
  WriteFile(incoming + Native("/body.sat"), "sat");
  int entry = 1;
  const Outcome outcome =
      ImportPartWSat("dblclick 2047 body.sat\nform 2019\ncancel\nform 2005\ncancel\n", exports, entry);
  EXPECT_EQ(outcome.status, KORAIE_RESULT_CANCELLED);
  EXPECT_EQ(outcome.units, 1);
  EXPECT_EQ(BrowserResult(), 2);
}

TEST_F(ImportPartTest, ImportPartRefusesSatFilesAndStaysOpen) {
  WriteFile(incoming + Native("/body.sat"), "sat");
  const Outcome outcome = ImportPart("dblclick 2047 body.sat\nanswer OK\ncancel\n", exports);
  EXPECT_EQ(outcome.status, KORAIE_RESULT_CANCELLED);
  EXPECT_EQ(outcome.path, "untouched");
  const std::vector<JsonValue> messages = Events("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["text"].string, import::kSatRefusalText);
  EXPECT_EQ(messages[0]["icon"].string, "stop");
  EXPECT_TRUE(Opened(2019).empty());
  EXPECT_EQ(BrowserResult(), 2);
}

// In a work folder that others may write to, every file an import names
// lies in this user's private folder inside it, and none is left afterwards.
TEST_F(ImportPartTest, SharedWorkFolderKeepsTheImportsFilesPrivate) {
  KORAIE_SKIP_ON_WINDOWS("a work folder shared by its mode, as /tmp is");
  const std::string shared = folder.File("shared");
  platform::MakeFolder(shared);
  std::filesystem::permissions(shared, std::filesystem::perms::all |
                                           std::filesystem::perms::sticky_bit);
  env.Set("tmp", shared);
  ExchangeFile("vda", "v.vda");
  ExchangeFile("igs", "i.igs");
  const std::string own = shared + Native("/koraie-") + platform::UserKey() + Native("/");
  for (const char* answers : {"v.vda\nform 2015\nset 2033 V\nclick 2062\n",
                              "i.igs\nform 2011\nclick 2062\n"}) {
    SCOPED_TRACE(answers);
    const Outcome outcome = ImportPart(
        std::string("dblclick 2047 ") + answers + "click 1\nform 2002\nclick 1\n", exports);
    ASSERT_EQ(outcome.status, KORAIE_RESULT_DONE);
    const std::vector<RecordedRun> runs = Runs();
    ASSERT_EQ(runs.size(), 2u);
    std::vector<std::string> files = {Value(runs[0], "o"), Value(runs[0], "l"),
                                      Value(runs[1], "ml"), Value(runs[1], "e")};
    if (!Value(runs[0], "d").empty()) files.push_back(Value(runs[0], "d"));
    for (const std::string& file : files) EXPECT_EQ(file.rfind(own, 0), 0u) << file;
    std::vector<platform::FolderEntry> entries;
    ASSERT_TRUE(platform::ListFolder(own, entries));
    EXPECT_TRUE(entries.empty());
  }
}

}  // namespace
}  // namespace koraie::test
