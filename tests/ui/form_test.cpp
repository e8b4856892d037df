// Control state, typing rules and field exchange of the form base class.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/script_session.h"
#include "test_form.h"
#include "ui/data_exchange.h"
#include "ui/template_builders.h"

namespace koraie::test {
namespace {

TEST(FormTyping, AppliesTheEditStyles) {
  struct Case {
    int id;
    std::size_t limit;
    const char* typed;
    const char* expected;
  };
  const Case cases[] = {
      {kCount, 0, "12a3-4 5", "12345"},   // digits only
      {kName, 0, "part-7x\xe9", "PART-7X\xe9"},  // capitals; other bytes unchanged
      {kName, 4, "abcdef", "ABCD"},       // typing limit
      {kCount, 3, "9x8x7x6", "987"},      // filter first, then the limit
      {kNotes, 0, "one\r\ntwo", "one\r\ntwo"},  // multi-line keeps line breaks
      {kName, 0, "one\r\ntwo", "ONETWO"},       // single line drops them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TestForm form;
    form.SetLimit(c.id, c.limit);
    form.UserType(c.id, c.typed);
    EXPECT_EQ(form.Text(c.id), c.expected);
    ASSERT_FALSE(form.events.empty());
    EXPECT_EQ(form.events.back().id, c.id);
    EXPECT_EQ(form.events.back().code, ui::Notify::Changed);
  }
}

TEST(FormTyping, ProgramTextIsNotLimited) {
  TestForm form;
  form.SetLimit(kName, 3);
  form.SetText(kName, "longer than three");
  EXPECT_EQ(form.Text(kName), "longer than three");
}

TEST(FormRadio, OneCheckedPerGroup) {
  TestForm form;
  form.UserClick(kRadioA);
  form.UserClick(kOtherRadioB);
  form.UserClick(kRadioC);
  EXPECT_FALSE(form.IsChecked(kRadioA));
  EXPECT_FALSE(form.IsChecked(kRadioB));
  EXPECT_TRUE(form.IsChecked(kRadioC));
  EXPECT_TRUE(form.IsChecked(kOtherRadioB));  // the other group is untouched
  EXPECT_FALSE(form.IsChecked(kCheck));       // a check box is not in the group
}

TEST(FormLists, DropDownAndListViewState) {
  TestForm form;
  form.AddItem(kDropDown, "one", 7);
  form.AddItem(kDropDown, "two", 9);
  form.UserSelect(kDropDown, 1);
  EXPECT_EQ(form.SelectedItem(kDropDown), 1);
  EXPECT_EQ(form.ItemData(kDropDown, 1), 9);
  EXPECT_EQ(form.ItemData(kDropDown, 5), 0);

  form.AddRow(kList, {"a", "1"}, 100);
  form.AddRow(kList, {"b", "2"}, 200);
  form.AddRow(kList, {"b", "3"}, 300);
  form.UserSelect(kList, 0);
  form.UserSelect(kList, 2);
  EXPECT_EQ(form.SelectedRows(kList), (std::vector<int>{0, 2}));  // multi-select
  form.UserDoubleClick(kList, std::string("b"));
  EXPECT_EQ(form.SelectedRows(kList), (std::vector<int>{1}));  // the first match only
  EXPECT_EQ(form.events.back().code, ui::Notify::DoubleClicked);
  EXPECT_EQ(form.events.back().param, 1);
  form.UserDoubleClick(kList, std::nullopt);
  EXPECT_TRUE(form.SelectedRows(kList).empty());
  EXPECT_EQ(form.events.back().param, -1);

  // A window's double click by row: told by the row's first column.
  const struct {
    int row;
    int hit;
  } clicks[] = {{0, 0}, {2, 1}, {-1, -1}, {3, -1}};
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.row);
    form.UserDoubleClickRow(kList, click.row);
    EXPECT_EQ(form.events.back().code, ui::Notify::DoubleClicked);
    EXPECT_EQ(form.events.back().param, click.hit);
  }

  // A window's selection reported whole: a notification for each row that
  // became selected, none for a row that was let go.
  form.UserSelectRows(kList, {});
  const std::size_t before = form.events.size();
  form.UserSelectRows(kList, {0, 2});
  EXPECT_EQ(form.SelectedRows(kList), (std::vector<int>{0, 2}));
  ASSERT_EQ(form.events.size(), before + 2);
  EXPECT_EQ(form.events[before].param, 0);
  EXPECT_EQ(form.events[before + 1].param, 2);
  form.UserSelectRows(kList, {2, 1});
  EXPECT_EQ(form.SelectedRows(kList), (std::vector<int>{1, 2}));
  ASSERT_EQ(form.events.size(), before + 3);
  EXPECT_EQ(form.events.back().code, ui::Notify::SelectionChanged);
  EXPECT_EQ(form.events.back().param, 1);
}

TEST(FieldExchange, LoadsFieldsAndSetsTypingLimits) {
  TestForm form;
  form.name = "abc";
  form.count = 42;
  form.choice = 2;
  form.checked = 1;
  form.AddItem(kDropDown, "x");
  form.pick = 0;
  ASSERT_TRUE(form.UpdateData(false));
  EXPECT_EQ(form.Text(kName), "abc");
  EXPECT_EQ(form.Control(kName).limit, 10u);
  EXPECT_EQ(form.Text(kCount), "42");
  EXPECT_TRUE(form.IsChecked(kRadioC));
  EXPECT_FALSE(form.IsChecked(kRadioA));
  EXPECT_TRUE(form.IsChecked(kOtherRadioA));
  EXPECT_TRUE(form.IsChecked(kCheck));
  EXPECT_EQ(form.SelectedItem(kDropDown), 0);
}

TEST(FieldExchange, ReadBackRefusesBadFieldsWithAMessage) {
  struct Case {
    const char* name;
    const char* count;
    std::string message;  // empty: valid
  };
  const Case cases[] = {
      {"ten chars!", "99", ""},
      {"eleven char", "5", ui::TooManyCharactersText(10)},
      {"ok", "", ui::NotAnIntegerText()},
      {"ok", "12x", ui::NotAnIntegerText()},
      {"ok", "0", ui::IntegerRangeText(1, 99)},
      {"ok", "100", ui::IntegerRangeText(1, 99)},
      {"ok", "99999999999999999999", ui::NotAnIntegerText()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "/" + c.count);
    ScriptSession session("answer OK\n");
    TestForm form;
    form.SetText(kName, c.name);
    form.SetText(kCount, c.count);
    form.count = -7;
    const bool valid = form.UpdateData(true);
    EXPECT_EQ(valid, c.message.empty());
    auto messages = session.Events("message");
    if (c.message.empty()) {
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(form.name, c.name);
    } else {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0]["text"].string, c.message);
      EXPECT_EQ(messages[0]["caption"].string, "Test form");
      EXPECT_EQ(form.count, -7);  // fields after the failing one stay as they were
    }
  }
}

TEST(FieldExchange, ReadsRadioCheckAndListBack) {
  ScriptSession session("");
  TestForm form;
  form.AddItem(kDropDown, "x");
  form.AddItem(kDropDown, "y");
  form.SetText(kCount, "3");
  form.UserClick(kRadioB);
  form.UserClick(kCheck);
  form.UserSelect(kDropDown, 1);
  ASSERT_TRUE(form.UpdateData(true));
  EXPECT_EQ(form.choice, 1);
  EXPECT_EQ(form.otherChoice, -1);  // nothing checked in the second group
  EXPECT_EQ(form.checked, 1);
  EXPECT_EQ(form.pick, 1);
  EXPECT_EQ(form.count, 3);
}

// A form that registers one click handler, for the id it is given.
class OneHandlerForm : public ui::Form {
 public:
  OneHandlerForm(const ui::DialogTemplate& dialog, int id) : ui::Form(dialog) {
    On(id, ui::Notify::Clicked, [this](const ui::Event& e) { clicks.push_back(e.id); });
  }
  std::vector<int> clicks;
};

TEST(FormHandlers, OnlyForControlsOfTheTemplate) {
  const ui::DialogTemplate noButtons =
      ui::Dialog(77, "No buttons", 100, 40)
          .Controls({ui::Label("Just text", {5, 5, 90, 8}), ui::Edit(5, {5, 15, 90, 12})});
  struct Case {
    int id;
    bool accepted;
  };
  const Case cases[] = {
      {5, true},
      {ui::kIdOk, true},      // Enter reaches OK without an OK button
      {ui::kIdCancel, true},  // and Escape reaches Cancel
      {99, false},
      {ui::kIdNone, false},  // a label without id is never addressed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    if (c.accepted) {
      EXPECT_NO_THROW(OneHandlerForm(noButtons, c.id));
    } else {
      try {
        OneHandlerForm form(noButtons, c.id);
        ADD_FAILURE() << "no exception";
      } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("form 77 has no control " + std::to_string(c.id)),
                  std::string::npos)
            << e.what();
      }
    }
  }
}

TEST(FormHandlers, EscapeReachesCancelHandlerWithoutCancelButton) {
  const ui::DialogTemplate noButtons =
      ui::Dialog(78, "No buttons", 100, 40).Controls({ui::Edit(5, {5, 15, 90, 12})});
  OneHandlerForm form(noButtons, ui::kIdCancel);
  form.UserCancel();
  EXPECT_EQ(form.clicks, std::vector<int>{ui::kIdCancel});
  EXPECT_FALSE(form.Ended());  // the handler replaced the default Cancel
}

TEST(FormHandlers, EnterReachesOkWithoutOkButton) {
  const ui::DialogTemplate noButtons =
      ui::Dialog(79, "No buttons", 100, 40).Controls({ui::Edit(5, {5, 15, 90, 12})});
  OneHandlerForm handled(noButtons, ui::kIdOk);
  handled.UserClick(ui::kIdOk);
  EXPECT_EQ(handled.clicks, std::vector<int>{ui::kIdOk});
  EXPECT_FALSE(handled.Ended());
  // Without a handler the default OK validates and ends the form.
  ui::Form plain(noButtons);
  plain.UserClick(ui::kIdOk);
  EXPECT_TRUE(plain.Ended());
  EXPECT_EQ(plain.Result(), ui::kResultOk);
  // Other ids the template lacks are still a mistake.
  EXPECT_THROW(plain.UserClick(99), std::out_of_range);
}

}  // namespace
}  // namespace koraie::test
