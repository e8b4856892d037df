/*
 * A typed googletest suite that drives form dialogs through a backend driver, taken as the Driver
 * type parameter. Each test builds a form or dialog and queues the user's actions and the window
 * reads in a WhenOpen callback. It then calls DoModal and checks the captured values, and the
 * form's fields and recorded events, only after DoModal returns. Then nests later steps after the
 * form's own calls or the user's previous action. CodesFor turns the form's recorded notifications
 * into the ordered code list of one control, so tests can pin exact sequences.
 */
#pragma once
// Forms shown in a window backend's dialogs and used as a user would:
// typing, clicking, picking, Return and Escape, the form's own changes
// reaching the window, the list view and the folder browser. What reaches
// the form's fields, its notifications and its result is checked.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "forms/message_forms.h"
#include "platform/files.h"
#include "support/test_support.h"
#include "test_form.h"
#include "window_suite/window_backend_test.h"

namespace koraie::test {
namespace window_forms {

using forms::ErrorDialog;
using forms::SavePromptDialog;
using forms::TextViewDialog;

// Keeps the codes of events whose id matches, in the order the form recorded them; a control with
// no events gives an empty vector, which tests compare against to prove nothing was sent.
inline std::vector<ui::Notify> CodesFor(const TestForm& form, int id) {
  std::vector<ui::Notify> codes;
  for (const ui::Event& event : form.events) {
    if (event.id == id) codes.push_back(event.code);
  }
  return codes;
}

// A form that puts the check back on A whenever C is clicked.
class StubbornRadioForm : public TestForm {
 public:
  // Registers a Clicked handler on C that checks A, so a test can see whether the window follows
  // the form's state after the handler or the user's click.
  StubbornRadioForm() {
    On(kRadioC, ui::Notify::Clicked, [this](const ui::Event&) { CheckRadio(kRadioA); });
  }
};

// A form that counts the clicks of its disabled button.
class DisabledButtonForm : public TestForm {
 public:
  DisabledButtonForm() {
    On(kDisabled, ui::Notify::Clicked, [this](const ui::Event&) { ++disabledClicks; });
  }
  // Stays 0 unless a Clicked notification for kDisabled reaches the handler registered above.
  int disabledClicks = 0;
};

// A form whose kAsk click handler throws std::runtime_error, so a test can see where the exception
// ends up.
class ThrowingForm : public TestForm {
 public:
  ThrowingForm() {
    On(kAsk, ui::Notify::Clicked,
       [](const ui::Event&) { throw std::runtime_error("handler failed"); });
  }
};

}  // namespace window_forms

// Helpers of WindowBackendTest are reached as this-> throughout, because names from a dependent
// base class are not found by unqualified lookup inside a template.
template <class Driver>
class WindowForms : public WindowBackendTest<Driver> {
 protected:
  // Fills the three texts that tests compare against the shown window; value is left to each test.
  void PrepareSavePrompt(forms::SavePromptDialog& dialog) {
    dialog.title = "Save the sheet";
    dialog.message = "Save the changes?";
    dialog.label = "Sheet number";
  }
};

// Declares the parameterised suite; each TYPED_TEST_P below must also be named in
// REGISTER_TYPED_TEST_SUITE_P at the end.
TYPED_TEST_SUITE_P(WindowForms);

using window_forms::CodesFor;
using window_forms::ErrorDialog;
using window_forms::SavePromptDialog;
using window_forms::TextViewDialog;

// The value starts as "12". Typing "3x4-5" at the end drops the x and the dash and appends 3, 4
// and 5, giving "12345". Quit still writes that back into dialog.value although DoModal reports
// cancel.
TYPED_TEST_P(WindowForms, SavePromptKeepsAppendedDigitsWhenQuitting) {
  SavePromptDialog dialog;
  this->PrepareSavePrompt(dialog);
  dialog.value = "12";
  std::string title, shownLabel, shownMessage, before, typed;
  // The locals start empty, so if the callback never runs every string check below fails.
  this->WhenOpen([&](typename TypeParam::Window window) {
    title = this->Title(window);
    shownLabel = this->Text(window, SavePromptDialog::kLabelControl);
    shownMessage = this->Text(window, SavePromptDialog::kMessageControl);
    before = this->Text(window, SavePromptDialog::kValueControl);
    this->TypeAtEnd(window, SavePromptDialog::kValueControl, "3x4-5");  // only digits go in
    typed = this->Text(window, SavePromptDialog::kValueControl);
    this->Click(window, SavePromptDialog::kQuitButton);
  });
  EXPECT_EQ(dialog.DoModal(), ui::kResultCancel);
  EXPECT_EQ(before, "12");
  EXPECT_EQ(typed, "12345");
  EXPECT_EQ(dialog.value, "12345");
  EXPECT_EQ(title, "Save the sheet");
  EXPECT_EQ(shownLabel, "Sheet number");
  EXPECT_EQ(shownMessage, "Save the changes?");
}

// Nine digits are typed over the field; with room for eight, the trailing 9 is dropped, so both
// the window and the value read back hold "12345678".
TYPED_TEST_P(WindowForms, SavePromptTypingStopsAtEightDigitsAndFileConfirms) {
  SavePromptDialog dialog;
  this->PrepareSavePrompt(dialog);
  std::string typed;
  this->WhenOpen([&](typename TypeParam::Window window) {
    this->TypeOver(window, SavePromptDialog::kValueControl, "123456789");
    typed = this->Text(window, SavePromptDialog::kValueControl);
    // The File button ends the dialog with kResultOk, unlike Quit in the test above.
    this->Click(window, SavePromptDialog::kFileButton);
  });
  EXPECT_EQ(dialog.DoModal(), ui::kResultOk);
  EXPECT_EQ(typed, "12345678");
  EXPECT_EQ(dialog.value, "12345678");
}

// Return acts as the File button and ends with Ok; Escape ends with Cancel. Nothing is typed, so
// the value stays "7" either way.
TYPED_TEST_P(WindowForms, SavePromptReturnPressesFileAndEscapeCancels) {
  struct Case {
    Key key;
    int result;
  };
  for (const Case& c : {Case{Key::Return, ui::kResultOk}, Case{Key::Escape, ui::kResultCancel}}) {
    // A fresh prompt for each key, so the second case cannot see the first one's result.
    SavePromptDialog prompt;
    this->PrepareSavePrompt(prompt);
    prompt.value = "7";
    this->WhenOpen([&](typename TypeParam::Window window) {
      this->PressKey(window, SavePromptDialog::kValueControl, c.key);
    });
    EXPECT_EQ(prompt.DoModal(), c.result);
    EXPECT_EQ(prompt.value, "7");
  }
}

// A 120-character message makes reading the fields back fail. AnswerMessage arms an Ok answer for
// the refusal box and stores its text in refusal.
TYPED_TEST_P(WindowForms, SavePromptWithOverlongMessageStaysOpenUntilQuit) {
  SavePromptDialog dialog;
  this->PrepareSavePrompt(dialog);
  dialog.message = std::string(120, 'm');
  std::string refusal;
  bool stillOpen = false;
  this->WhenOpen([&](typename TypeParam::Window window) {
    this->AnswerMessage(ui::Answer::Ok, &refusal);
    this->Click(window, SavePromptDialog::kFileButton);
    stillOpen = this->IsOpen(window);
    // Quit reads the fields back too: the same message, then it closes.
    refusal.clear();
    this->AnswerMessage(ui::Answer::Ok, &refusal);
    this->Click(window, SavePromptDialog::kQuitButton);
  });
  EXPECT_EQ(dialog.DoModal(), ui::kResultCancel);
  EXPECT_TRUE(stillOpen);
  // The captured refusal text must mention "100".
  EXPECT_NE(refusal.find("100"), std::string::npos) << refusal;
}

// No PrepareSavePrompt here: the close box is checked on a prompt with its default texts, and
// closing it ends with Cancel.
TYPED_TEST_P(WindowForms, SavePromptHasACloseBox) {
  SavePromptDialog dialog;
  bool closeBox = false;
  this->WhenOpen([&](typename TypeParam::Window window) {
    closeBox = this->HasCloseBox(window);
    this->CloseBox(window);
  });
  EXPECT_EQ(dialog.DoModal(), ui::kResultCancel);
  EXPECT_TRUE(closeBox);
}

// Return with no control, a click on OK, and Escape in the text control. The first two end with
// Ok, Escape with Cancel, and each case checks the same shown text.
TYPED_TEST_P(WindowForms, ErrorDialogShowsItsTextAndClosesWithOk) {
  struct Case {
    const char* action;
    int result;
  };
  for (const Case& c : {Case{"return", ui::kResultOk}, Case{"click", ui::kResultOk},
                        Case{"escape", ui::kResultCancel}}) {
    SCOPED_TRACE(c.action);
    ErrorDialog dialog;
    // The CRLF pair must be shown as a single "\n" and the trailing "\n" kept, as the check below
    // spells out.
    dialog.text = "Invalid FILE_NAME_KEY\r\nsecond line\n";
    std::string shown, title;
    bool readOnly = false;
    this->WhenOpen([&](typename TypeParam::Window window) {
      shown = this->Text(window, ErrorDialog::kTextControl);
      readOnly = this->ReadOnly(window, ErrorDialog::kTextControl);
      title = this->Title(window);
      // Copied into std::string so == compares characters; comparing the const char* directly
      // would compare addresses.
      const std::string action = c.action;
      if (action == "click") {
        this->Click(window, ui::kIdOk);
      } else if (action == "return") {
        this->PressKey(window, ui::kIdNone, Key::Return);
      } else {
        this->PressKey(window, ErrorDialog::kTextControl, Key::Escape);
      }
    });
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_EQ(shown, "Invalid FILE_NAME_KEY\nsecond line\n");
    EXPECT_TRUE(readOnly);
    // The expected title keeps its two leading spaces.
    EXPECT_EQ(title, "  ERROR");
  }
}

// Both a click on the dismiss button and Escape end with Cancel. The dialog is checked to lack a
// close box.
TYPED_TEST_P(WindowForms, TextViewHasNoCloseBoxAndDismisses) {
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "escape" : "dismiss");
    TextViewDialog dialog;
    dialog.title = "New feature";
    // A 400-character middle line, so the text control must scroll sideways; the CRLF pairs are
    // expected as plain "\n" in the shown text.
    dialog.text = "first line\r\n" + std::string(400, 'x') + "\r\nlast line";
    std::string title, shown;
    // closeBox starts true and scrollsSideways false, the opposite of what is expected, so a
    // callback that never runs fails both checks.
    bool closeBox = true, scrollsSideways = false;
    this->WhenOpen([&](typename TypeParam::Window window) {
      title = this->Title(window);
      closeBox = this->HasCloseBox(window);
      shown = this->Text(window, TextViewDialog::kTextControl);
      scrollsSideways = this->ScrollsSideways(window, TextViewDialog::kTextControl);
      if (escape) {
        this->PressKey(window, TextViewDialog::kTextControl, Key::Escape);
      } else {
        this->Click(window, TextViewDialog::kDismissButton);
      }
    });
    EXPECT_EQ(dialog.DoModal(), ui::kResultCancel);
    EXPECT_EQ(title, "New feature");
    EXPECT_FALSE(closeBox);
    EXPECT_EQ(shown, "first line\n" + std::string(400, 'x') + "\nlast line");
    EXPECT_TRUE(scrollsSideways);
  }
}

// One user pass over a plain TestForm: edits, radios in two groups, a check box, the drop-down,
// the icon button and the message-box button. Return then ends it with Ok so the fields are read
// back.
TYPED_TEST_P(WindowForms, EveryControlKindTakesUserInput) {
  TestForm form;
  // Each flag starts opposite to its expected value, so a skipped read cannot pass.
  bool hiddenShown = true, disabledEnabled = true;
  bool radioStays = false, radioFollows = false, checkShown = false;
  std::string name, count;
  std::size_t nameChanges = 0;
  this->WhenOpen([&](typename TypeParam::Window window) {
    hiddenShown = this->Shown(window, kHidden);
    disabledEnabled = this->Enabled(window, kDisabled);
    // The edits' typing rules: capitals, digits, the limit.
    this->TypeOver(window, kName, "abc-def-gh");
    // Counted before "ij" is typed, so only the ten accepted characters are counted.
    nameChanges = CodesFor(form, kName).size();
    this->TypeAtEnd(window, kName, "ij");
    // Letters are refused in the count field: "4x2" leaves "42", read back as the number 42.
    this->TypeOver(window, kCount, "4x2");
    this->TypeOver(window, kNotes, "two words");
    name = this->Text(window, kName);
    count = this->Text(window, kCount);
    this->Click(window, kRadioB);
    this->Click(window, kRadioB);  // a second click leaves it checked
    radioStays = this->Checked(window, kRadioB) && !this->Checked(window, kRadioA);
    // Clicking a radio of the other group must not uncheck C; radioFollows checks that C stays the
    // only checked radio of the first group.
    this->Click(window, kRadioC);
    this->Click(window, kOtherRadioB);
    radioFollows = this->Checked(window, kRadioC) && !this->Checked(window, kRadioB) &&
                   !this->Checked(window, kRadioA);
    this->Click(window, kCheck);
    checkShown = this->Checked(window, kCheck);
    this->DropDownNext(window, kDropDown);
    this->Click(window, kIcon);
    // Armed before the click so the message box opened by the kAsk handler is answered No;
    // form.answers records that answer.
    this->AnswerMessage(ui::Answer::No);
    this->Click(window, kAsk);
    this->PressKey(window, kName, Key::Return);
  });
  // ASSERT, because the field checks below only make sense if the fields were read back on Ok.
  ASSERT_EQ(form.DoModal(), ui::kResultOk);

  EXPECT_FALSE(hiddenShown);
  EXPECT_FALSE(disabledEnabled);
  EXPECT_TRUE(radioStays);
  EXPECT_TRUE(radioFollows);
  EXPECT_TRUE(checkShown);
  EXPECT_EQ(name, "ABC-DEF-GH");
  EXPECT_EQ(count, "42");
  EXPECT_EQ(form.name, "ABC-DEF-GH");
  EXPECT_EQ(form.count, 42);
  EXPECT_EQ(form.Text(kNotes), "two words");
  EXPECT_EQ(form.choice, 2);
  EXPECT_EQ(form.otherChoice, 1);
  EXPECT_EQ(form.checked, 1);
  EXPECT_EQ(form.pick, 1);
  EXPECT_EQ(form.answers, std::vector<ui::Answer>{ui::Answer::No});

  EXPECT_EQ(nameChanges, 10u);  // one change a character
  // Both clicks on the already checked B are still reported.
  EXPECT_EQ(CodesFor(form, kRadioB), std::vector<ui::Notify>(2, ui::Notify::Clicked));
  EXPECT_EQ(CodesFor(form, kRadioC), std::vector<ui::Notify>{ui::Notify::Clicked});
  EXPECT_EQ(CodesFor(form, kCheck), std::vector<ui::Notify>{ui::Notify::Clicked});
  EXPECT_EQ(CodesFor(form, kDropDown), std::vector<ui::Notify>{ui::Notify::SelectionChanged});
  EXPECT_EQ(CodesFor(form, kIcon), std::vector<ui::Notify>{ui::Notify::Clicked});
  EXPECT_EQ(CodesFor(form, kAsk), std::vector<ui::Notify>{ui::Notify::Clicked});
}

// Each of the three ways closes the form after typing. The window text keeps "TYPED" while
// form.name stays empty, so cancelling does not copy fields back.
TYPED_TEST_P(WindowForms, EscapeCancelButtonAndCloseBoxCancelWithoutReadingTheFields) {
  using Handle = typename TypeParam::Window;
  // The lambdas take the driver and handle as arguments instead of capturing, so one array can be
  // called with *this inside each test pass.
  const std::function<void(TypeParam&, Handle)> ways[] = {
      [](TypeParam& user, Handle window) { user.PressKey(window, kName, Key::Escape); },
      [](TypeParam& user, Handle window) { user.Click(window, ui::kIdCancel); },
      [](TypeParam& user, Handle window) { user.CloseBox(window); },
  };
  for (const auto& way : ways) {
    TestForm form;
    this->WhenOpen([&](Handle window) {
      this->TypeOver(window, kName, "typed");
      way(*this, window);
    });
    EXPECT_EQ(form.DoModal(), ui::kResultCancel);
    EXPECT_EQ(form.name, "");
    EXPECT_EQ(form.Text(kName), "TYPED");
  }
}

// Clicking C runs the handler that checks A. The window must then show A checked and neither B nor
// C.
TYPED_TEST_P(WindowForms, RadioChecksShowTheFormsStateAfterItsHandler) {
  window_forms::StubbornRadioForm form;
  bool checkedA = false, checkedB = true, checkedC = true;
  this->WhenOpen([&](typename TypeParam::Window window) {
    this->Click(window, kRadioC);
    checkedA = this->Checked(window, kRadioA);
    checkedB = this->Checked(window, kRadioB);
    checkedC = this->Checked(window, kRadioC);
    this->PressKey(window, kName, Key::Escape);
  });
  // The result is not checked; Escape only serves to close the form.
  form.DoModal();
  EXPECT_TRUE(checkedA);
  EXPECT_FALSE(checkedB);
  EXPECT_FALSE(checkedC);
  EXPECT_TRUE(form.IsChecked(kRadioA));
}

TYPED_TEST_P(WindowForms, DisabledAndHiddenButtonsCannotBePressed) {
  window_forms::DisabledButtonForm form;
  bool enabled = true, shown = true;
  this->WhenOpen([&](typename TypeParam::Window window) {
    enabled = this->Enabled(window, kDisabled);
    shown = this->Shown(window, kHidden);
    // What a user cannot do, the button's own notification cannot do either.
    this->SendPress(window, kDisabled);
    this->PressKey(window, kName, Key::Escape);
  });
  form.DoModal();
  EXPECT_FALSE(enabled);
  EXPECT_FALSE(shown);
  EXPECT_EQ(form.disabledClicks, 0);
}

// The form changes every kind of control from inside the open dialog. The reads run in Then, after
// those calls, and the form must record no notification for any of them.
TYPED_TEST_P(WindowForms, FormChangesReachTheWindowWithoutNotifications) {
  using Handle = typename TypeParam::Window;
  TestForm form;
  std::string label, readOnlyText, notes, name, title;
  bool labelShown = true, hiddenShown = false, disabledEnabled = false, checked = false;
  bool radioB = false, radioA = true, countFocused = false;
  // Counters start at values the checks reject, so a skipped Then fails.
  int items = 0, item = -1, rows = 0;
  std::vector<int> selectedRows;
  this->WhenOpen([&](Handle window) {
    form.SetText(kLabel, "Changed:");
    form.SetText(kReadOnly, "changed");
    form.Show(kHidden, true);
    form.Show(kLabel, false);
    form.Enable(kDisabled, true);
    form.SetChecked(kCheck, true);
    form.CheckRadio(kRadioB);
    form.SetTitle("New title");
    // The drop-down is expected to hold three items after this, with the new one at index 2
    // selected.
    form.AddItem(kDropDown, "third", 33);
    form.SelectItem(kDropDown, 2);
    form.AddRow(kList, {"gamma", "333"}, 3);
    form.SelectRow(kList, 2, true);
    form.SetText(kNotes, "one\ntwo");
    // Setting the name from the form raises no change event, unlike typing it, which gives one per
    // character.
    form.SetText(kName, "SET");
    form.Focus(kCount);
    this->Then([&, window] {
      label = this->Text(window, kLabel);
      readOnlyText = this->Text(window, kReadOnly);
      labelShown = this->Shown(window, kLabel);
      hiddenShown = this->Shown(window, kHidden);
      disabledEnabled = this->Enabled(window, kDisabled);
      checked = this->Checked(window, kCheck);
      radioB = this->Checked(window, kRadioB);
      radioA = this->Checked(window, kRadioA);
      title = this->Title(window);
      items = this->DropDownCount(window, kDropDown);
      item = this->DropDownSelection(window, kDropDown);
      rows = this->RowCount(window, kList);
      selectedRows = this->ShownSelection(window, kList);
      notes = this->Text(window, kNotes);
      name = this->Text(window, kName);
      countFocused = this->Focused(window, kCount);
      this->PressKey(window, kName, Key::Escape);
    });
  });
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
  EXPECT_EQ(label, "Changed:");
  EXPECT_EQ(readOnlyText, "changed");
  EXPECT_FALSE(labelShown);
  EXPECT_TRUE(hiddenShown);
  EXPECT_TRUE(disabledEnabled);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(radioB);
  EXPECT_FALSE(radioA);
  EXPECT_EQ(title, "New title");
  EXPECT_EQ(items, 3);
  EXPECT_EQ(item, 2);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(selectedRows, std::vector<int>{2});
  EXPECT_EQ(notes, "one\ntwo");
  EXPECT_EQ(name, "SET");
  EXPECT_TRUE(countFocused);
  // The streamed size tells how many notifications slipped through when this fails.
  EXPECT_TRUE(form.events.empty()) << form.events.size() << " notifications";
}

// Reads the list's columns and cells, selects rows, clicks a header, drags a column edge and
// double-clicks a row. It then checks what the form saw, in order, and what it sets back.
TYPED_TEST_P(WindowForms, ListViewShowsColumnsRowsAndTakesSelectionHeaderAndDoubleClick) {
  using Handle = typename TypeParam::Window;
  TestForm form;
  std::vector<int> widths, draggedWidths;
  std::vector<std::string> titles;
  bool firstRight = true, secondRight = false;
  int rows = 0, sortBeforeClick = 0, sortAfterClick = 0, sortColumn = -1;
  bool sortAscending = true;
  std::string cell;
  std::vector<int> selectedAfterUser;
  this->WhenOpen([&](Handle window) {
    widths = this->ColumnWidths(window, kList);
    titles = this->ColumnTitles(window, kList);
    firstRight = this->RightAligned(window, kList, 0);
    secondRight = this->RightAligned(window, kList, 1);
    rows = this->RowCount(window, kList);
    cell = this->Cell(window, kList, 1, 1);
    // Several rows, as the template allows.
    this->SelectRows(window, kList, {1, 0});
    selectedAfterUser = form.SelectedRows(kList);
    // A click alone shows no sort: the form decides what the list is sorted by.
    sortBeforeClick = this->SortColumn(window, kList);
    this->ClickHeader(window, kList, 1);
    sortAfterClick = this->SortColumn(window, kList);
    // Dragging the first column's edge to 120 must update the width the form keeps for that
    // column, not only the window.
    this->DragColumnEdge(window, kList, 0, 120);
    draggedWidths = this->ColumnWidths(window, kList);
    this->DoubleClickRow(window, kList, 0);
    // Only this form call sets the indicator: column 1, descending. The Then reads it after the
    // call.
    form.SetSortIndicator(kList, 1, false);
    this->Then([&, window] {
      sortColumn = this->SortColumn(window, kList);
      sortAscending = this->SortAscending(window, kList);
      this->PressKey(window, kName, Key::Escape);
    });
  });
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
  EXPECT_EQ(widths, (std::vector<int>{80, 40}));
  EXPECT_EQ(titles, (std::vector<std::string>{"Name", "Size"}));
  EXPECT_FALSE(firstRight);
  EXPECT_TRUE(secondRight);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(cell, "22");
  EXPECT_EQ(selectedAfterUser, (std::vector<int>{0, 1}));
  EXPECT_EQ(sortBeforeClick, -1);
  EXPECT_EQ(sortAfterClick, -1);
  ASSERT_EQ(draggedWidths.size(), 2u);
  EXPECT_EQ(draggedWidths[0], 120);
  EXPECT_EQ(form.Control(kList).columns[0].width, 120);
  EXPECT_EQ(sortColumn, 1);
  EXPECT_FALSE(sortAscending);

  std::vector<ui::Event> listEvents;
  for (const ui::Event& event : form.events) {
    if (event.id == kList) listEvents.push_back(event);
  }
  // At least four list events are required. Only the first three and the last are pinned, leaving
  // room for events the drag and double-click may add in between.
  ASSERT_GE(listEvents.size(), 4u);
  EXPECT_EQ(listEvents[0].code, ui::Notify::SelectionChanged);
  EXPECT_EQ(listEvents[0].param, 1);
  EXPECT_EQ(listEvents[1].code, ui::Notify::SelectionChanged);
  EXPECT_EQ(listEvents[1].param, 0);
  EXPECT_EQ(listEvents[2].code, ui::Notify::HeaderClicked);
  EXPECT_EQ(listEvents[2].param, 1);
  EXPECT_EQ(listEvents.back().code, ui::Notify::DoubleClicked);
  EXPECT_EQ(listEvents.back().param, 0);
  // The double-clicked row ends up the only selected row.
  EXPECT_EQ(form.SelectedRows(kList), std::vector<int>{0});  // the double-clicked row
}

// Three folders with mixed case, one nested folder and one plain file. Each case sets a path from
// the form and checks the browser's current folder and its direct child folders.
TYPED_TEST_P(WindowForms, FolderBrowserShowsThePathsFoldersOnly) {
  TempFolder folder;
  for (const char* name : {"beta", "Alpha", "gamma", "gamma/inner"}) {
    ASSERT_EQ(platform::MakeFolder(folder.File(name)), 0) << name;
  }
  WriteFile(folder.File("file.txt"), "not a folder");
  // Takes the part after the last slash or backslash; with neither, npos + 1 wraps to 0 and the
  // whole path is kept. For example, "/tmp/xy" gives "xy".
  const std::string leaf = folder.path().substr(folder.path().find_last_of("/\\") + 1);
  struct Case {
    std::string path;
    std::string current;  // the name of the current folder; empty: none
    std::vector<std::string> children;
  };
  // Children appear as "Alpha", "beta", "gamma", with the capital A first and the file and the
  // nested "inner" left out. "beta/../gamma/" resolves to gamma. A missing path and a file path
  // show no current folder and no children.
  const Case cases[] = {
      {folder.path(), leaf, {"Alpha", "beta", "gamma"}},
      {folder.path() + "/beta/../gamma/", "gamma", {"inner"}},
      {folder.File("missing"), "", {}},
      {folder.File("file.txt"), "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    TestForm form;
    form.SetText(kBrowser, c.path);
    // "?" matches no case, so a callback that never runs fails the check.
    std::string current = "?";
    std::vector<std::string> children;
    this->WhenOpen([&](typename TypeParam::Window window) {
      current = this->CurrentFolder(window, kBrowser);
      children = this->ChildFolders(window, kBrowser);
      this->PressKey(window, kName, Key::Escape);
    });
    form.DoModal();
    EXPECT_EQ(current, c.current);
    EXPECT_EQ(children, c.children);
    // Setting the path from the form raises no notification, whichever path is given.
    EXPECT_TRUE(form.events.empty());
  }
}

// The form sets the path; in a later step the user moves into "two", which the form's text
// follows. Return on the tree is then reported as Accepted without ending the form, and Escape
// closes it.
TYPED_TEST_P(WindowForms, FolderBrowserMovesAndAcceptsWithReturn) {
  using Handle = typename TypeParam::Window;
  TempFolder folder;
  ASSERT_EQ(platform::MakeFolder(folder.File("one")), 0);
  ASSERT_EQ(platform::MakeFolder(folder.File("two")), 0);
  TestForm form;
  std::string moved, current;
  bool ended = true;
  this->WhenOpen([&](Handle window) {
    // The form moves the browser; the user then steps into a subfolder.
    form.SetText(kBrowser, folder.path());
    this->Then([&, window] {
      current = this->CurrentFolder(window, kBrowser);
      this->MoveToChildFolder(window, kBrowser, "two");
      // Read right after the move: the form's text already holds the full path of "two".
      moved = form.Text(kBrowser);
      // Return on the tree is the user's confirmation, not the dialog's OK.
      this->PressKey(window, kBrowser, Key::Return);
      this->Then([&, window] {
        ended = form.Ended();
        this->PressKey(window, kName, Key::Escape);
      });
    });
  });
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
  EXPECT_EQ(current, folder.path().substr(folder.path().find_last_of("/\\") + 1));
  EXPECT_EQ(moved, folder.File("two"));
  EXPECT_FALSE(ended);
  // Only the user's move and Return are reported; the form's own SetText adds nothing.
  EXPECT_EQ(CodesFor(form, kBrowser),
            (std::vector<ui::Notify>{ui::Notify::FolderChanged, ui::Notify::Accepted}));
}

// The icon button must show an icon and report a single Clicked when clicked; Escape then closes
// the form.
TYPED_TEST_P(WindowForms, IconButtonShowsTheFolderAndClicks) {
  TestForm form;
  bool icon = false;
  this->WhenOpen([&](typename TypeParam::Window window) {
    icon = this->ShowsIcon(window, kIcon);
    this->Click(window, kIcon);
    this->PressKey(window, kName, Key::Escape);
  });
  form.DoModal();
  EXPECT_TRUE(icon);
  EXPECT_EQ(CodesFor(form, kIcon), std::vector<ui::Notify>{ui::Notify::Clicked});
}

TYPED_TEST_P(WindowForms, MessageBoxOfAHandlerIsAnsweredThenTheFormGoesOn) {
  using Handle = typename TypeParam::Window;
  TestForm form;
  std::string caption, text;
  std::vector<ui::Answer> answers;
  this->WhenOpen([&](Handle window) {
    // A nested WhenOpen catches the message box opened by the kAsk handler. It reads the box's
    // caption and text, then answers No.
    this->WhenOpen([&](Handle box) {
      caption = this->Title(box);
      text = this->BoxText(box);
      this->Answer(box, ui::Answer::No);
    });
    this->Click(window, kAsk);
    // Read right after the click returns, the answer is already in form.answers.
    answers = form.answers;
    this->PressKey(window, kName, Key::Escape);
  });
  EXPECT_EQ(form.DoModal(), ui::kResultCancel);
  EXPECT_EQ(caption, "Question");
  EXPECT_EQ(text, "Sure?");
  EXPECT_EQ(answers, std::vector<ui::Answer>{ui::Answer::No});
}

// Each invalid count makes OK show a refusal, answered Ok, and leaves the dialog open and the form
// not ended. Typing "10" and clicking OK again then ends with Ok and the count 10.
TYPED_TEST_P(WindowForms, InvalidFieldTellsTheUserAndKeepsTheFormOpen) {
  for (const char* invalid : {"100", "0"}) {  // outside 1..99
    SCOPED_TRACE(invalid);
    TestForm form;
    std::string refusal;
    bool stillOpen = false, ended = true;
    this->WhenOpen([&](typename TypeParam::Window window) {
      this->TypeOver(window, kCount, invalid);
      this->AnswerMessage(ui::Answer::Ok, &refusal);
      this->Click(window, ui::kIdOk);
      stillOpen = this->IsOpen(window);
      ended = form.Ended();
      this->TypeOver(window, kCount, "10");
      this->Click(window, ui::kIdOk);
    });
    EXPECT_EQ(form.DoModal(), ui::kResultOk);
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(ended);
    EXPECT_FALSE(refusal.empty());
    EXPECT_EQ(form.count, 10);
  }
}

// The handler's exception must leave DoModal as std::runtime_error and take the dialog window with
// it.
TYPED_TEST_P(WindowForms, HandlerExceptionLeavesDoModalNotTheEventLoop) {
  window_forms::ThrowingForm form;
  std::function<bool()> exists;
  this->WhenOpen([&](typename TypeParam::Window window) {
    // Kept as a function and called after DoModal, when the window can be asked whether it still
    // exists.
    exists = this->Exists(window);
    this->Click(window, kAsk);
  });
  EXPECT_THROW(form.DoModal(), std::runtime_error);
  // Fails if the callback never ran and exists stayed empty; calling an empty std::function would
  // throw.
  ASSERT_TRUE(exists);
  EXPECT_FALSE(exists());  // the dialog is gone
}

// Every TYPED_TEST_P above must be named here once; googletest reports a test missing from this
// list.
REGISTER_TYPED_TEST_SUITE_P(
    WindowForms, SavePromptKeepsAppendedDigitsWhenQuitting,
    SavePromptTypingStopsAtEightDigitsAndFileConfirms, SavePromptReturnPressesFileAndEscapeCancels,
    SavePromptWithOverlongMessageStaysOpenUntilQuit, SavePromptHasACloseBox,
    ErrorDialogShowsItsTextAndClosesWithOk, TextViewHasNoCloseBoxAndDismisses,
    EveryControlKindTakesUserInput, EscapeCancelButtonAndCloseBoxCancelWithoutReadingTheFields,
    RadioChecksShowTheFormsStateAfterItsHandler, DisabledAndHiddenButtonsCannotBePressed,
    FormChangesReachTheWindowWithoutNotifications,
    ListViewShowsColumnsRowsAndTakesSelectionHeaderAndDoubleClick,
    FolderBrowserShowsThePathsFoldersOnly, FolderBrowserMovesAndAcceptsWithReturn,
    IconButtonShowsTheFolderAndClicks, MessageBoxOfAHandlerIsAnsweredThenTheFormGoesOn,
    InvalidFieldTellsTheUserAndKeepsTheFormOpen, HandlerExceptionLeavesDoModalNotTheEventLoop);

}  // namespace koraie::test
