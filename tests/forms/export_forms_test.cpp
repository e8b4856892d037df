// The export forms alone, with the outside given as functions: the shared
// buttons, the part name that clears the file name, and what every form
// shows and binds.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/export_forms.h"
#include "forms/export_templates.h"
#include "support/clean_process.h"
#include "support/script_session.h"

namespace koraie::forms {
namespace {

using namespace option_controls;
using test::ControlIn;
using test::ScriptSession;

// The fixture's services record each call in `checked`, so tests can see which check ran with
// which completed name. Both checks return `checkAnswer`, where a nonzero value refuses. An empty
// optional plays a cancelled folder or file dialog.
class ExportFormsTest : public test::CleanProcessTest {
 protected:
  // Services that record what the form asked for.
  OptionFormServices Services() {
    OptionFormServices services;
    services.checkOverwriteDestination = [this](const std::string& name) {
      // The "overwrite" and "new part" prefixes tell the two destination checks apart in the
      // record.
      checked.push_back("overwrite " + name);
      return checkAnswer;
    };
    services.checkNewPartDestination = [this](const std::string& name) {
      checked.push_back("new part " + name);
      return checkAnswer;
    };
    services.selectDestinationFolder = [this] { return folderChoice; };
    services.chooseDirectivesPath = [this] { return directivesChoice; };
    return services;
  }

  std::vector<std::string> checked;
  int checkAnswer = 0;
  std::optional<std::string> folderChoice;
  std::optional<std::string> directivesChoice;
};

TEST_F(ExportFormsTest, FolderButtonShowsTheChoiceEvenWhenCancelled) {
  ExportOptionsDialog form(ExportFormKind::Dxf, Services());
  form.destinationFolder = "/start";
  folderChoice = "/chosen";
  ScriptSession session("click 2027\ncancel\n");
  // The script's cancel ends DoModal with 2 and its click on OK gives 1. The folder picked before
  // the cancel is kept anyway.
  EXPECT_EQ(form.DoModal(), 2);
  EXPECT_EQ(form.destinationFolder, "/chosen");
  // The close event records the field's text, proving the read-only destination field was updated
  // on screen as well.
  EXPECT_EQ(ControlIn(session.Events("close")[0], kDestinationFolder)["text"].string, "/chosen");
}

TEST_F(ExportFormsTest, FolderButtonWithoutChoiceChangesNothing) {
  ExportOptionsDialog form(ExportFormKind::Sat, Services());
  form.destinationFolder = "/start";
  ScriptSession session("click 2027\nclick 1\n");
  EXPECT_EQ(form.DoModal(), 1);
  // folderChoice is left empty, so the dialog returns nothing and the field keeps "/start".
  EXPECT_EQ(form.destinationFolder, "/start");
}

// The radio buttons and lists change the form's choices at the click; the
// form opens on the choices it is given.
TEST_F(ExportFormsTest, ChoicesOpenAsGivenAndChangeAtTheClick) {
  ExportOptionsDialog iges(ExportFormKind::Iges, Services());
  iges.choices.allViews = "no";
  ScriptSession first("click 2082\ncancel\n");
  EXPECT_EQ(iges.DoModal(), 2);
  // The open event shows the "no" radio button checked, matching the choice given.
  EXPECT_TRUE(ControlIn(first.Events("open")[0], kAllViewsNo)["checked"].boolean);
  EXPECT_EQ(iges.choices.allViews, "yes") << "kept although cancelled";

  ExportOptionsDialog sat(ExportFormKind::Sat, Services());
  sat.choices.satVersion = 3;
  sat.destinationFolder = "/out";
  ScriptSession second("select 2037 0\nclick 1\n");
  EXPECT_EQ(sat.DoModal(), 1);
  // The list index is the version minus one: version 3 opens with index 2 selected, and selecting
  // index 0 stores version 1.
  EXPECT_EQ(ControlIn(second.Events("open")[0], kSatVersion)["selected"].Int(), 2);
  EXPECT_EQ(sat.choices.satVersion, 1);
}

TEST_F(ExportFormsTest, DirectivesButtonFillsTheReadOnlyField) {
  ExportOptionsDialog form(ExportFormKind::Vda, Services());
  form.fileName = "v";
  directivesChoice = "/d/dirs.txt";
  ScriptSession session("click 2024\nclick 1\n");
  EXPECT_EQ(form.DoModal(), 1);
  EXPECT_EQ(form.directivesPath, "/d/dirs.txt");
  // OK runs the overwrite check once, with the file name completed by the form's extension: "v"
  // becomes "v.vda".
  EXPECT_EQ(checked, std::vector<std::string>{"overwrite v.vda"});

  // Cancelled in the file dialog: the field keeps what it had.
  ExportOptionsDialog second(ExportFormKind::Iges, Services());
  second.partName = "P";
  second.directivesPath = "/kept.txt";
  // An empty choice means the file dialog was cancelled.
  directivesChoice.reset();
  ScriptSession again("click 2024\nclick 1\n");
  EXPECT_EQ(second.DoModal(), 1);
  EXPECT_EQ(second.directivesPath, "/kept.txt");
}

TEST_F(ExportFormsTest, RefusedCheckKeepsTheFormOpenWithTheCompletedName) {
  ExportOptionsDialog form(ExportFormKind::Iges, Services());
  form.fileName = "out.IGS";
  // A nonzero answer refuses the destination. The form stays open, and only the script's cancel
  // closes it.
  checkAnswer = 1;
  ScriptSession session("click 1\ncancel\n");
  EXPECT_EQ(form.DoModal(), 2);
  // The check sees the extension in lower case, "out.igs", and the field shows the same completed
  // name at close.
  EXPECT_EQ(checked, std::vector<std::string>{"overwrite out.igs"});
  EXPECT_EQ(ControlIn(session.Events("close")[0], kFileName)["text"].string, "out.igs");
}

// A sheet number that does not validate stops the clearing of the file name.
TEST_F(ExportFormsTest, PartNameClearsTheFileNameOnlyWhenTheFieldsRead) {
  ExportOptionsDialog form(ExportFormKind::PartCopy, Services());
  form.sheetNumber = 1;
  ScriptSession session(
      "set 2045 first\nset 2033 A\nset 2045 second\nset 2036 x\nset 2033 AB\nanswer OK\ncancel\n");
  EXPECT_EQ(form.DoModal(), 2);
  const std::vector<test::JsonValue> messages = session.Events("message");
  // The only message is the integer warning raised by the sheet field's "x". The final file name
  // is still "second", so the later part-name edit did not clear it.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["text"].string, "Enter an integer.");
  EXPECT_EQ(ControlIn(session.Events("close")[0], kPartFileName)["text"].string, "second");
}

// One table checks every form kind's template: title, font, size bounds, button labels and styles,
// read-only and uppercase fields, control placement, and that the dialog uses its kind's template.
TEST_F(ExportFormsTest, EveryFormHasItsTitleButtonsAndHandlers) {
  struct Case {
    ExportFormKind kind;
    const ui::DialogTemplate& dialog;
    const char* title;
    const char* okLabel;
  };
  // The DXF title's double space is part of the expected text, and only the SAT form labels its OK
  // button "Ok".
  const Case cases[] = {
      {ExportFormKind::Iges, ExportIgesDialogTemplate(), "Export VKT Part To IGES", "Translate"},
      {ExportFormKind::ProE, ExportProEDialogTemplate(), "Export VKT Part To Pro/ENGINEER", "Translate"},
      {ExportFormKind::Dxf, ExportDxfDialogTemplate(), "Export  VKT Part To DXF", "Translate"},
      {ExportFormKind::Vda, ExportVdaDialogTemplate(), "Export VKT Part To VDA", "Translate"},
      {ExportFormKind::PartCopy, ExportPartCopyDialogTemplate(), "Export VKT Part To VKT Part",
       "Translate"},
      {ExportFormKind::Sat, ExportSatDialogTemplate(), "Export VKT Part To SAT File", "Ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(c.dialog.title, c.title);
    EXPECT_EQ(c.dialog.fontName, "MS Sans Serif");
    EXPECT_EQ(c.dialog.width, 375);
    EXPECT_GE(c.dialog.height, 230);
    EXPECT_LE(c.dialog.height, 303);
    // A failed ASSERT ends the whole test rather than only this case. This keeps the label reads
    // below from dereferencing a missing OK button.
    ASSERT_NE(c.dialog.Find(ui::kIdOk), nullptr);
    EXPECT_EQ(c.dialog.Find(ui::kIdOk)->label, c.okLabel);
    EXPECT_TRUE(c.dialog.Find(ui::kIdOk)->style & ui::kStyleDefault);
    EXPECT_EQ(c.dialog.Find(ui::kIdCancel)->label, "Cancel");
    EXPECT_EQ(c.dialog.Find(kFolderButton)->label, "Export To Folder");
    EXPECT_TRUE(c.dialog.Find(kDestinationFolder)->style & ui::kStyleReadOnly);
    // Only some forms have a directives field. Where it exists, it must be read-only and its
    // button must exist too.
    if (const ui::ControlTemplate* directives = c.dialog.Find(kDirectivesPath)) {
      EXPECT_TRUE(directives->style & ui::kStyleReadOnly);
      EXPECT_EQ(c.dialog.Find(kDirectivesButton)->label, "Directives File");
    }
    if (const ui::ControlTemplate* partName = c.dialog.Find(kPartName)) {
      EXPECT_TRUE(partName->style & ui::kStyleUppercase);
    }
    // Every control inside the form; no two buttons on one another.
    std::vector<const ui::ControlTemplate*> buttons;
    for (const ui::ControlTemplate& control : c.dialog.controls) {
      const ui::Rect& r = control.rect;
      // Edges equal to the form's width or height still count as inside.
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= c.dialog.width &&
                  r.y + r.height <= c.dialog.height)
          << control.id;
      if (control.kind == ui::ControlKind::PushButton ||
          control.kind == ui::ControlKind::RadioButton) {
        buttons.push_back(&control);
      }
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        const ui::Rect& a = buttons[i]->rect;
        const ui::Rect& b = buttons[j]->rect;
        // Two buttons are apart when one lies wholly left, right, above or below the other, and
        // touching edges count as apart. For example, a.x=10 with width 50 and b.x=60 gives 60 <=
        // 60.
        const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x ||
                           a.y + a.height <= b.y || b.y + b.height <= a.y;
        EXPECT_TRUE(apart) << buttons[i]->id << " overlaps " << buttons[j]->id;
      }
    }
    // The form of the kind is built on the kind's template.
    ExportOptionsDialog form(c.kind, Services());
    EXPECT_EQ(form.Template().title, c.title);
  }
}

}  // namespace
}  // namespace koraie::forms
