/*
 * Drives the save prompt, error and text-view forms through scripted sessions and compares their
 * templates field by field. Each test creates a ScriptSession before the form opens. The form
 * takes its clicks, typed text and message answers from that script, and records open, close and
 * message events that the test then reads back. Only the save prompt checks lengths before
 * closing: its FILE button refuses an over-long message or label. The error and text-view forms
 * only show their text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "forms/message_forms.h"
#include "forms/message_templates.h"
#include "support/script_session.h"
#include "ui/data_exchange.h"

namespace koraie::forms {
namespace {

using test::ControlIn;
using test::ScriptSession;

// Quit still hands back what was typed into 2031, so the value is written back on both buttons. At
// open, 2028, 2035 and 2031 show the message, the label and the old value.
TEST(SavePromptDialog, QuitHandsBackTheEditedValue) {
  ScriptSession session("form 2001\nset 2031 12345\nclick 2\n");
  SavePromptDialog dialog;
  dialog.title = "Save the sheet?";
  dialog.message = "The part has changed.";
  dialog.label = "Sheet:";
  dialog.value = "12";
  EXPECT_EQ(dialog.DoModal(), ui::kResultCancel);
  EXPECT_EQ(dialog.value, "12345");

  auto open = session.Events("open");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]["title"].string, "Save the sheet?");
  EXPECT_EQ(ControlIn(open[0], 2028)["text"].string, "The part has changed.");
  EXPECT_EQ(ControlIn(open[0], 2035)["text"].string, "Sheet:");
  EXPECT_EQ(ControlIn(open[0], 2031)["text"].string, "12");
}

// The field keeps digits only and at most eight of them: "1a2b3c4d5e6f7g8h9i" becomes "12345678".
TEST(SavePromptDialog, NumberFieldTakesEightDigitsOnly) {
  ScriptSession session("set 2031 1a2b3c4d5e6f7g8h9i\nclick 1\n");
  SavePromptDialog dialog;
  EXPECT_EQ(dialog.DoModal(), ui::kResultOk);
  EXPECT_EQ(dialog.value, "12345678");
}

// A 101-character message makes both FILE and Quit show the too-many-characters text for 100. FILE
// then keeps the form open; Quit still closes it with cancel.
TEST(SavePromptDialog, TooLongMessageKeepsFileFromClosing) {
  ScriptSession session("click 1\nanswer OK\nclick 2\nanswer OK\n");
  SavePromptDialog dialog;
  dialog.message = std::string(101, 'm');
  dialog.value = "7";
  EXPECT_EQ(dialog.DoModal(), ui::kResultCancel);
  auto messages = session.Events("message");
  ASSERT_EQ(messages.size(), 2u);  // once for FILE, once for Quit
  EXPECT_EQ(messages[0]["text"].string, ui::TooManyCharactersText(100));
  auto close = session.Events("close");
  ASSERT_EQ(close.size(), 1u);
  EXPECT_FALSE(close[0].Has("exhausted"));  // Quit closed it, not the end of the lines
}

// Limits are 100 for the message and 50 for the label. At 100/50, FILE closes with OK. One more
// label character gets FILE refused, and the script then runs out, ending the form with cancel.
TEST(SavePromptDialog, LimitsAreExact) {
  struct Case {
    std::size_t messageLength;
    std::size_t labelLength;
    int expected;
  };
  const Case cases[] = {{100, 50, ui::kResultOk}, {100, 51, ui::kResultCancel}};
  for (const Case& c : cases) {
    ScriptSession session("click 1\nanswer OK\n");
    SavePromptDialog dialog;
    dialog.message = std::string(c.messageLength, 'm');
    dialog.label = std::string(c.labelLength, 'l');
    EXPECT_EQ(dialog.DoModal(), c.expected) << c.labelLength;
  }
}

// The text reaches 2051 unchanged, CR LF pairs included, under the "  ERROR" title; OK closes with
// kResultOk.
TEST(ErrorDialog, ShowsTheTextUnderItsTitle) {
  ScriptSession session("form 2006\nclick 1\n");
  ShowErrorDialog("Something\r\nwent wrong.\r\n");
  auto close = session.Events("close");
  ASSERT_EQ(close.size(), 1u);
  EXPECT_EQ(close[0]["result"].Int(), ui::kResultOk);
  auto open = session.Events("open");
  EXPECT_EQ(open[0]["title"].string, "  ERROR");
  EXPECT_EQ(ControlIn(open[0], 2051)["text"].string, "Something\r\nwent wrong.\r\n");
}

// The text is only shown: a long one (a message with a long path) is shown
// whole, and OK closes the form without checking it.
TEST(ErrorDialog, TextOverTheLimitIsShownWholeAndOkCloses) {
  // At the limit, one past it and far past it, the whole text is shown and no length message
  // appears.
  const std::size_t limit = ErrorDialog::kTextLimit;
  for (std::size_t length : {limit, limit + 1, std::size_t{5000}}) {
    ScriptSession session("click 1\n");
    ShowErrorDialog(std::string(length, 'e'));
    const auto close = session.Events("close");
    ASSERT_EQ(close.size(), 1u);
    EXPECT_EQ(close[0]["result"].Int(), ui::kResultOk) << length;
    EXPECT_FALSE(close[0].Has("exhausted"));
    EXPECT_EQ(ControlIn(session.Events("open")[0], 2051)["text"].string.size(), length);
    EXPECT_TRUE(session.Events("message").empty());
  }
}

// The title comes from the caller, and all 50000 characters are shown. The template has no system
// menu, and button 2 carries the template's own spelling.
TEST(TextViewDialog, TitleFromTheCallerAndNoCloseBox) {
  ScriptSession session("form 2009\nclick 2\n");
  TextViewDialog dialog;
  dialog.title = "New: faster import";
  dialog.text = std::string(50000, 'x');
  EXPECT_EQ(dialog.DoModal(), ui::kResultCancel);
  EXPECT_FALSE(dialog.Template().systemMenu);
  auto open = session.Events("open");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]["title"].string, "New: faster import");
  EXPECT_EQ(ControlIn(open[0], 2026)["text"].string.size(), 50000u);
  EXPECT_EQ(ControlIn(open[0], 2)["text"].string, "DIsmiss");
}

// Checks each template's header, font and size, then every control in order by id, kind, label and
// exact style bits, so a control that is added, moved or restyled fails the test.
TEST(MessageTemplates, DocumentedControls) {
  struct Control {
    int id;
    ui::ControlKind kind;
    const char* label;
    unsigned style;
  };
  struct Head {
    int id;
    const char* title;
    int width;
    int height;
    bool systemMenu;
  };
  struct Case {
    const ui::DialogTemplate& dialog;
    Head head;
    std::vector<Control> controls;
  };
  using ui::ControlKind;
  // Base style of the two read-only text areas and the message area 2028.
  const unsigned kMultiLineReadOnly = ui::kStyleMultiLine | ui::kStyleReadOnly;
  const Case cases[] = {
      {ErrorDialogTemplate(),
       {2006, "  ERROR", 166, 64, true},
       {{2051, ControlKind::Edit, "",
         kMultiLineReadOnly | ui::kStyleVScroll | ui::kStyleWantReturn},
        {ui::kIdOk, ControlKind::PushButton, "OK", ui::kStyleDefault}}},
      {TextViewDialogTemplate(),
       {2009, "", 341, 370, false},
       {{2026, ControlKind::Edit, "",
         kMultiLineReadOnly | ui::kStyleBorder | ui::kStyleVScroll | ui::kStyleHScroll |
             ui::kStyleWantReturn},
        {ui::kIdCancel, ControlKind::PushButton, "DIsmiss", ui::kStyleNone}}},
      {SavePromptDialogTemplate(),
       {2001, "Dialog", 185, 85, true},
       {{ui::kIdOk, ControlKind::PushButton, "FILE", ui::kStyleDefault},
        {ui::kIdCancel, ControlKind::PushButton, "Quit", ui::kStyleNone},
        {2028, ControlKind::Edit, "", kMultiLineReadOnly},
        {2031, ControlKind::Edit, "",
         ui::kStyleBorder | ui::kStyleDigitsOnly | ui::kStyleAutoHScroll},
        {2035, ControlKind::Edit, "", ui::kStyleReadOnly}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head.id);
    EXPECT_EQ(c.dialog.id, c.head.id);
    EXPECT_EQ(c.dialog.title, c.head.title);
    EXPECT_EQ(c.dialog.width, c.head.width);
    EXPECT_EQ(c.dialog.height, c.head.height);
    EXPECT_EQ(c.dialog.systemMenu, c.head.systemMenu);
    // The same font name and size are expected on all three forms.
    EXPECT_EQ(c.dialog.fontName, "MS Sans Serif");
    EXPECT_EQ(c.dialog.fontPoints, 8);
    // ASSERT so the index loop below cannot run past the shorter list.
    ASSERT_EQ(c.dialog.controls.size(), c.controls.size());
    for (std::size_t i = 0; i < c.controls.size(); ++i) {
      const ui::ControlTemplate& control = c.dialog.controls[i];
      SCOPED_TRACE(control.id);
      EXPECT_EQ(control.id, c.controls[i].id);
      EXPECT_EQ(control.kind, c.controls[i].kind);
      EXPECT_EQ(control.label, c.controls[i].label);
      EXPECT_EQ(control.style, c.controls[i].style);
    }
  }
}

}  // namespace
}  // namespace koraie::forms
