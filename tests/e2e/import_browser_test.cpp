// The three import exports called as a host calls them, with the script
// backend answering the browser: what it lists and how, sorting and history
// across calls, the files it opens, SAT files for the host, and Cancel.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "import/import_driver.h"
#include "koraie/koraie.h"
#include "naming/work_files.h"
#include "platform/files.h"
#include "state/environment_state.h"
#include "state/import_state.h"
#include "state/translation_settings.h"
#include "state/user_settings.h"
#include "support/clean_process.h"
#include "support/part_builders.h"
#include "support/script_session.h"
#include "support/test_support.h"

namespace koraie::test {
namespace {

// The browser's form template and the control ids of its file list and folder history list, as the
// script session reports them.
constexpr int kBrowser = 2005;
constexpr int kFileList = 2047;
constexpr int kHistory = 2049;

// A host buffer that shows whether anything was written into it.
struct HostBuffer {
  // Filled with '#' and ended with a terminator, so any string an entry point writes there changes
  // the content.
  HostBuffer() { std::memset(bytes, '#', sizeof bytes); bytes[sizeof bytes - 1] = '\0'; }
  // True only while all 511 bytes before the terminator are still '#'.
  bool Untouched() const { return std::string(bytes) == std::string(sizeof bytes - 1, '#'); }
  char bytes[512];
};

// Gives each test two fresh folders, one with a space in its name, plus helpers that call the
// three import entry points with host-style buffers and read the logged events.
class ImportExportsTest : public CleanProcessTest {
 protected:
  void SetUp() override {
    // Both folders sit inside the clean process folder and are created before each test.
    parts = process.File("parts");
    other = process.File("other parts");
    platform::MakeFolderTree(parts);
    platform::MakeFolderTree(other);
  }
  void Answer(const std::string& answers) {
    session.reset();  // the old session puts its variables back first
    session = std::make_unique<ScriptSession>(answers);
  }
  std::vector<JsonValue> Events(const std::string& kind) const { return session->Events(kind); }
  // Expects exactly one event of that kind; after the failed expectation, an empty JsonValue is
  // returned so the test can continue.
  JsonValue OnlyEvent(const std::string& kind) const {
    const std::vector<JsonValue> events = Events(kind);
    EXPECT_EQ(events.size(), 1u) << kind;
    return events.empty() ? JsonValue() : events.front();
  }
  // The one event of `kind` of the browser, among those of nested forms.
  JsonValue BrowserEvent(const std::string& kind) const {
    // Filters by the browser template, since nested forms log their own events of the same kind.
    std::vector<JsonValue> found;
    for (const JsonValue& event : Events(kind)) {
      if (event["template"].Int() == kBrowser) found.push_back(event);
    }
    EXPECT_EQ(found.size(), 1u) << kind;
    return found.empty() ? JsonValue() : found.front();
  }
  // Each file-list row as its cell strings; the tests read column 0 as name, 1 as size, 2 as type,
  // 3 as date and 4 as part name with sheet.
  static std::vector<std::vector<std::string>> Rows(const JsonValue& event) {
    std::vector<std::vector<std::string>> rows;
    for (const JsonValue& row : ControlIn(event, kFileList)["rows"].array) {
      std::vector<std::string> cells;
      for (const JsonValue& cell : row.array) cells.push_back(cell.string);
      rows.push_back(cells);
    }
    return rows;
  }
  static std::vector<std::string> Names(const JsonValue& event) {
    std::vector<std::string> names;
    for (const auto& row : Rows(event)) names.push_back(row.at(0));
    return names;
  }

  int CallImportPart(const std::string& folder) {
    // 99 marks a status the entry point never wrote.
    int status = 99;
    ImportPart(const_cast<char*>(folder.c_str()), name.bytes, path.bytes, &sheet, &ascii, &status);
    return status;
  }
  // satSwitch is passed by reference so the caller can check it after the call.
  int CallImportPartWSat(const std::string& folder, int& satSwitch) {
    int status = 99;
    ImportPartWSat(const_cast<char*>(folder.c_str()), name.bytes, path.bytes, &sheet, &ascii,
                   &satSwitch, &standard, &status);
    return status;
  }
  int CallImportSatFile(const std::string& folder) {
    int status = 99;
    ImportSatFile(const_cast<char*>(folder.c_str()), path.bytes, &status);
    return status;
  }

  std::string parts;
  std::string other;
  std::unique_ptr<ScriptSession> session;
  HostBuffer name;
  HostBuffer path;
  // -7 marks out-values that the entry points have not written.
  int sheet = -7;
  int ascii = -7;
  int standard = -7;
};

TEST_F(ImportExportsTest, CancelWritesOnlyTheStatus) {
  WriteFile(parts + Native("/a.igs"), "x");
  // Runs once with the browser cancelled and once with no answers at all; both must end as
  // cancelled.
  for (const char* answers : {"form 2005\ncancel\n", ""}) {
    SCOPED_TRACE(answers);
    // Each call gets a new session, so the event checks below see only the last call,
    // ImportSatFile.
    Answer(answers);
    EXPECT_EQ(CallImportPart(parts), KORAIE_RESULT_CANCELLED);
    int satSwitch = 1;
    Answer(answers);
    EXPECT_EQ(CallImportPartWSat(parts, satSwitch), KORAIE_RESULT_CANCELLED);
    // Cancel leaves the SAT switch as it was passed.
    EXPECT_EQ(satSwitch, 1);
    Answer(answers);
    EXPECT_EQ(CallImportSatFile(parts), KORAIE_RESULT_CANCELLED);
    EXPECT_EQ(OnlyEvent("open")["template"].Int(), kBrowser);
    EXPECT_TRUE(name.Untouched());
    EXPECT_TRUE(path.Untouched());
    EXPECT_EQ(sheet, -7);
    EXPECT_EQ(ascii, -7);
    EXPECT_EQ(standard, -7);
  }
}

TEST_F(ImportExportsTest, ListsTheHostFolderWithSizesTypesAndParts) {
  test::BinaryPartHeader header;
  header.name = "BRACKET";
  header.sheet = 3;
  // A binary part header named BRACKET on sheet 3, which shows in column 4 as "BRACKET/3".
  WriteFile(parts + Native("/bracket.kpr"), test::BinaryPart(header));
  WriteFile(parts + Native("/drawing.dxf"), std::string(1024, ' '));
  WriteFile(parts + Native("/notes.txt"), "");
  // A folder named like an IGES file.
  platform::MakeFolder(parts + Native("/sub.igs"));
  Answer("cancel\n");
  CallImportPart(parts);
  const JsonValue open = OnlyEvent("open");
  EXPECT_EQ(open["title"].string, "IMPORT PART");
  std::vector<std::vector<std::string>> rows = Rows(open);
  // Of the three files and one folder, only the three files are listed.
  ASSERT_EQ(rows.size(), 3u);
  // Sorted here because the browser's own order is not under test.
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows[0][0], "bracket.kpr");
  EXPECT_EQ(rows[0][1], "1KB");
  EXPECT_EQ(rows[0][2], "KoraVKT Part");
  EXPECT_EQ(rows[0][4], "BRACKET/3");
  EXPECT_EQ((std::vector<std::string>{rows[1][0], rows[1][1], rows[1][2], rows[1][4]}),
            (std::vector<std::string>{"drawing.dxf", "2KB", "DXF File", ""}));
  EXPECT_EQ(rows[2][2], "File");
  EXPECT_EQ(rows[2][3].size(), 19u);  // MM/DD/YYYY hh:mm AM
}

// The sizes order differently from the names, so a size sort can be told from the name order.
TEST_F(ImportExportsTest, SortDirectionsCarryOverToTheNextCall) {
  WriteFile(parts + Native("/b.igs"), std::string(3000, 'x'));
  WriteFile(parts + Native("/a.igs"), std::string(10, 'x'));
  WriteFile(parts + Native("/c.igs"), std::string(1500, 'x'));
  // One click on header 1 sorts by size ascending: 10, 1500, 3000 bytes.
  Answer("header 2047 1\ncancel\n");
  CallImportPart(parts);
  // Names are read from the close event, so the list is checked as the browser left it.
  EXPECT_EQ(Names(OnlyEvent("close")), (std::vector<std::string>{"a.igs", "c.igs", "b.igs"}));
  // The same single click on the next call gives descending order, so the direction carries over
  // between calls.
  Answer("header 2047 1\ncancel\n");
  CallImportPart(parts);
  EXPECT_EQ(Names(OnlyEvent("close")), (std::vector<std::string>{"b.igs", "c.igs", "a.igs"}));
  // With a click on column 0 first, the size click gives ascending order again.
  Answer("header 2047 0\nheader 2047 1\ncancel\n");
  CallImportPart(parts);
  EXPECT_EQ(Names(OnlyEvent("close")), (std::vector<std::string>{"a.igs", "c.igs", "b.igs"}));
}

TEST_F(ImportExportsTest, BrowsedFolderIsRememberedAndStored) {
  WriteFile(other + Native("/there.sat"), "");
  // Click the folder button 2022, navigate to `other` in folder form 2003, confirm with 2029, then
  // cancel the browser.
  Answer("click 2022\nform 2003\nnavigate 1119 " + other + "\nclick 2029\ncancel\n");
  CallImportPart(parts);
  const JsonValue close = BrowserEvent("close");
  EXPECT_EQ(Names(close), std::vector<std::string>{"there.sat"});
  const JsonValue& history = ControlIn(close, kHistory);
  // Two history items, the newest first.
  ASSERT_EQ(history["items"].array.size(), 2u);
  EXPECT_EQ(history["items"][0].string, other);
  EXPECT_EQ(state::Import().lastImportFolder, other);
  // The history is also saved in the user profile, IMPD0 newest and IMPD1 next.
  EXPECT_EQ(state::UserSettings().GetProfileString(state::kImportExportSection, "IMPD0"), other);
  EXPECT_EQ(state::UserSettings().GetProfileString(state::kImportExportSection, "IMPD1"), parts);

  // Whatever folder the host passes next, browsing starts where the user went.
  Answer("cancel\n");
  // `parts` is passed, yet the listing shows `other`.
  CallImportSatFile(parts);
  EXPECT_EQ(Names(OnlyEvent("open")), std::vector<std::string>{"there.sat"});
  EXPECT_EQ(ControlIn(OnlyEvent("open"), kHistory)["selected"].Int(), 0);
}

TEST_F(ImportExportsTest, FolderButtonAsksTheExternalSelectorOnVersionFive) {
  WriteFile(other + Native("/there.sat"), "");
  // On platform version 5 the folder button goes to the external selector, and
  // KORA_PATHPICK_ANSWER sets the folder it returns.
  process.Env().Set("KORA_PLATFORM_VERSION", "5");
  process.UseStandIns();
  process.Env().Set("KORA_PATHPICK_ANSWER", other);
  Answer("click 2022\ncancel\n");
  CallImportSatFile(parts);
  EXPECT_EQ(Names(OnlyEvent("close")), std::vector<std::string>{"there.sat"});
  EXPECT_EQ(state::Import().lastImportFolder, other);
  EXPECT_EQ(state::UserSettings().GetProfileString(state::kImportExportSection, "IMPD0"), other);
}

TEST_F(ImportExportsTest, ImportSatFileListsSatFilesAndHandsOneBack) {
  WriteFile(parts + Native("/PART.SAT"), "");
  WriteFile(parts + Native("/body.sat"), "");
  WriteFile(parts + Native("/a.igs"), "");
  Answer("form 2005\ndblclick 2047 PART.SAT\n");
  // The chosen path comes back through the path buffer, in forward-slash form as Forward gives it.
  EXPECT_EQ(CallImportSatFile(parts), KORAIE_RESULT_SAT_CHOSEN);
  EXPECT_EQ(std::string(path.bytes), Forward(parts + "/PART.SAT"));
  // Only the two SAT files are listed; the case of the extension does not matter.
  std::vector<std::string> names = Names(OnlyEvent("open"));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"PART.SAT", "body.sat"}));
  const JsonValue close = OnlyEvent("close");
  EXPECT_EQ(close["result"].Int(), 1);
  // Closed with result 1 and no exhausted mark.
  EXPECT_FALSE(close.Has("exhausted"));
  EXPECT_TRUE(Events("message").empty());
  EXPECT_EQ(Events("open").size(), 1u);  // no option form, no results window
}

TEST_F(ImportExportsTest, SatSwitchDecidesTheTypeTextOnly) {
  WriteFile(parts + Native("/PART.SAT"), "");
  for (int listed : {0, 1}) {
    SCOPED_TRACE(listed);
    int satSwitch = listed;
    // After the double-click, form 2019 opens and is confirmed with button 1.
    Answer("dblclick 2047 PART.SAT\nform 2019\nclick 1\n");
    EXPECT_EQ(CallImportPartWSat(parts, satSwitch), KORAIE_RESULT_SAT_CHOSEN);
    const std::vector<std::vector<std::string>> rows = Rows(BrowserEvent("open"));
    ASSERT_EQ(rows.size(), 1u);
    // Switch 1 labels the file "SAT File"; switch 0 gives the plain "File".
    EXPECT_EQ(rows[0][2], listed ? "SAT File" : "File");
    // Opened, it is a SAT file either way.
    EXPECT_EQ(std::string(path.bytes), Forward(parts + "/PART.SAT"));
  }
}

TEST_F(ImportExportsTest, OpenedFilesAreClassifiedAndRefusedFilesKeepTheBrowserOpen) {
  const std::string samples = KORAIE_IMPORT_SAMPLES;
  // From the samples folder, or made here.
  for (const char* fileName : {"blender_empty_ascii.stl", "notes.kpr"}) {
    SCOPED_TRACE(fileName);
    const std::string sample = samples + Native("/") + fileName;
    // The sample is copied when present; otherwise, and always for notes.kpr, a short text is
    // written, which is no valid part in either case.
    WriteFile(parts + Native("/") + fileName, platform::PathExists(sample) ? ReadFile(sample) : "notes\n");
    Answer(std::string("dblclick 2047 ") + fileName + "\nanswer OK\ncancel\n");
    // Each file is refused, so the script acknowledges the message and then cancels.
    EXPECT_EQ(CallImportPart(parts), KORAIE_RESULT_CANCELLED);
    const JsonValue message = OnlyEvent("message");
    EXPECT_EQ(message["text"].string,
              "The selected file is not a valid VKT Part File,\nIGES File, DXF File, VDA File, or SAT File.\n");
    EXPECT_EQ(message["caption"].string, "   ERROR");
    EXPECT_EQ(message["icon"].string, "stop");
    EXPECT_EQ(message["buttons"].string, "ok");
    // Close result 2 is the later cancel, which shows the browser stayed open after the refusal.
    EXPECT_EQ(OnlyEvent("close")["result"].Int(), 2);
    EXPECT_FALSE(OnlyEvent("close").Has("exhausted"));
  }
  // Each attempt's log and error files are gone afterwards.
  std::vector<platform::FolderEntry> left;
  platform::ListFolder(naming::WorkFileFolder(), left);
  for (const platform::FolderEntry& entry : left) {
    // rfind(prefix, 0) returns 0 only for names that start with the prefix, so no "tlog" or "terr"
    // file may remain.
    EXPECT_NE(entry.name.rfind("tlog", 0), 0u) << entry.name;
    EXPECT_NE(entry.name.rfind("terr", 0), 0u) << entry.name;
  }
}

TEST_F(ImportExportsTest, DoubleClickOnNothingDoesNothing) {
  WriteFile(parts + Native("/a.igs"), "");
  // A double-click on no row, then one on a name that is not listed.
  Answer("dblclick 2047\ndblclick 2047 missing.igs\ncancel\n");
  EXPECT_EQ(CallImportPart(parts), KORAIE_RESULT_CANCELLED);
  EXPECT_TRUE(Events("message").empty());
  EXPECT_TRUE(Events("error").empty());
}

TEST_F(ImportExportsTest, PipeAmongTheFilesIsListedButNeverOpened) {
  KORAIE_SKIP_ON_WINDOWS("pipes in the file system");
  // A FIFO named like a DXF file.
  ASSERT_TRUE(MakeFifo(parts + Native("/pipe.dxf")));
  Answer("dblclick 2047 pipe.dxf\nanswer OK\ncancel\n");
  EXPECT_EQ(CallImportPart(parts), KORAIE_RESULT_CANCELLED);
  // It is listed like a file, but a double-click only brings the error message.
  EXPECT_EQ(Names(OnlyEvent("open")), std::vector<std::string>{"pipe.dxf"});
  EXPECT_EQ(OnlyEvent("message")["caption"].string, "   ERROR");
}

}  // namespace
}  // namespace koraie::test
