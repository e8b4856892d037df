// The import browser form with the driver's part played by the test: its
// folder history, columns, sorting clicks, opened files and the widths it
// stores.
#include "forms/import_browser_dialog.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "forms/folder_history.h"
#include "forms/settings_not_saved.h"
#include "platform/errors.h"
#include "state/import_state.h"
#include "state/translation_settings.h"
#include "state/user_settings.h"
#include "support/clean_process.h"
#include "support/script_session.h"
#include "support/test_support.h"

namespace koraie::forms {
namespace {

using test::ControlIn;
using test::ScriptSession;

// Every history and column-width entry in these tests lives under this one profile section.
constexpr const char* kSection = state::kImportExportSection;

// Transcripts carry the library's bytes read as Latin-1.
std::string Latin1AsUtf8(const std::string& bytes) {
  std::string text;
  for (char c : bytes) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else {
      text += static_cast<char>(0xC0 | (byte >> 6));
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return text;
}

class ImportBrowserDialogTest : public test::CleanProcessTest {
 protected:
  void Store(const std::string& name, const std::string& value) {
    // ASSERT inside a void helper returns only from the helper, but the failure still marks the
    // test as failed.
    ASSERT_TRUE(state::UserSettings().WriteProfileString(kSection, name, value));
  }
  std::string Stored(const std::string& name) {
    return state::UserSettings().GetProfileString(kSection, name, "<none>");
  }

  // Actions that record what the form asks for.
  ImportBrowserActions Actions() {
    ImportBrowserActions actions;
    actions.scan = [this](const std::string& folder) {
      scanned.push_back(folder);
      // Every folder scans to the same two fixture rows. The record of folders tells tests when
      // the browser rescanned.
      return rows;
    };
    actions.sort = [this](int column) {
      sorted.push_back(column);
      // The fake sort always returns the fixture rows reversed, whichever column is asked for.
      return SortedRows{std::vector<ui::ListRow>(rows.rbegin(), rows.rend()), true};
    };
    actions.chooseFolder = [this](const std::string& current) -> std::optional<std::string> {
      choiceStarts.push_back(current);
      // An empty chosenFolder plays a cancelled folder dialog. The starting folder is recorded
      // either way.
      if (chosenFolder.empty()) return std::nullopt;
      return chosenFolder;
    };
    actions.openFile = [this](const std::string& folder, const std::string& name) {
      opened.push_back(folder + "|" + name);
      // Only take.igs opens successfully. A failed open leaves the browser running.
      return name == "take.igs";
    };
    return actions;
  }

  // Runs the browser on `folder` with `answers`; the form's result.
  int Run(const std::string& folder, const std::string& answers) {
    session.reset();  // its variables are put back before the next session sets its own
    session = std::make_unique<ScriptSession>(answers);
    ImportPartDialog dialog(Actions());
    dialog.folder = folder;
    const int result = dialog.DoModal();
    // The dialog's final folder and chosen flag are copied out before it is destroyed, so tests
    // can check them after Run.
    leftFolder = dialog.folder;
    folderChosen = dialog.folderChosen;
    return result;
  }
  test::JsonValue Opened() const { return OnlyEvent("open"); }
  test::JsonValue Closed() const { return OnlyEvent("close"); }
  // Exactly one event of the kind is expected. If there is none, an empty value is returned, so
  // callers still get a value after the failure is reported.
  test::JsonValue OnlyEvent(const std::string& kind) const {
    const std::vector<test::JsonValue> events = session->Events(kind);
    EXPECT_EQ(events.size(), 1u);
    return events.empty() ? test::JsonValue() : events.front();
  }
  static std::vector<std::string> Items(const test::JsonValue& event) {
    std::vector<std::string> items;
    for (const test::JsonValue& item : ControlIn(event, ImportPartDialog::kHistoryList)["items"].array) {
      items.push_back(item.string);
    }
    return items;
  }
  static std::vector<std::string> FirstCells(const test::JsonValue& event) {
    std::vector<std::string> cells;
    for (const test::JsonValue& row : ControlIn(event, ImportPartDialog::kFileList)["rows"].array) {
      cells.push_back(row[0].string);
    }
    return cells;
  }

  // These are the rows every scan returns, in this order. Their first cells are the file names the
  // tests compare.
  std::vector<ui::ListRow> rows = {
      {{"a.igs", "1KB", "IGS File", "01/01/2024 00:00 AM", ""}, 0, false},
      {{"take.igs", "2KB", "IGS File", "01/01/2024 00:00 AM", ""}, 1, false},
  };
  std::vector<std::string> scanned;
  std::vector<int> sorted;
  std::vector<std::string> opened;
  std::string chosenFolder;
  std::vector<std::string> choiceStarts;
  // Where the last browser was left, and whether the user chose that folder.
  std::string leftFolder;
  bool folderChosen = false;
  std::unique_ptr<ScriptSession> session;
};

// With no stored history, the browser opens on its template with five titled columns at their
// default widths. It scans the given folder once and lists that folder as the only, selected,
// history entry.
TEST_F(ImportBrowserDialogTest, OpensWithTemplateColumnsAndTheScannedFolder) {
  EXPECT_EQ(Run("/parts/one", "cancel\n"), ui::kResultCancel);
  const test::JsonValue open = Opened();
  EXPECT_EQ(open["template"].Int(), kImportBrowserId);
  EXPECT_EQ(open["title"].string, "IMPORT PART");
  EXPECT_EQ(ControlIn(open, ImportPartDialog::kCancelButton)["text"].string, "Cancel");
  EXPECT_EQ(ControlIn(open, ImportPartDialog::kResetButton)["text"].string, "Reset");
  const test::JsonValue& columns = ControlIn(open, ImportPartDialog::kFileList)["columns"];
  const char* titles[] = {"File Name", "Size", "Type", "Modified", "VKT Part Name/Sheet"};
  ASSERT_EQ(columns.array.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(columns[i]["title"].string, titles[i]);
    EXPECT_EQ(columns[i]["width"].Int(), kDefaultColumnWidths[i]);
  }
  EXPECT_EQ(scanned, std::vector<std::string>{"/parts/one"});
  EXPECT_EQ(FirstCells(open), (std::vector<std::string>{"a.igs", "take.igs"}));
  EXPECT_EQ(Items(open), std::vector<std::string>{"/parts/one"});
  EXPECT_EQ(ControlIn(open, ImportPartDialog::kHistoryList)["selected"].Int(), 0);
}

TEST_F(ImportBrowserDialogTest, HistoryFromTheStoreFoundWithoutRegardToCase) {
  Store("IMPD0", "/parts/one");
  Store("IMPD1", "/Parts/Two");
  Store("IMPD2", "/parts/three");
  // "/PARTS/two" matches the stored "/Parts/Two" without regard to case. That entry is selected at
  // index 1, keeping its stored spelling, and nothing is inserted.
  Run("/PARTS/two", "cancel\n");
  const test::JsonValue open = Opened();
  EXPECT_EQ(Items(open), (std::vector<std::string>{"/parts/one", "/Parts/Two", "/parts/three"}));
  EXPECT_EQ(ControlIn(open, ImportPartDialog::kHistoryList)["selected"].Int(), 1);

  Run("/elsewhere", "cancel\n");
  // A folder missing from the history is put on top and selected. The store is not written.
  EXPECT_EQ(Items(Opened()),
            (std::vector<std::string>{"/elsewhere", "/parts/one", "/Parts/Two", "/parts/three"}));
  EXPECT_EQ(ControlIn(Opened(), ImportPartDialog::kHistoryList)["selected"].Int(), 0);
  // Only the folder button writes the history.
  EXPECT_EQ(Stored("IMPD0"), "/parts/one");
  EXPECT_EQ(Stored("IMPD3"), "<none>");
}

// Bad stored entries are handled by what the browser shows and reads back. An empty or overlong
// entry ends the list there, while odd bytes and blanks are kept as they are. The store itself is
// never rewritten by opening.
TEST_F(ImportBrowserDialogTest, StoredHistoryValuesAreOutsideInput) {
  struct Case {
    const char* label;
    std::vector<std::string> values;
    std::vector<std::string> shown;
  };
  const std::string overlong(kHistoryEntryLimit + 1, 'x');
  const Case cases[] = {
      {"empty in the middle", {"/a", "", "/c"}, {"/a"}},
      {"overlong", {"/a", overlong, "/c"}, {"/a"}},
      {"garbled bytes kept as they are", {"/\x01\xFF\"q", " /blank "}, {"/\x01\xFF\"q", " /blank "}},
      {"first empty", {"", "/b"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Every slot is reset to "" first, so values from one case do not leak into the next.
    for (int i = 0; i < kStoredHistoryEntries; ++i) Store("IMPD" + std::to_string(i), "");
    for (std::size_t i = 0; i < c.values.size(); ++i) Store("IMPD" + std::to_string(i), c.values[i]);
    std::vector<std::string> before;
    for (int i = 0; i < kStoredHistoryEntries; ++i) before.push_back(Stored("IMPD" + std::to_string(i)));
    Run("/current", "cancel\n");
    std::vector<std::string> expected = {"/current"};
    for (const std::string& shown : c.shown) expected.push_back(Latin1AsUtf8(shown));
    EXPECT_EQ(Items(Opened()), expected);
    // ReadFolderHistory must agree with what the browser shows after the current folder.
    EXPECT_EQ(ReadFolderHistory(state::UserSettings()), c.shown);
    for (int i = 0; i < kStoredHistoryEntries; ++i) {
      EXPECT_EQ(Stored("IMPD" + std::to_string(i)), before[static_cast<std::size_t>(i)]);
    }
  }
}

TEST_F(ImportBrowserDialogTest, PickedEntryMovesToTopAndIsStoredByTheFolderButtonOnly) {
  Store("IMPD0", "/one");
  Store("IMPD1", "/two");
  Store("IMPD2", "/three");
  chosenFolder = "/chosen";
  // Picking index 2 moves "/three" to the top, rescans it and sets folderChosen. The store still
  // holds the old order.
  Run("/one", "select 2049 2\ncancel\n");
  EXPECT_EQ(Items(Closed()), (std::vector<std::string>{"/three", "/one", "/two"}));
  EXPECT_EQ(ControlIn(Closed(), ImportPartDialog::kHistoryList)["selected"].Int(), 0);
  EXPECT_EQ(leftFolder, "/three");
  EXPECT_TRUE(folderChosen);
  EXPECT_EQ(scanned, (std::vector<std::string>{"/one", "/three"}));
  EXPECT_EQ(Stored("IMPD0"), "/one") << "picking is not stored";

  scanned.clear();
  // The second browser opens on the old stored order. Picking index 1 puts "/two" on top, and the
  // folder button then starts its dialog at "/two". "/chosen" goes on top of the list and is
  // written along with every slot.
  Run("/one", "select 2049 1\nclick 2022\ncancel\n");
  // The store still held the old order when this browser opened.
  EXPECT_EQ(Items(Closed()), (std::vector<std::string>{"/chosen", "/two", "/one", "/three"}));
  EXPECT_EQ(leftFolder, "/chosen");
  EXPECT_TRUE(folderChosen);
  EXPECT_EQ(choiceStarts, std::vector<std::string>{"/two"}) << "the choice starts where the browser is";
  EXPECT_EQ(scanned.back(), "/chosen");
  // The list has four entries, so the last two of the six slots are written as empty strings.
  const char* stored[] = {"/chosen", "/two", "/one", "/three", "", ""};
  for (int i = 0; i < kStoredHistoryEntries; ++i) {
    EXPECT_EQ(Stored("IMPD" + std::to_string(i)), stored[i]);
  }
}

TEST_F(ImportBrowserDialogTest, SevenEntriesShownSixStored) {
  for (int i = 0; i < kStoredHistoryEntries; ++i) Store("IMPD" + std::to_string(i), "/f" + std::to_string(i));
  // Six stored entries plus the current folder make seven shown. "/f3" already sits at index 4
  // (current, f0, f1, f2, f3), so it is selected where it is.
  chosenFolder = "/f3";  // already there: selected, not inserted
  Run("/current", "click 2022\ncancel\n");
  EXPECT_EQ(Items(Closed()).size(), 7u);
  EXPECT_EQ(ControlIn(Closed(), ImportPartDialog::kHistoryList)["selected"].Int(), 4);
  // Only six slots are kept: the current folder is put first and "/f5" falls off. A seventh key is
  // never written.
  const char* stored[] = {"/current", "/f0", "/f1", "/f2", "/f3", "/f4"};
  for (int i = 0; i < kStoredHistoryEntries; ++i) {
    EXPECT_EQ(Stored("IMPD" + std::to_string(i)), stored[i]);
  }
  EXPECT_EQ(Stored("IMPD6"), "<none>");
}

TEST_F(ImportBrowserDialogTest, CancelledFolderChoiceChangesNothing) {
  Store("IMPD0", "/one");
  Run("/one", "click 2022\ncancel\n");
  // A cancelled folder dialog causes no rescan, no folder change, no chosen flag and no store
  // write.
  EXPECT_EQ(scanned.size(), 1u);
  EXPECT_EQ(leftFolder, "/one");
  EXPECT_FALSE(folderChosen);
  EXPECT_EQ(Stored("IMPD1"), "<none>");
}

TEST_F(ImportBrowserDialogTest, HeaderClicksSortAndTheSelectionFollowsItsRow) {
  // The first sort reverses the rows to take.igs, a.igs, and selecting index 0 picks take.igs. The
  // second sort returns the same reversed order, and the selection still follows take.igs at index
  // 0.
  Run("/p", "header 2047 1\nselect 2047 0\nheader 2047 4\ncancel\n");
  EXPECT_EQ(sorted, (std::vector<int>{1, 4}));
  const test::JsonValue closed = Closed();
  const test::JsonValue& list = ControlIn(closed, ImportPartDialog::kFileList);
  ASSERT_EQ(list["rows"].array.size(), 2u);
  // The fake sort reverses the rows; the selected "take.igs" row moved with it.
  EXPECT_EQ(FirstCells(Closed()), (std::vector<std::string>{"take.igs", "a.igs"}));
  ASSERT_EQ(list["selected"].array.size(), 1u);
  EXPECT_EQ(list["selected"][0].Int(), 0);
}

TEST_F(ImportBrowserDialogTest, DoubleClickOpensTheFileAndOnlyTheDriverEndsWithOk) {
  // A double click with no file named opens nothing. The a.igs open fails and the browser stays.
  // The take.igs open succeeds and ends the dialog with OK.
  EXPECT_EQ(Run("/p", "dblclick 2047\ndblclick 2047 a.igs\ndblclick 2047 take.igs\n"), ui::kResultOk);
  EXPECT_EQ(opened, (std::vector<std::string>{"/p|a.igs", "/p|take.igs"}));
  EXPECT_FALSE(Closed().Has("exhausted"));
}

TEST_F(ImportBrowserDialogTest, ColumnWidthsAreStoredOnEveryEnding) {
  const int stored[] = {90, 45, 80, 150, 300};
  for (int i = 0; i < 5; ++i) Store("IMPCWid" + std::to_string(i), std::to_string(stored[i]));
  // Column 2's value is not a number, so it opens at its default width of 100. The widths stored
  // back on each ending replace "wide" with 100.
  Store("IMPCWid2", "wide");  // not a number: the default
  // The three endings are a cancel, a script that runs out, and a successful open. Every one of
  // them stores the widths.
  const std::string endings[] = {"cancel\n", "", "dblclick 2047 take.igs\n"};
  for (const std::string& answers : endings) {
    SCOPED_TRACE(answers);
    Run("/p", answers);
    const test::JsonValue open = Opened();
    const test::JsonValue& columns = ControlIn(open, ImportPartDialog::kFileList)["columns"];
    EXPECT_EQ(columns[0]["width"].Int(), 90);
    EXPECT_EQ(columns[2]["width"].Int(), 100);
    const char* expected[] = {"90", "45", "100", "150", "300"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Stored("IMPCWid" + std::to_string(i)), expected[i]);
    EXPECT_TRUE(session->Events("message").empty()) << "a write that succeeds tells nothing";
  }
  // After this run's click and cancel, every stored width equals its default.
  Run("/p", "click 2052\ncancel\n");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Stored("IMPCWid" + std::to_string(i)), std::to_string(kDefaultColumnWidths[i]));
  }
}

// A store whose lock another process keeps: every write that fails (the
// folder button's history, the widths when the browser ends) is told once,
// the browser goes on, and what the store held stays.
TEST_F(ImportBrowserDialogTest, AWriteTheStoreRefusesIsToldOnceAndLosesNothing) {
  KORAIE_SKIP_ON_WINDOWS("the store's lock");
  Store("IMPD0", "/one");
  Store("IMPCWid0", "90");
  const std::string storePath = state::UserSettings().path();
  const std::string before = test::ReadFile(storePath);
  chosenFolder = "/chosen";
  struct Case {
    const char* answers;
    std::size_t failedWrites;
    const char* leftIn;
  };
  // The folder button plus cancel fails two writes (history and widths), while a plain cancel or a
  // successful open fails one. Each "answer OK" follows the action whose write failed.
  const Case cases[] = {
      {"click 2022\nanswer OK\ncancel\nanswer OK\n", 2, "/chosen"},
      {"cancel\nanswer OK\n", 1, "/one"},
      {"dblclick 2047 take.igs\nanswer OK\n", 1, "/one"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    test::HeldStoreLock held(storePath);
    ASSERT_TRUE(held.Held());
    Run("/one", c.answers);
    const std::vector<test::JsonValue> messages = session->Events("message");
    ASSERT_EQ(messages.size(), c.failedWrites);
    for (const test::JsonValue& message : messages) {
      EXPECT_EQ(message["text"].string,
                SettingsNotSavedText(state::ApplicationName(), storePath, platform::ErrorText(EWOULDBLOCK)));
      EXPECT_EQ(message["caption"].string, state::ApplicationName());
      EXPECT_EQ(message["icon"].string, "stop");
    }
    EXPECT_TRUE(session->Events("error").empty()) << "each message came where its answer waited";
    EXPECT_EQ(leftFolder, c.leftIn);
    EXPECT_EQ(scanned.back(), c.leftIn) << "the browser went on";
    // A refused write must leave the store file byte for byte as it was before.
    EXPECT_EQ(test::ReadFile(storePath), before);
  }
}

// The message names the application, puts the store path on its own line, and ends with the reason
// followed by a full stop.
TEST(SettingsNotSavedText, NamesTheApplicationTheStoreAndTheReason) {
  EXPECT_EQ(SettingsNotSavedText("koraie", "/home/ann/.config/KORA Technologies/koraie.ini",
                                 "Resource temporarily unavailable"),
            "The settings of koraie could not be saved in\n"
            "/home/ann/.config/KORA Technologies/koraie.ini\n"
            "Resource temporarily unavailable.");
}

}  // namespace
}  // namespace koraie::forms
