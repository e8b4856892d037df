// The entry points called the way a host calls them, with the script
// backend answering the forms.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "koraie/koraie.h"
#include "state/environment_state.h"
#include "support/script_session.h"

namespace koraie::test {
namespace {

// One SavePrompt scenario: script answers, the value the buffer starts with, and the expected
// return code and final value.
struct PromptCase {
  const char* name;
  const char* answers;
  const char* initial;
  int expectedResult;
  const char* expectedValue;
};

TEST(SavePromptExport, ReturnsTheButtonAndTheValue) {
  // Cases: Quit keeps an edited value, File with an empty value, leading zeros kept, Escape and no
  // answers both count as Quit and keep the initial value, and input is cut to eight digits.
  const PromptCase cases[] = {
      {"quit keeps the edit", "set 2031 12345\nclick 2\n", "12", KORAIE_PROMPT_QUIT, "12345"},
      {"file with empty value", "click 1\n", "", KORAIE_PROMPT_FILE, ""},
      {"file after typing", "set 2031 0042\nclick 1\n", "1", KORAIE_PROMPT_FILE, "0042"},
      {"escape", "cancel\n", "77", KORAIE_PROMPT_QUIT, "77"},
      {"nobody answers", "", "5", KORAIE_PROMPT_QUIT, "5"},
      {"eight digits at most", "set 2031 123456789\nclick 1\n", "", KORAIE_PROMPT_FILE, "12345678"},
  };
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptSession session(c.answers);
    char title[] = "Save part";
    char message[] = "Save the changes?";
    char label[] = "File number";
    // Sized by the header's constant; strcpy relies on each initial value fitting in it.
    char value[KORAIE_PROMPT_VALUE_SIZE] = {};
    std::strcpy(value, c.initial);
    // The return is the button code, and the edited value is written back even on Quit.
    EXPECT_EQ(SavePrompt(title, message, label, value), c.expectedResult);
    EXPECT_STREQ(value, c.expectedValue);
    auto open = session.Events("open");
    ASSERT_EQ(open.size(), 1u);
    // Each case opens exactly one form, template 2001, titled from the title argument.
    EXPECT_EQ(open[0]["template"].Int(), 2001);
    EXPECT_EQ(open[0]["title"].string, "Save part");
  }
}

TEST(SavePromptExport, TooLongLabelShowsTheRefusalAndQuitStillCloses) {
  // Script: type 9, click File, acknowledge the refusal, click Quit, then acknowledge a second
  // refusal.
  ScriptSession session("set 2031 9\nclick 1\nanswer OK\nclick 2\nanswer OK\n");
  // 51 characters, one more than the 50 the refusal names.
  std::string label(51, 'L');
  char title[] = "T";
  char message[] = "M";
  char value[KORAIE_PROMPT_VALUE_SIZE] = "1";
  EXPECT_EQ(SavePrompt(title, message, label.data(), value), KORAIE_PROMPT_QUIT);
  auto messages = session.Events("message");
  // Two refusals, one for each button press, yet Quit still closes the form.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0]["text"].string, "Enter no more than 50 characters.");
  EXPECT_STREQ(value, "9");  // the value field is read back before the label
}

TEST(SavePromptExport, ReadsNoEnvironment) {
  ScriptSession session("click 1\n");
  // A key set by the session and a marker start folder reveal whether SavePrompt touches the
  // environment.
  session.Env().Set("FILE_NAME_KEY", "8-1");
  state::Environment().startFolder = "untouched";
  char text[] = "x";
  char value[KORAIE_PROMPT_VALUE_SIZE] = "";
  EXPECT_EQ(SavePrompt(text, text, text, value), KORAIE_PROMPT_FILE);
  EXPECT_EQ(session.Events("open").size(), 1u);  // no error form
  EXPECT_EQ(state::Environment().startFolder, "untouched");
}

// Every export that prepares the environment reports a bad key once per call.
TEST(EnvironmentExports, InvalidKeyShownOncePerCall) {
  // Writable buffers with room for entry points that write a folder or path back.
  char folder[1024] = "/tmp";
  char name[1024] = "";
  char path[1024] = "/tmp/none.kpr";
  char title[] = "Title";
  char pattern[] = "*.kpr";
  int sheet = 0, ascii = 0, sat = 0, standard = 0, result = 0;
  const int type = KORAIE_EXPORT_IGES;
  // Each entry wraps one entry point that prepares the environment, so the same checks run over
  // all of them.
  const std::vector<std::pair<const char*, std::function<void()>>> exports = {
      {"ImportPart", [&] { ImportPart(folder, name, path, &sheet, &ascii, &result); }},
      {"ImportPartWSat",
       [&] { ImportPartWSat(folder, name, path, &sheet, &ascii, &sat, &standard, &result); }},
      {"ImportSatFile", [&] { ImportSatFile(folder, path, &result); }},
      {"ImportStlFile", [&] { ImportStlFile(path, &result); }},
      {"ExportPart", [&] { ExportPart(&type, folder, path, &result); }},
      {"ExportSatPart", [&] { ExportSatPart(folder, name, 1, 0, path, &sat, &result); }},
      {"SelectFile", [&] { SelectFile(title, pattern, 0, path, &result); }},
      {"SelectFolder", [&] { SelectFolder(title, nullptr, nullptr, folder, &result); }},
      {"ReleaseInfo", [&] { ReleaseInfo(); }},
  };
  for (const auto& [exportName, call] : exports) {
    SCOPED_TRACE(exportName);
    // A fresh session for each entry point, whose script clicks OK on error form 2006.
    ScriptSession session("form 2006\nclick 1\n");
    // "1--3" is a key the test expects to be refused; KORA_PLATFORM_VERSION is removed so
    // SelectFile takes the path that prepares the environment.
    session.Env().Set("FILE_NAME_KEY", "1--3");
    session.Env().Unset("KORA_PLATFORM_VERSION");
    call();
    auto open = session.Events("open");
    ASSERT_GE(open.size(), 1u);
    EXPECT_EQ(open[0]["template"].Int(), 2006);
    const std::string keyMessage =
        "Invalid FILE_NAME_KEY environment variable!\r\n\r\n"
        "The FILE_NAME_KEY will not be used.\r\n";
    EXPECT_EQ(ControlIn(open[0], 2051)["text"].string, keyMessage);
    // Other error forms may follow (ImportStlFile finds no KORA_ACN here).
    int keyForms = 0;
    // Counts error forms that carry the key message, so a second report in one call fails while
    // other error forms are allowed.
    for (const JsonValue& event : open) {
      keyForms += event["template"].Int() == 2006 && ControlIn(event, 2051)["text"].string == keyMessage;
    }
    EXPECT_EQ(keyForms, 1);
    // After the report, the shared state records the key as not in use.
    EXPECT_EQ(state::Environment().nameKeyActive, 0);
  }
}

TEST(EnvironmentExports, UnfinishedExportsReportCancelled) {
  // Empty script: nobody answers, so each call ends unfinished.
  ScriptSession session("");
  session.Env().Unset("FILE_NAME_KEY");
  char folder[1024] = "/tmp";
  char path[1024] = "/tmp/a.kpr";
  const int type = KORAIE_EXPORT_DXF;
  int result = 0;
  ExportPart(&type, folder, path, &result);
  // ExportPart reports cancelled; ImportSatFile also leaves the path buffer unchanged.
  EXPECT_EQ(result, KORAIE_RESULT_CANCELLED);
  result = 0;
  ImportSatFile(folder, path, &result);
  EXPECT_EQ(result, KORAIE_RESULT_CANCELLED);
  EXPECT_STREQ(path, "/tmp/a.kpr");
}

TEST(EnvironmentExports, SelectFileByExternalSelectorSkipsTheEnvironment) {
  ScriptSession session("");
  // A key and platform version 5: with these, SelectFile opens no form at all, not even the key
  // error form.
  session.Env().Set("FILE_NAME_KEY", "0-5");
  session.Env().Set("KORA_PLATFORM_VERSION", "5");
  char title[] = "Pick";
  char pattern[] = "*.igs";
  char path[1024] = "";
  int result = 0;
  SelectFile(title, pattern, 0, path, &result);
  EXPECT_TRUE(session.Events("open").empty());
}

TEST(EnvironmentExports, StartFolderRefreshedEveryCall) {
  ScriptSession session("");
  session.Env().Unset("FILE_NAME_KEY");
  // Marker value; ReleaseInfo must replace it with a non-empty start folder.
  state::Environment().startFolder = "stale";
  ReleaseInfo();
  EXPECT_NE(state::Environment().startFolder, "stale");
  EXPECT_FALSE(state::Environment().startFolder.empty());
}

}  // namespace
}  // namespace koraie::test
