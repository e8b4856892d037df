// ReleaseInfo called as a host calls it, the script backend answering the
// window, over release notes written for each case.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "forms/settings_not_saved.h"
#include "koraie/koraie.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "state/user_settings.h"
#include "support/clean_process.h"
#include "support/script_session.h"

namespace koraie::test {
namespace {

// The ten control ids that VisibleButtons reads, in the order TemplateAsDocumented expects the
// template to list them.
constexpr int kFeatureButtons[] = {2059, 2061, 2063, 2065, 2067, 2069, 2071, 2073, 2074, 2075};

// An information file with `count` titles "Feature N" and a section each.
std::string InfoFile(int count) {
  // The result is a free first line, a ##TITLES block with one title per line, then one ##N
  // section per title; InfoFile(2) gives the titles "Feature 1" and "Feature 2" and the sections
  // ##1 and ##2, each closed by ##END.
  std::string text = "Notes of a release\n##TITLES\n";
  for (int n = 1; n <= count; ++n) text += "Feature " + std::to_string(n) + "\n";
  text += "##END\n";
  for (int n = 1; n <= count; ++n) {
    // Each section has two LF-ended lines, which FeatureTexts expects back as "Text of feature
    // N.\r\nSecond line.\r\n".
    text += "##" + std::to_string(n) + "\nText of feature " + std::to_string(n) + ".\nSecond line.\n##END\n";
  }
  return text;
}

class ReleaseInfoExport : public CleanProcessTest {
 protected:
  void SetUp() override {
    // KORA_IE_RELEASE_NOTES points ReleaseInfo at a fresh folder, so each test reads only the
    // notes it writes; TheProjectsOwnNotes unsets it.
    notes = process.File("notes");
    platform::MakeFolder(notes);
    process.Env().Set("KORA_IE_RELEASE_NOTES", notes);
  }
  void WriteNotes(const std::string& name, const std::string& content) {
    // The case loops call this again with the same names, so each case writes its own index and
    // information file.
    WriteFile(notes + "/" + name, content);
  }
  // Runs ReleaseInfo with `answers` and returns the session for its events.
  std::unique_ptr<ScriptSession> Run(const std::string& answers) {
    // The session is built before ReleaseInfo runs so that its answers are in place when the
    // window opens, and it is returned so the caller can read the events recorded during the call.
    auto session = std::make_unique<ScriptSession>(answers);
    ReleaseInfo();
    return session;
  }
  // Only buttons whose "visible" flag is set are kept, in kFeatureButtons order; the tests then
  // expect their texts to be "Feature 1", "Feature 2" and so on.
  static std::vector<std::string> VisibleButtons(const JsonValue& event) {
    std::vector<std::string> texts;
    for (int id : kFeatureButtons) {
      const JsonValue& button = ControlIn(event, id);
      if (button["visible"].boolean) texts.push_back(button["text"].string);
    }
    return texts;
  }
  static std::vector<std::string> Items(const JsonValue& event) {
    std::vector<std::string> items;
    // Control 2076 is the list whose items the tests compare with the release names of the index.
    for (const JsonValue& item : ControlIn(event, 2076)["items"].array) items.push_back(item.string);
    return items;
  }
  std::string notes;
};

TEST_F(ReleaseInfoExport, TemplateAsDocumented) {
  WriteNotes("rel_info_files", "5.1#a\n");
  WriteNotes("a", InfoFile(2));
  // The answers expect form 2008 to open, then click control 1, whose id the close event reports
  // as its result.
  auto session = Run("form 2008\nclick 1\n");
  auto open = session->Events("open");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]["title"].string, "NEW  KORAVKT FEATURES");
  // Collects the id of every control of the first opening, in the template's order.
  const std::vector<int> ids = [&] {
    std::vector<int> found;
    for (const JsonValue& control : open[0]["controls"].array) found.push_back(control["id"].Int());
    return found;
  }();
  // Streaming the id makes a failure say which of the three controls is missing.
  for (int id : {1, 2053, 2076}) EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  // The feature buttons come in their documented order.
  std::vector<int> buttons;
  for (int id : ids) {
    if (id >= 2059 && id <= 2075) buttons.push_back(id);
  }
  // Taking every id from 2059 to 2075 and comparing the result with the whole list checks both the
  // order and that no other id in that range is in the template.
  EXPECT_EQ(buttons, std::vector<int>(std::begin(kFeatureButtons), std::end(kFeatureButtons)));
  EXPECT_EQ(ControlIn(open[0], 1)["text"].string, "DISMISS");
  EXPECT_EQ(ControlIn(open[0], 2053)["text"].string, "Do not show this at startup");
  EXPECT_EQ(session->Events("close")[0]["result"].Int(), 1);
}

TEST_F(ReleaseInfoExport, ReleasesAndFeatureButtons) {
  struct Case {
    const char* name;
    std::string index;
    int titles;
    std::vector<std::string> items;
    std::size_t buttons;
  };
  // The index "R#1#a" is split at its last "#", giving the item "R#1" and the file "a"; a line
  // without "#" is skipped; only the first five of seven releases are listed; only ten of twelve
  // titles get a button; CR LF line ends still find "a"; and a missing file leaves the release
  // listed with no buttons.
  const Case cases[] = {
      {"seven entries show five", "1#a\n2#a\n3#a\n4#a\n5#a\n6#a\n7#a\n", 3, {"1", "2", "3", "4", "5"}, 3},
      {"split at the last #", "R#1#a\n", 1, {"R#1"}, 1},
      {"lines without # skipped", "notes\n\nR1#a\n", 2, {"R1"}, 2},
      {"twelve titles show ten", "R#a\n", 12, {"R"}, 10},
      {"CR LF index", "R1#a\r\nR2#a\r\n", 4, {"R1", "R2"}, 4},
      {"missing information file", "R#missing\n", 0, {"R"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteNotes("rel_info_files", c.index);
    WriteNotes("a", InfoFile(c.titles));
    // "cancel" closes the viewer at once, so only what the first opening shows is checked.
    auto session = Run("cancel\n");
    auto open = session->Events("open");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(Items(open[0]), c.items);
    // The first release is selected, so the buttons come from its file.
    EXPECT_EQ(ControlIn(open[0], 2076)["selected"].Int(), 0);
    const std::vector<std::string> visible = VisibleButtons(open[0]);
    ASSERT_EQ(visible.size(), c.buttons);
    for (std::size_t i = 0; i < visible.size(); ++i) {
      EXPECT_EQ(visible[i], "Feature " + std::to_string(i + 1));
    }
  }
}

TEST_F(ReleaseInfoExport, SelectingAReleaseReplacesTheButtons) {
  // The index lists "2.0" first, so the viewer opens on file "two" with six titles; selecting item
  // 1 switches it to file "one", which has one title.
  WriteNotes("rel_info_files", "2.0#two\n1.0#one\n");
  WriteNotes("two", InfoFile(6));
  WriteNotes("one", "##TITLES\nOld feature\n##END\n##1\nOld text\n##END\n");
  // After selecting item 1 of list 2076, the script clicks the first feature button, which opens
  // template 2009; "click 2" closes that window, and "click 1" then closes the viewer.
  auto session = Run("select 2076 1\nclick 2059\nclick 2\nclick 1\n");
  auto open = session->Events("open");
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(VisibleButtons(open[0]).size(), 6u);
  EXPECT_EQ(open[1]["template"].Int(), 2009);
  EXPECT_EQ(open[1]["title"].string, "Old feature");
  // The section's LF line end comes back as CR LF.
  EXPECT_EQ(ControlIn(open[1], 2026)["text"].string, "Old text\r\n");
  auto close = session->Events("close");
  ASSERT_EQ(close.size(), 2u);
  // The second close belongs to the viewer, because the feature window closed first; its single
  // visible button shows that the six earlier buttons were replaced, not added to.
  EXPECT_EQ(VisibleButtons(close[1]), std::vector<std::string>{"Old feature"});
}

TEST_F(ReleaseInfoExport, FeatureTexts) {
  struct Case {
    const char* name;
    std::string info;
    int button;
    std::string title;
    std::string text;
  };
  const std::string titles = "##TITLES\nOne\nTwo\nThree\n##END\n";
  // A section may come before ##TITLES; a line that starts with "##END" ends a section even when
  // words follow it; a section that is absent, or that has no ##END, gives the fallback text; and
  // "##10" is not taken as section 1.
  const Case cases[] = {
      {"first section", InfoFile(3), 0, "Feature 1", "Text of feature 1.\r\nSecond line.\r\n"},
      {"sections before the titles", "##2\nsecond\n##END\n" + titles, 1, "Two", "second\r\n"},
      {"END with words ends the section", titles + "##1\na\n##END of one\nb\n##END\n", 0, "One", "a\r\n"},
      {"missing section", titles + "##1\na\n##END\n", 2, "Three", "Feature information not available."},
      {"section without end", titles + "##3\nabc\n", 2, "Three", "Feature information not available."},
      {"key 1 does not match 10", titles + "##10\nten\n##END\n", 0, "One",
       "Feature information not available."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteNotes("rel_info_files", "R#a\n");
    WriteNotes("a", c.info);
    // The button id comes from kFeatureButtons by position; "click 2" closes the feature window
    // (template 2009), and "cancel" closes the viewer.
    auto session = Run("click " + std::to_string(kFeatureButtons[c.button]) + "\nclick 2\ncancel\n");
    auto open = session->Events("open");
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[1]["template"].Int(), 2009);
    EXPECT_EQ(open[1]["title"].string, c.title);
    EXPECT_EQ(ControlIn(open[1], 2026)["text"].string, c.text);
  }
}

TEST_F(ReleaseInfoExport, MissingIndexKeepsTheFirstFileOfAnEarlierOpening) {
  WriteNotes("a", InfoFile(2));
  {
    // This block ends before the next Run, so its session is gone before another one is made.
    auto session = Run("cancel\n");  // no index ever read: nothing to show
    auto open = session->Events("open");
    EXPECT_TRUE(Items(open[0]).empty());
    EXPECT_TRUE(VisibleButtons(open[0]).empty());
  }
  WriteNotes("rel_info_files", "R#a\n");
  // This opening reads the index and its first file, "a", which holds two titles.
  Run("cancel\n");
  platform::RemoveFile(notes + "/rel_info_files");
  auto session = Run("cancel\n");
  auto open = session->Events("open");
  EXPECT_TRUE(Items(open[0]).empty());
  // With the index gone the list is empty, but the two buttons of the file read by the earlier
  // opening are still shown.
  EXPECT_EQ(VisibleButtons(open[0]).size(), 2u);
}

TEST_F(ReleaseInfoExport, StartupChoiceIsStoredAndShown) {
  WriteNotes("rel_info_files", "R#a\n");
  WriteNotes("a", InfoFile(1));
  const std::vector<std::pair<std::string, bool>> steps = {
      {"click 2053\nclick 1\n", true}, {"click 1\n", true}, {"click 2053\ncancel\n", false}};
  // Tracks what the previous step stored, which the next opening must show as the checkbox's
  // state.
  bool storedBefore = false;
  for (const auto& [answers, storedAfter] : steps) {
    SCOPED_TRACE(answers);
    auto session = Run(answers);
    EXPECT_EQ(ControlIn(session->Events("open")[0], 2053)["checked"].boolean, storedBefore);
    // The default of -1 separates a missing key from a stored 0.
    EXPECT_EQ(state::UserSettings().GetProfileInt("KORA Import/Export", "ReleaseInfoNotAtStartup", -1),
              storedAfter ? 1 : 0);
    EXPECT_TRUE(session->Events("message").empty()) << "a write that succeeds tells nothing";
    storedBefore = storedAfter;
  }
}

// A store whose lock another process keeps: the checkbox's value is not
// stored, which is told once; the viewer goes on and closes, and the store
// keeps what it held.
TEST_F(ReleaseInfoExport, AStartupChoiceTheStoreRefusesIsToldOnce) {
  // The test holds the store's lock, so it runs only where the platform supports that lock.
  KORAIE_SKIP_ON_WINDOWS("the store's lock");
  WriteNotes("rel_info_files", "R#a\n");
  WriteNotes("a", InfoFile(1));
  const std::string storePath = state::UserSettings().path();
  // Writing 0 first makes sure the store exists with a known value, and its bytes are kept so they
  // can be compared after the refused write.
  ASSERT_TRUE(state::UserSettings().WriteProfileInt("KORA Import/Export", "ReleaseInfoNotAtStartup", 0));
  const std::string before = ReadFile(storePath);

  // The store's lock stays held from here until Release.
  HeldStoreLock held(storePath);
  ASSERT_TRUE(held.Held());
  // "answer OK" dismisses the one message box; "click 1" then closes the viewer by its button.
  auto session = Run("click 2053\nanswer OK\nclick 1\n");
  const std::vector<JsonValue> messages = session->Events("message");
  ASSERT_EQ(messages.size(), 1u);
  // The expected text is built from the application name, the store path and the platform's error
  // text for EWOULDBLOCK, the error that a non-blocking lock request gets while another holder has
  // the lock.
  EXPECT_EQ(messages[0]["text"].string,
            forms::SettingsNotSavedText(state::ApplicationName(), storePath,
                                        platform::ErrorText(EWOULDBLOCK)));
  EXPECT_EQ(messages[0]["caption"].string, state::ApplicationName());
  EXPECT_EQ(messages[0]["icon"].string, "stop");
  EXPECT_TRUE(session->Events("error").empty());
  ASSERT_EQ(session->Events("close").size(), 1u);
  EXPECT_FALSE(session->Events("close")[0].Has("exhausted")) << "the viewer closed by its button";
  held.Release();
  // After the lock is released, the store's bytes and its value of 0 are unchanged.
  EXPECT_EQ(ReadFile(storePath), before);
  EXPECT_EQ(state::UserSettings().GetProfileInt("KORA Import/Export", "ReleaseInfoNotAtStartup", -1), 0);
}

TEST_F(ReleaseInfoExport, TheProjectsOwnNotes) {
  // Without the variable, ReleaseInfo reads its default notes, whose contents the test does not
  // fix; it checks only that they are not empty and that the first feature's text is not the
  // fallback.
  process.Env().Unset("KORA_IE_RELEASE_NOTES");
  auto session = Run("click 2059\nclick 2\ncancel\n");
  auto open = session->Events("open");
  ASSERT_EQ(open.size(), 2u);
  EXPECT_FALSE(Items(open[0]).empty());
  EXPECT_FALSE(VisibleButtons(open[0]).empty());
  EXPECT_EQ(open[1]["title"].string, VisibleButtons(open[0])[0]);
  EXPECT_NE(ControlIn(open[1], 2026)["text"].string, "Feature information not available.");
}

}  // namespace
}  // namespace koraie::test
