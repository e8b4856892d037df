// The import forms alone, with the outside given as functions: what every
// form binds and checks, the choices that go into the shared settings at
// once, the SAT lists, and the OK steps.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/import_forms.h"
#include "forms/import_templates.h"
#include "state/translation_settings.h"
#include "support/clean_process.h"
#include "support/script_session.h"
#include "ui/data_exchange.h"

namespace koraie::forms {
namespace {

using namespace option_controls;
using test::ControlIn;
using test::ScriptSession;

// Fixture whose services record each name passed to the destination check and answer with fields
// the test sets. The lambdas read those fields when the form calls them, so a test can still
// change an answer after the form is built.
class ImportFormsTest : public test::CleanProcessTest {
 protected:
  // Builds a new services bundle on each call. Each lambda captures `this`, which is why the
  // refused-destination test can set checkAnswer after constructing the form.
  OptionFormServices Services() {
    OptionFormServices services;
    services.checkNewPartDestination = [this](const std::string& name) {
      checked.push_back(name);
      return checkAnswer;
    };
    services.chooseDirectivesPath = [this] { return directivesChoice; };
    return services;
  }

  // Names the form asked about, in call order; it stays empty when no OK got as far as the
  // destination check.
  std::vector<std::string> checked;
  // Given back by the destination check. 0 lets OK close the form with 1; 1 keeps it open, as the
  // refused-destination test shows.
  int checkAnswer = 0;
  // Path the directives chooser hands back; it stays unset unless a test fills it.
  std::optional<std::string> directivesChoice;
};

// The four forms that share the part name field 2033. SAT is tested apart because it uses its own
// name field and skips the name checks.
const ImportFormKind kPartForms[] = {ImportFormKind::Iges, ImportFormKind::Dxf,
                                     ImportFormKind::Vda, ImportFormKind::PartCopy};

// Each template must carry its id, its exact title (double spaces included) and every listed
// control. The control count must equal the list length, so the form has no controls beyond those
// listed.
TEST_F(ImportFormsTest, TemplatesCarryTheDocumentedTitlesAndIds) {
  const struct {
    const ui::DialogTemplate& dialog;
    int id;
    const char* title;
    std::vector<int> controls;
  } cases[] = {
      {ImportIgesDialogTemplate(), 2011, "Import IGES To VKT Part",
       {1, 2, 2030, 2033, 2034, 2036, 2048, 2058, 2060, 2062, 2064, 2066, 2068, 2070, 2072, 2024,
        2025}},
      {ImportDxfDialogTemplate(), 2014, "Import DXF To VKT Part",
       {1, 2, 2030, 2033, 2034, 2036, 2077, 2058, 2060, 2062, 2064, 2066, 2024, 2025, 2078, 2079,
        2080}},
      {ImportVdaDialogTemplate(), 2015, "Import  VDA To VKT Part",
       {1, 2, 2030, 2033, 2034, 2036, 2086, 2058, 2060, 2062, 2064, 2066, 2024, 2025}},
      {ImportPartCopyDialogTemplate(), 2016, "Import  VKT Part To VKT Part",
       {1, 2, 2030, 2033, 2034, 2036, 2048, 2058, 2060, 2062, 2064, 2066}},
      {ImportSatDialogTemplate(), 2019, "Import  SAT To VKT Part",
       {1, 2, 2030, 2046, 2034, 2036, 2044, 2058, 2060, 2062, 2064, 2066, 2039, 2040, 2041, 2042}},
  };
  for (const auto& c : cases) {
    // Labels every failure in the loop with the form's title.
    SCOPED_TRACE(c.title);
    EXPECT_EQ(c.dialog.id, c.id);
    EXPECT_EQ(c.dialog.title, c.title);
    EXPECT_EQ(c.dialog.controls.size(), c.controls.size());
    for (int id : c.controls) EXPECT_NE(c.dialog.Find(id), nullptr) << id;
  }
  // Button 1 reads "Translate" on the IGES form but "Ok" on the SAT form.
  EXPECT_EQ(ImportIgesDialogTemplate().Find(1)->label, "Translate");
  EXPECT_EQ(ImportSatDialogTemplate().Find(1)->label, "Ok");
}

// A click on a radio writes into form.choices at once, so the change is still there after Cancel.
// At open, the radios show the choices the form was given.
TEST_F(ImportFormsTest, RadiosShowAndChangeTheChoicesEvenWhenCancelled) {
  state::FormChoices choices;
  // Starting values: 'B' opens as the binary radio and 'a' as the ANSI standard. The script's two
  // clicks move them to 'A' and 'd'.
  choices.outputFormat = 'B';
  choices.igesDraftingStandard = 'a';
  choices.dxfTrace = 'n';
  {
    ImportOptionsDialog form(ImportFormKind::Iges, Services());
    form.choices = choices;
    ScriptSession session("click 2072\nclick 2060\ncancel\n");
    // 2 is the result of the scripted cancel.
    EXPECT_EQ(form.DoModal(), 2);
    const test::JsonValue open = session.Events("open").at(0);
    EXPECT_TRUE(ControlIn(open, kBinary)["checked"].boolean);
    EXPECT_TRUE(ControlIn(open, kAnsi)["checked"].boolean);
    // Copied out before the form goes out of scope, so the DXF block starts from what the IGES
    // form left.
    choices = form.choices;
  }
  EXPECT_EQ(choices.igesDraftingStandard, 'd');
  EXPECT_EQ(choices.outputFormat, 'A');
  {
    ImportOptionsDialog form(ImportFormKind::Dxf, Services());
    form.choices = choices;
    ScriptSession session("click 2079\ncancel\n");
    EXPECT_EQ(form.DoModal(), 2);
    // The 'A' left by the IGES form opens here as the ASCII radio, and dxfTrace 'n' opens as the
    // no-trace radio; clicking 2079 sets 'y'.
    EXPECT_TRUE(ControlIn(session.Events("open").at(0), kAscii)["checked"].boolean);
    EXPECT_TRUE(ControlIn(session.Events("open").at(0), kTraceNo)["checked"].boolean);
    choices = form.choices;
  }
  EXPECT_EQ(choices.dxfTrace, 'y');
}

// Traced from the checks: units are stored as list index plus one (1 opens at 0, 2 at 1). For the
// standard list, 6 opens at index 1 and 1 at index 0. A selection writes its value before any OK.
TEST_F(ImportFormsTest, SatListsOpenOnTheChoicesAndTakeTheChosenNumbers) {
  ImportOptionsDialog form(ImportFormKind::Sat, Services());
  // Fresh SAT defaults. The indexes checked below depend on them, so the test stops if they
  // change.
  ASSERT_EQ(form.choices.satUnits, 1);
  ASSERT_EQ(form.choices.satDraftingStandard, 6);
  ScriptSession session("select 2042 1\nselect 2041 0\ncancel\n");
  EXPECT_EQ(form.DoModal(), 2);
  const test::JsonValue open = session.Events("open").at(0);
  const test::JsonValue units = ControlIn(open, kSatUnits);
  ASSERT_EQ(units["items"].array.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(units["items"][i].string, kSatUnitTexts[i]);
  EXPECT_EQ(units["selected"].Int(), 0);
  const test::JsonValue standards = ControlIn(open, kSatStandard);
  ASSERT_EQ(standards["items"].array.size(), 2u);
  EXPECT_EQ(standards["items"][0].string, " DIN ");
  EXPECT_EQ(standards["items"][1].string, " ANSI");
  EXPECT_EQ(standards["selected"].Int(), 1);
  // Already changed by the selections alone, although the form ended with cancel.
  EXPECT_EQ(form.choices.satUnits, 2);
  EXPECT_EQ(form.choices.satDraftingStandard, 1);

  // A second form given the new choices must open on them: standard 1 at index 0, units 2 at index
  // 1.
  ImportOptionsDialog again(ImportFormKind::Sat, Services());
  again.choices = form.choices;
  ScriptSession second("cancel\n");
  again.DoModal();
  EXPECT_EQ(ControlIn(second.Events("open").at(0), kSatStandard)["selected"].Int(), 0);
  EXPECT_EQ(ControlIn(second.Events("open").at(0), kSatUnits)["selected"].Int(), 1);
}

// Unlike the part forms, an empty SAT name closes the form with OK, with no message and no
// destination check.
TEST_F(ImportFormsTest, SatFormAcceptsAnEmptyNameWithoutAnyCheck) {
  ImportOptionsDialog form(ImportFormKind::Sat, Services());
  form.partName = "FROM SAT";
  ScriptSession session("set 2046 \"\"\nclick 1\n");
  EXPECT_EQ(form.DoModal(), 1);
  EXPECT_EQ(form.partName, "");
  EXPECT_TRUE(checked.empty());
  EXPECT_TRUE(session.Events("message").empty());
}

// For every part form, a blank name is refused with a stop message. The next OK with "  GEAR" and
// sheet 12 reaches the check once, with a file name built from the trimmed, lowercased name and
// the sheet: it starts "gear_12" and ends ".kpr".
TEST_F(ImportFormsTest, PartFormsRequireANameAndFormTheFileNameFromTheTrimmedOne) {
  for (ImportFormKind kind : kPartForms) {
    SCOPED_TRACE(static_cast<int>(kind));
    // The fixture's list is shared across loop passes, so it is cleared for each form.
    checked.clear();
    ImportOptionsDialog form(kind, Services());
    // "answer OK" dismisses the refusal message, and the script goes on typing into the same open
    // form.
    ScriptSession session("set 2033 \"   \"\nclick 1\nanswer OK\nset 2033 \"  GEAR\"\nset 2036 "
                          "12\nclick 1\n");
    EXPECT_EQ(form.DoModal(), 1);
    const std::vector<test::JsonValue> messages = session.Events("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["text"].string, "A VKT Part Name is required!\n");
    EXPECT_EQ(messages[0]["icon"].string, "stop");
    ASSERT_EQ(checked.size(), 1u);
    // rfind at position 0 tests for a prefix only; the rest of the name is not fixed here.
    EXPECT_EQ(checked[0].rfind("gear_12", 0), 0u) << checked[0];
    EXPECT_EQ(checked[0].substr(checked[0].size() - 4), ".kpr");
    // fileName holds exactly the name that passed the check.
    EXPECT_EQ(form.fileName, checked[0]);
    EXPECT_EQ(form.partName, "  GEAR");  // handed back as typed
    EXPECT_EQ(form.sheetNumber, 12);
  }
}

// With checkAnswer 1 each OK is refused and the form stays open. Each OK builds the file name
// again from the current text: "ONE" gives "one_0…" and "TWO" gives "two_0…", with the sheet left
// at 0.
TEST_F(ImportFormsTest, RefusedDestinationKeepsTheFormOpenAndTheNextOkFormsAnew) {
  ImportOptionsDialog form(ImportFormKind::Vda, Services());
  checkAnswer = 1;
  ScriptSession session("set 2033 ONE\nclick 1\nset 2033 TWO\nclick 1\ncancel\n");
  EXPECT_EQ(form.DoModal(), 2);
  ASSERT_EQ(checked.size(), 2u);
  EXPECT_EQ(checked[0].rfind("one_0", 0), 0u) << checked[0];
  EXPECT_EQ(checked[1].rfind("two_0", 0), 0u) << checked[1];
}

// 10000 is refused in all five forms with the range text for 0..9999. A name is typed first, so
// the sheet is the one refusal and the only message.
TEST_F(ImportFormsTest, SheetOutOfRangeIsRefusedInEveryForm) {
  for (ImportFormKind kind : {ImportFormKind::Iges, ImportFormKind::Dxf, ImportFormKind::Vda,
                              ImportFormKind::PartCopy, ImportFormKind::Sat}) {
    SCOPED_TRACE(static_cast<int>(kind));
    ImportOptionsDialog form(kind, Services());
    // SAT's name control differs from the part forms', so the name goes into the field that the
    // kind uses.
    const int nameId = kind == ImportFormKind::Sat ? kSatPartName : kPartName;
    ScriptSession session("set " + std::to_string(nameId) +
                          " N\nset 2036 10000\nclick 1\nanswer OK\ncancel\n");
    EXPECT_EQ(form.DoModal(), 2);
    const std::vector<test::JsonValue> messages = session.Events("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["text"].string, ui::IntegerRangeText(0, 9999));
  }
}

// Clicking 2024 calls chooseDirectivesPath, and its answer ends up in directivesPath. A name is
// set so that OK can close the form.
TEST_F(ImportFormsTest, DirectivesButtonFillsTheReadOnlyField) {
  ImportOptionsDialog form(ImportFormKind::Iges, Services());
  directivesChoice = "/d/dirs.txt";
  ScriptSession session("click 2024\nset 2033 N\nclick 1\n");
  EXPECT_EQ(form.DoModal(), 1);
  EXPECT_EQ(form.directivesPath, "/d/dirs.txt");
}

TEST_F(ImportFormsTest, NameWithADoubleQuoteIsRefused) {
  ImportOptionsDialog form(ImportFormKind::Dxf, Services());
  // The escapes put A"B into the field. The refusal comes before the destination check, so
  // `checked` stays empty.
  ScriptSession session("set 2033 \"A\\\"B\"\nclick 1\nanswer OK\ncancel\n");
  EXPECT_EQ(form.DoModal(), 2);
  const std::vector<test::JsonValue> messages = session.Events("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["text"].string, DoubleQuoteRefusalText("VKT Part Name"));
  EXPECT_TRUE(checked.empty());
}

}  // namespace
}  // namespace koraie::forms
