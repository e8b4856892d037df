// ExportPart through the entry point: the forms of the five kinds with their
// presets and refusals, the translators' words, the outputs they leave, the
// results window and the clean-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "export/export_driver.h"
#include "translation/destination_checks.h"
#include "forms/export_forms.h"
#include "koraie/koraie.h"
#include "partfile/part_info.h"
#include "platform/files.h"
#include "export_fixture.h"
#include "support/part_builders.h"

namespace koraie::test {
namespace {

constexpr int kIges = KORAIE_EXPORT_IGES;
constexpr int kDxf = KORAIE_EXPORT_DXF;
constexpr int kVda = KORAIE_EXPORT_VDA;
constexpr int kCopy = KORAIE_EXPORT_PART_COPY;
constexpr int kProE = KORAIE_EXPORT_PROE;

// Answers that close the results window, template 2002, which follows every completed run;
// appended after the form's own answers.
constexpr const char* kResults = "form 2002\nclick 1\n";

// Paths come back to the host with "/", and go to the translators native.
std::string BaseName(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }

// rfind from position 0 can only find the prefix at the very start.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

// The first opened event with that template, or null when that form never opened; the pointer is
// valid only while `opened` lives.
const JsonValue* OpenedForm(const std::vector<JsonValue>& opened, int templateId) {
  for (const JsonValue& event : opened) {
    if (event["template"].Int() == templateId) return &event;
  }
  return nullptr;
}

class ExportPartTest : public ExportTest {};

// Each kind, from a legible and from a binary source: the translator gets
// exactly the documented words, writes a file the next program reads, the
// results say where, and nothing of the run is left behind.
TEST_F(ExportPartTest, EveryKindWritesAnOutputTheNextProgramReads) {
  struct Case {
    int kind;
    int form;
    const char* answers;
    const char* program;
    const char* word;
  };
  // Only the part copy needs a part name typed into 2033 before OK; the other kinds accept their
  // presets.
  const Case cases[] = {
      {kIges, 2010, "click 1\n", "igesout", "IGES"},
      {kProE, 2020, "click 1\n", "igesout", "Pro/ENGINEER"},
      {kDxf, 2012, "click 1\n", "roduvev", "DXF"},
      {kVda, 2013, "click 1\n", "zarizaro", "VDA"},
      {kCopy, 2017, "set 2033 COPY\nclick 1\n", "zorero", "VKT Part"},
  };
  // The definition file handed to zarizaro when the VDA output is read back below.
  WriteFile(folder.File("import.txt"), "*FROM,VDA\n*TO,KORA VKT\n");
  for (const Case& c : cases) {
    for (bool binary : {false, true}) {
      SCOPED_TRACE(std::string(c.word) + (binary ? " from binary" : " from ASCII"));
      const std::string source = HostPart(binary);
      const std::string answers =
          "form " + std::to_string(c.form) + "\n" + c.answers + kResults;
      EXPECT_EQ(Export(c.kind, source, answers), 1);

      const std::vector<RecordedRun> runs = Runs();
      // A binary source gets a conversion run first, except for the part copy, which converts by
      // itself; so two runs or one.
      ASSERT_EQ(runs.size(), binary && c.kind != kCopy ? 2u : 1u);
      const RecordedRun& run = runs.back();
      EXPECT_EQ(run.program, c.program);
      // The part copy names its log ml, the others l; either must be a tlog file in the work
      // folder.
      const std::string log = c.kind == kCopy ? Value(run, "ml") : Value(run, "l");
      EXPECT_TRUE(StartsWith(log, process.WorkFolder() + Native("/tlog"))) << log;
      std::string input = source;
      // With two runs the translator's input is the conversion's output, a tempprt work file, and
      // both runs share one log, since the conversion's ml equals the translator's log.
      if (runs.size() == 2) {
        const RecordedRun& conversion = runs[0];
        input = Value(conversion, "o");
        EXPECT_TRUE(StartsWith(input, process.WorkFolder() + Native("/tempprt"))) << input;
        EXPECT_EQ(conversion.args,
                  (std::vector<std::string>{"t=bta", "i=" + source, "o=" + input, "ml=" + log,
                                            "e=" + Value(conversion, "e")}));
        EXPECT_TRUE(StartsWith(Value(conversion, "e"), process.WorkFolder() + Native("/terr")));
      }
      const std::string output = Value(run, "o");
      // The output path must begin with the exports folder and a separator.
      EXPECT_EQ(output.substr(0, exports.size() + 1), exports + Native("/"));
      std::vector<std::string> expected;
      switch (c.kind) {
        case kIges:
        case kProE:
          expected = {"i=" + input, "o=" + output, "name=BRACKET", "av=yes", "l=" + log};
          // Pro/ENGINEER gets the IGES words plus a final "dd".
          if (c.kind == kProE) expected.push_back("dd");
          break;
        case kDxf:
          expected = {"tm=ad", "i=" + input, "o=" + output, "tr=n", "l=" + log};
          break;
        case kVda:
          // The d file is a tvda work file chosen per run, so its value is read from the run.
          expected = {"i=" + input, "o=" + output, "d=" + Value(run, "d"), "l=" + log};
          EXPECT_TRUE(StartsWith(Value(run, "d"), process.WorkFolder() + Native("/tvda")));
          break;
        case kCopy:
          // The part copy reads the host's file even when it is binary; the first letter of t
          // follows the source's form, and pn and sn come from the typed name and the preset sheet
          // 1.
          expected = {std::string("t=") + (binary ? "btb" : "ata"), "i=" + source, "o=" + output,
                      "pn=COPY", "sn=1", "ml=" + log, "e=" + Value(run, "e")};
          break;
      }
      EXPECT_EQ(run.args, expected);

      // What the next program in the chain reads.
      const std::string back = folder.File("back");
      switch (c.kind) {
        case kIges:
        case kProE: {
          const std::vector<std::string> lines = ReadLines(output);
          ASSERT_GE(lines.size(), 3u);
          EXPECT_EQ(lines[2].substr(0, 7), "BRACKET");
          // Index 72 is column 73, where an IGES record carries its section letter; 'S' marks the
          // start section, whose third line begins with the part name.
          EXPECT_EQ(lines[2][72], 'S');
          break;
        }
        case kDxf:
          // The DXF output is read back by roduvev in the other direction (tm=da) and must give
          // status 0 and a file at `back`.
          EXPECT_EQ(RunStandIn("roduvev", {"tm=da", "i=" + output, "o=" + back, "tr=n",
                                           "l=" + folder.File("l")}),
                    0);
          break;
        case kVda:
          EXPECT_EQ(RunStandIn("zarizaro", {"i=" + output, "o=" + back,
                                            "d=" + folder.File("import.txt"),
                                            "l=" + folder.File("l")}),
                    0);
          break;
        case kCopy: {
          partfile::PartInfo info;
          ASSERT_EQ(partfile::GetPartInfo(output, info), 0);
          EXPECT_EQ(info.partName, "COPY");
          EXPECT_EQ(info.sheet, "1");
          // The format is reported padded, "ASCII " with a trailing blank, and follows the
          // source's form because no format button was clicked.
          EXPECT_EQ(info.format, binary ? "Binary" : "ASCII ");
          break;
        }
      }
      if (c.kind == kDxf || c.kind == kVda) {
        EXPECT_TRUE(platform::IsRegularFile(back));
        platform::RemoveFile(back);
      }

      const std::vector<JsonValue> opened = Events("open");
      const JsonValue* results = OpenedForm(opened, 2002);
      ASSERT_NE(results, nullptr);
      // For DXF the text checked next begins "DXF File generated.......\r\nLocation = " with the
      // output path, then a blank line and the "********Translator Log********" heading.
      EXPECT_EQ(ControlIn(*results, 2056)["text"].string, "TRANSLATOR RESULTS");
      EXPECT_TRUE(StartsWith(ControlIn(*results, 2054)["text"].string,
                             std::string(c.word) + " File generated.......\r\nLocation = " +
                                 output + "\r\n\r\n********Translator Log********\r\n"));
      EXPECT_FALSE(platform::PathExists(source)) << "the host's part file is deleted";
      EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
      // Removed so the next case meets neither the overwrite question nor, for the part copy, the
      // refusal of an existing part.
      platform::RemoveFile(output);
    }
  }
}

TEST_F(ExportPartTest, FormsOpenWithTheirPresets) {
  // Built from HostPart's defaults: name BRACKET, sheet 2, date 7142025 shown as " 7/14/2025" and
  // time 1435 as "14:35"; control 2048 shows it and 2023 the default folder.
  const std::string description =
      " Part Name: \n   BRACKET\n Sheet = 2\n Format = ASCII \n Date =  7/14/2025\n"
      " Time = 14:35\n";
  struct Case {
    int kind;
    int form;
    std::vector<std::pair<int, std::string>> texts;  // control, text ("~" + pattern: regex)
    std::vector<int> checked;
  };
  // IGES and Pro/ENGINEER preset the part name; DXF and VDA preset a file name from the lowercase
  // part name, the sheet and six more characters; the copy presets sheet 1 and leaves both names
  // empty.
  const Case cases[] = {
      {kIges, 2010, {{2033, "BRACKET"}, {2084, ""}, {2025, ""}}, {2082}},
      {kProE, 2020, {{2033, "BRACKET"}, {2084, ""}, {2025, ""}}, {2082}},
      {kDxf, 2012, {{2084, "~bracket_2[0-9a-z]{6}\\.dxf"}, {2025, ""}}, {2080}},
      {kVda, 2013, {{2084, "~bracket_2[0-9a-z]{6}\\.vda"}, {2025, ""}}, {}},
      {kCopy, 2017, {{2033, ""}, {2036, "1"}, {2045, ""}}, {2060}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    // Cancelling the first form gives -1, and only that form opens.
    EXPECT_EQ(Export(c.kind, HostPart(false), "cancel\n"), -1);
    const std::vector<JsonValue> opened = Events("open");
    ASSERT_EQ(opened.size(), 1u);
    const JsonValue& form = opened[0];
    EXPECT_EQ(form["template"].Int(), c.form);
    EXPECT_EQ(ControlIn(form, 2048)["text"].string, description);
    EXPECT_EQ(ControlIn(form, 2023)["text"].string, exports);
    for (const auto& [id, text] : c.texts) {
      const std::string shown = ControlIn(form, id)["text"].string;
      // A pattern such as "bracket_2[0-9a-z]{6}\.dxf" accepts "bracket_2a1b2c3.dxf", whose six
      // middle characters vary from run to run.
      if (!text.empty() && text[0] == '~') {
        EXPECT_TRUE(std::regex_match(shown, std::regex(text.substr(1)))) << id << ": " << shown;
      } else {
        EXPECT_EQ(shown, text) << id;
      }
    }
    for (int id : c.checked) EXPECT_TRUE(ControlIn(form, id)["checked"].boolean) << id;
  }
}

TEST_F(ExportPartTest, UnreadableSourceIsDescribedAsSuch) {
  // A file that is no part still opens the form, with the error text in place of the description.
  WriteFile(parts + Native("/junk.kpr"), "not a part at all\n");
  EXPECT_EQ(Export(kDxf, parts + Native("/junk.kpr"), "cancel\n"), -1);
  const std::vector<JsonValue> opened = Events("open");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(ControlIn(opened[0], 2048)["text"].string, "Error obtaining source Part Information!");
  // An empty name on sheet 0.
  EXPECT_TRUE(std::regex_match(ControlIn(opened[0], 2084)["text"].string,
                               std::regex("_0[0-9a-z]{6}\\.dxf")));
}

// Each refusal at OK shows its message and keeps the form open; nothing runs.
TEST_F(ExportPartTest, OkRefusalsKeepTheFormOpen) {
  struct Case {
    const char* name;
    int kind;
    std::string answers;
    std::string message;
    std::string icon;
    std::string defaultFolder;  // empty: the exports folder
  };
  // Blank names are refused with the stop icon and bad sheets with a warning; a double quote is
  // refused in any name or in the folder, the last case bringing it in through the host's default
  // folder.
  const Case cases[] = {
      {"IGES without names", kIges, "set 2033 \"\"\n", "A IGES VKT Part Name or IGES File Name is required!\n",
       "stop", ""},
      {"IGES part name of blanks", kIges, "set 2033 \"   \"\n",
       "A IGES VKT Part Name or IGES File Name is required!\n", "stop", ""},
      {"Pro/ENGINEER without names", kProE, "set 2033 \"\"\n",
       "A Pro/ENGINEER VKT Part Name or Pro/ENGINEER File Name is required!\n", "stop", ""},
      {"DXF without file name", kDxf, "set 2084 \"\"\n", "A DXF File Name is required!\n", "stop", ""},
      {"VDA file name of blanks", kVda, "set 2084 \"  \"\n", "A VDA File Name is required!\n", "stop",
       ""},
      {"copy without part name", kCopy, "set 2045 name\n", "A VKT Part Name is required!\n", "stop",
       ""},
      {"copy with a sheet that is no number", kCopy, "set 2033 P\nset 2036 x\n", "Enter an integer.",
       "warning", ""},
      {"copy with a sheet out of range", kCopy, "set 2033 P\nset 2036 10000\n",
       "Enter an integer between 0 and 9999.", "warning", ""},
      {"part name with a double quote", kIges, "set 2033 " + AnswerValue("A\"B") + "\n",
       forms::DoubleQuoteRefusalText("VKT Part Name"), "stop", ""},
      {"copy part name with a double quote", kCopy, "set 2033 " + AnswerValue("\"") + "\n",
       forms::DoubleQuoteRefusalText("VKT Part Name"), "stop", ""},
      {"file name with a double quote", kDxf, "set 2084 " + AnswerValue("a\" b=\"c") + "\n",
       forms::DoubleQuoteRefusalText("File Name"), "stop", ""},
      {"folder with a double quote", kVda, "", forms::DoubleQuoteRefusalText("Export To Folder"),
       "stop", "quote\"folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string defaultFolder = exports;
    if (!c.defaultFolder.empty()) {
      defaultFolder = folder.File(c.defaultFolder);
      platform::MakeFolder(defaultFolder);
    }
    const std::string source = HostPart(false);
    // OK raises the refusal, "answer OK" dismisses it with the form still open, and cancel then
    // closes the form, so the result is -1.
    EXPECT_EQ(Export(c.kind, source, c.answers + "click 1\nanswer OK\ncancel\n", defaultFolder), -1);
    const std::vector<JsonValue> messages = Events("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["text"].string, c.message);
    EXPECT_EQ(messages[0]["icon"].string, c.icon);
    const std::vector<JsonValue> closed = Events("close");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0]["result"].Int(), 2) << "closed only by the cancel after the refusal";
    EXPECT_TRUE(Runs().empty());
    EXPECT_FALSE(platform::PathExists(source));
  }
}

// A part name read from the part file is refused the same way as a typed one.
TEST_F(ExportPartTest, PartNameWithADoubleQuoteFromThePartFileIsRefused) {
  // The binary form holds the quote in the stored name; the form shows it unchanged and refuses it
  // only at OK.
  const std::string source = HostPart(true, "A\" o=\"B", 2);
  EXPECT_EQ(Export(kProE, source, "click 1\nanswer OK\ncancel\n"), -1);
  EXPECT_EQ(ControlIn(Events("open")[0], 2033)["text"].string, "A\" o=\"B");
  const std::vector<JsonValue> messages = Events("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["text"].string, forms::DoubleQuoteRefusalText("VKT Part Name"));
  EXPECT_TRUE(Runs().empty());
}

// The completed file name the form closes with.
TEST_F(ExportPartTest, FileNamesAreCompleted) {
  struct Case {
    int kind;
    std::string answers;
    std::string expected;  // "~" + pattern: a regex
  };
  // Typed names by example: "out.IGS" gets its extension lowercased, "a.b" gains ".dxf",
  // "Part.IGS" becomes "Part.vda", and "  lead.dxf " loses only its leading blanks, so ".dxf"
  // follows the trailing one. For Pro/ENGINEER a part name typed after a file name brings a new
  // generated name, while a file name typed last stands.
  const Case cases[] = {
      {kIges, "set 2033 \"\"\nset 2084 out.IGS\n", "out.igs"},
      {kIges, "", "~bracket_1[0-9a-z]{6}\\.igs"},  // sheet 1, whatever the source's sheet
      {kProE, "set 2084 x.kra\n", "x.kra"},
      {kProE, "set 2084 x.KRA\n", "x.kra"},
      {kProE, "set 2084 first\nset 2033 NEW\n", "~new_1[0-9a-z]{6}\\.kra"},
      {kProE, "set 2033 NEW\nset 2084 second\n", "second.kra"},
      {kDxf, "set 2084 a.b\n", "a.b.dxf"},
      {kDxf, "set 2084 a.dxf\n", "a.dxf"},
      {kDxf, "set 2084 \"  lead.dxf \"\n", "lead.dxf .dxf"},
      {kVda, "set 2084 Part.IGS\n", "Part.vda"},
      {kCopy, "set 2033 COPY\nset 2036 3\n", "~copy_3[0-9a-z]{6}\\.kpr"},
      {kCopy, "set 2033 COPY\nset 2045 mine.KPR\n", "mine.kpr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    EXPECT_EQ(Export(c.kind, HostPart(false), c.answers + "click 1\n" + kResults), 1);
    const std::vector<RecordedRun> runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    const std::string name = BaseName(Value(runs[0], "o"));
    if (c.expected[0] == '~') {
      EXPECT_TRUE(std::regex_match(name, std::regex(c.expected.substr(1)))) << name;
    } else {
      EXPECT_EQ(name, c.expected);
    }
    platform::RemoveFile(exports + Native("/") + name);
  }
}

TEST_F(ExportPartTest, ExistingExchangeFileIsReplacedOnlyWhenTheUserAgrees) {
  WriteFile(exports + Native("/out.dxf"), "old");
  // The first OK raises the question, No keeps the form open with nothing run, the second OK asks
  // again and Yes lets the run go.
  EXPECT_EQ(Export(kDxf, HostPart(false),
                   "set 2084 out.dxf\nclick 1\nanswer No\nclick 1\nanswer Yes\n" +
                       std::string(kResults)),
            1);
  const std::vector<JsonValue> messages = Events("message");
  ASSERT_EQ(messages.size(), 2u);
  for (const JsonValue& message : messages) {
    EXPECT_EQ(message["text"].string, translation::kOverwriteQuestion);
    EXPECT_EQ(message["icon"].string, "none");
    EXPECT_EQ(message["buttons"].string, "yesno");
  }
  EXPECT_EQ(messages[0]["answer"].string, "No");
  EXPECT_EQ(Runs().size(), 1u);
  // The one run replaced "old" with the translator's output.
  EXPECT_NE(ReadFile(exports + Native("/out.dxf")), "old");
}

// The output can never be the source, however the folder is written.
TEST_F(ExportPartTest, SourceItselfIsRefusedAsDestination) {
  KORAIE_SKIP_ON_WINDOWS("links in the file system");
  std::filesystem::create_directory_symlink(parts, folder.File("link"));
  // Four spellings of the source's folder: plain, through "..", with a trailing separator and
  // through a link; the typed "host" completes to host.dxf, the source's own name.
  const std::string folders[] = {parts, parts + Native("/../parts"), parts + Native("/"), folder.File("link")};
  for (const std::string& destination : folders) {
    SCOPED_TRACE(destination);
    // Written again each time because every Export deletes the host's part.
    const std::string source = HostPart(false, "BRACKET", 2, "host.dxf");
    EXPECT_EQ(Export(kDxf, source, "set 2084 host\nclick 1\nanswer OK\ncancel\n", destination), -1);
    const std::vector<JsonValue> messages = Events("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["text"].string, translation::kSameFileText);
    EXPECT_EQ(messages[0]["icon"].string, "stop");
    EXPECT_TRUE(Runs().empty());
  }
}

TEST_F(ExportPartTest, ExistingPartFileIsNeverReplaced) {
  const std::string source = HostPart(false, "BRACKET", 2, "host.kpr");
  WriteFile(exports + Native("/mine.kpr"), "kept");
  const struct {
    std::string folder;
    std::string name;
  } cases[] = {{exports, "mine"}, {parts, "host"}};  // the second is the source itself
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Writes the source again, which the previous Export deleted; in the second case the typed
    // "host" completes to host.kpr in parts, the source itself.
    HostPart(false, "BRACKET", 2, "host.kpr");
    EXPECT_EQ(Export(kCopy, source, "set 2033 P\nset 2045 " + c.name + "\nclick 1\nanswer OK\ncancel\n",
                     c.folder),
              -1);
    const std::vector<JsonValue> messages = Events("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["text"].string, translation::kExistingPartText);
    EXPECT_TRUE(Runs().empty());
  }
  EXPECT_EQ(ReadFile(exports + Native("/mine.kpr")), "kept");
}

// Radio choices are stored at the click and stay for later exports, also
// when the form was cancelled.
TEST_F(ExportPartTest, OptionChoicesOutliveTheirForm) {
  // Clicking 2083 in the IGES form and then cancelling still leaves that option set: the
  // Pro/ENGINEER form opens with 2083 checked and its run gets av=no.
  EXPECT_EQ(Export(kIges, HostPart(false), "click 2083\ncancel\n"), -1);
  EXPECT_EQ(Export(kProE, HostPart(false), "form 2020\nclick 1\n" + std::string(kResults)), 1);
  const std::vector<JsonValue> opened = Events("open");
  ASSERT_TRUE(OpenedForm(opened, 2020));
  EXPECT_TRUE(ControlIn(*OpenedForm(opened, 2020), 2083)["checked"].boolean);
  ASSERT_EQ(Runs().size(), 1u);
  EXPECT_EQ(Value(Runs()[0], "av"), "no");

  // Likewise 2079 in the DXF form gives tr=y and is still checked when the next DXF form opens.
  EXPECT_EQ(Export(kDxf, HostPart(false), "click 2079\nclick 1\n" + std::string(kResults)), 1);
  ASSERT_EQ(Runs().size(), 1u);
  EXPECT_EQ(Value(Runs()[0], "tr"), "y");
  EXPECT_EQ(Export(kDxf, HostPart(false), "cancel\n"), -1);
  EXPECT_TRUE(ControlIn(Events("open")[0], 2079)["checked"].boolean);
}

TEST_F(ExportPartTest, PartCopyFormatFollowsTheButtons) {
  struct Case {
    bool binarySource;
    const char* click;
    const char* code;
    int checkedOnOpening;
  };
  // A binary source opens with 2062 checked and an ASCII one with 2060; clicking 2060 makes the
  // second letter "a", 2062 makes it "b", and without a click the source's form is kept.
  const Case cases[] = {
      {true, "click 2060\n", "bta", 2062},
      {false, "click 2062\n", "atb", 2060},
      {true, "", "btb", 2062},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Export(kCopy, HostPart(c.binarySource),
                     std::string("set 2033 C\n") + c.click + "click 1\n" + kResults),
              1);
    EXPECT_TRUE(ControlIn(Events("open")[0], c.checkedOnOpening)["checked"].boolean);
    ASSERT_EQ(Runs().size(), 1u);
    EXPECT_EQ(Value(Runs()[0], "t"), c.code);
    platform::RemoveFile(Value(Runs()[0], "o"));
  }
}

TEST_F(ExportPartTest, CancelRunsNothingAndStillCleansUp) {
  // Binary sources, which would otherwise bring a conversion run for every kind but the copy.
  for (int kind : {kIges, kDxf, kVda, kCopy, kProE}) {
    SCOPED_TRACE(kind);
    const std::string source = HostPart(true);
    EXPECT_EQ(Export(kind, source, "cancel\n"), -1);
    EXPECT_TRUE(Runs().empty());
    EXPECT_FALSE(platform::PathExists(source));
    EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
  }
}

TEST_F(ExportPartTest, OtherKindsOnlyCleanUp) {
  // Each of these numbers returns 1 without opening a form or a message, yet the host's part is
  // still deleted.
  for (int kind : {0, 1, 6, 7, 10, 12, -3}) {
    SCOPED_TRACE(kind);
    const std::string source = HostPart(false);
    EXPECT_EQ(Export(kind, source, ""), 1);
    EXPECT_TRUE(Events("open").empty());
    EXPECT_TRUE(Events("message").empty());
    EXPECT_FALSE(platform::PathExists(source));
  }
}

// A folder from the host that its record cannot hold is refused whole.
TEST_F(ExportPartTest, TooLongHostFoldersAreRefused) {
  // "/" plus kDestinationFolderLimit characters is one over the limit: for a limit of 255 the
  // folder has 256 characters and is refused before any form opens, while the 255-character prefix
  // below is accepted.
  const std::string longFolder = "/" + std::string(exporting::kDestinationFolderLimit, 'f');
  const std::string source = HostPart(false);
  EXPECT_EQ(Export(kDxf, source, "answer OK\n", longFolder), -1);
  std::vector<JsonValue> messages = Events("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["text"].string,
            exporting::TooLongText("export folder", Native(longFolder), exporting::kDestinationFolderLimit));
  EXPECT_TRUE(Events("open").empty());
  EXPECT_FALSE(platform::PathExists(source));

  // One character less fits.
  const std::string fits = longFolder.substr(0, exporting::kDestinationFolderLimit);
  EXPECT_EQ(Export(kDxf, HostPart(false), "cancel\n", fits), -1);
  EXPECT_TRUE(Events("message").empty());
  EXPECT_EQ(ControlIn(Events("open")[0], 2023)["text"].string, Native(fits));

  // The source's folder is likewise one character over its own limit.
  const std::string deepSource =
      "/" + std::string(exporting::kSourceFolderLimit, 's') + Native("/part.kpr");
  EXPECT_EQ(Export(kDxf, deepSource, "answer OK\n"), -1);
  messages = Events("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0]["text"].string.find("folder of the part to export"), std::string::npos);
}

// A host path with a double quote reaches no translator: the results say why.
TEST_F(ExportPartTest, SourcePathWithADoubleQuoteRunsNothing) {
  KORAIE_SKIP_ON_WINDOWS("file names with a double quote");
  const std::string source = HostPart(false, "BRACKET", 2, "a\" o=\"x.kpr");
  EXPECT_EQ(Export(kIges, source, "click 1\n" + std::string(kResults)), 1);
  EXPECT_TRUE(Runs().empty());
  const std::vector<JsonValue> opened = Events("open");
      const JsonValue* results = OpenedForm(opened, 2002);
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(ControlIn(*results, 2056)["text"].string,
            "The Command Interpreter failed to execute a command.");
  EXPECT_NE(ControlIn(*results, 2054)["text"].string.find(
                "The translator command was not run: the input part path holds a double quote."),
            std::string::npos);
  EXPECT_FALSE(platform::PathExists(source));
}

// In a work folder that others may write to, every file of the run lies in
// this user's private folder inside it, and none is left afterwards.
TEST_F(ExportPartTest, SharedWorkFolderKeepsTheRunsFilesPrivate) {
  KORAIE_SKIP_ON_WINDOWS("a work folder shared by its mode, as /tmp is");
  const std::string shared = folder.File("shared");
  platform::MakeFolder(shared);
  // All permissions plus the sticky bit, like /tmp; "tmp" in the environment then points the run's
  // work files here.
  std::filesystem::permissions(shared, std::filesystem::perms::all |
                                           std::filesystem::perms::sticky_bit);
  env.Set("tmp", shared);
  EXPECT_EQ(Export(kVda, HostPart(true), "click 1\n" + std::string(kResults)), 1);
  const std::vector<RecordedRun> runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  // The private folder is shared/koraie-<UserKey>/; every file named in either run, the
  // conversion's output, log and error file and the VDA run's d and l files, must begin with it.
  const std::string own = shared + Native("/koraie-") + platform::UserKey() + Native("/");
  for (const std::string& file : {Value(runs[0], "o"), Value(runs[0], "ml"), Value(runs[0], "e"),
                                  Value(runs[1], "d"), Value(runs[1], "l")}) {
    EXPECT_EQ(file.rfind(own, 0), 0u) << file;
  }
  std::vector<platform::FolderEntry> entries;
  ASSERT_TRUE(platform::ListFolder(own, entries));
  // The private folder still exists, since ListFolder succeeds on it, but holds nothing after the
  // run.
  EXPECT_TRUE(entries.empty());
}

}  // namespace
}  // namespace koraie::test
