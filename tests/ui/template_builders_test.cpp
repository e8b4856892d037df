// The named builders make the same templates as the fields written by hand.
#include <gtest/gtest.h>

#include <string>

#include "ui/template_builders.h"

namespace koraie::test {
namespace {

using ui::ControlKind;

// Every builder gets the same rectangle. The id-less Label and GroupBox get kIdNone, only
// IconButton sets iconId (2004 here) and leaves the label empty, and no builder sets any style
// bit.
TEST(ControlBuilders, EachKindKeepsIdLabelAndRectangle) {
  struct Case {
    const char* name;
    ui::ControlTemplate control;
    int id;
    ControlKind kind;
    const char* label;
    int iconId;
  };
  const ui::Rect rect{3, 4, 50, 14};
  const Case cases[] = {
      {"push button", ui::PushButton(7, "Go", rect), 7, ControlKind::PushButton, "Go", 0},
      {"icon button", ui::IconButton(8, 2004, rect), 8, ControlKind::IconButton, "", 2004},
      {"label", ui::Label("Name:", rect), ui::kIdNone, ControlKind::Label, "Name:", 0},
      {"label with id", ui::Label(9, "Size", rect), 9, ControlKind::Label, "Size", 0},
      {"group box", ui::GroupBox("Units", rect), ui::kIdNone, ControlKind::GroupBox, "Units", 0},
      {"group box with id", ui::GroupBox(10, "Form", rect), 10, ControlKind::GroupBox, "Form", 0},
      {"edit", ui::Edit(11, rect), 11, ControlKind::Edit, "", 0},
      {"edit with text", ui::Edit(12, "fixed", rect), 12, ControlKind::Edit, "fixed", 0},
      {"radio button", ui::RadioButton(13, "mm", rect), 13, ControlKind::RadioButton, "mm", 0},
      {"check box", ui::CheckBox(14, "All", rect), 14, ControlKind::CheckBox, "All", 0},
      {"drop-down list", ui::DropDownList(15, rect), 15, ControlKind::DropDownList, "", 0},
      {"list view", ui::ListView(16, rect), 16, ControlKind::ListView, "", 0},
      {"folder browser", ui::FolderBrowser(17, rect), 17, ControlKind::FolderBrowser, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.control.id, c.id);
    EXPECT_EQ(c.control.kind, c.kind);
    EXPECT_EQ(c.control.label, c.label);
    EXPECT_EQ(c.control.rect.x, rect.x);
    EXPECT_EQ(c.control.rect.y, rect.y);
    EXPECT_EQ(c.control.rect.width, rect.width);
    EXPECT_EQ(c.control.rect.height, rect.height);
    EXPECT_EQ(c.control.iconId, c.iconId);
    EXPECT_EQ(c.control.style, ui::kStyleNone);
  }
}

TEST(ControlBuilders, OneWordPerStyleBit) {
  using Word = ui::ControlBuilder (ui::ControlBuilder::*)() const;
  struct Case {
    const char* name;
    Word word;
    unsigned bit;
  };
  const Case cases[] = {
      {"Default", &ui::ControlBuilder::Default, ui::kStyleDefault},
      {"Group", &ui::ControlBuilder::Group, ui::kStyleGroup},
      {"ReadOnly", &ui::ControlBuilder::ReadOnly, ui::kStyleReadOnly},
      {"MultiLine", &ui::ControlBuilder::MultiLine, ui::kStyleMultiLine},
      {"VScroll", &ui::ControlBuilder::VScroll, ui::kStyleVScroll},
      {"HScroll", &ui::ControlBuilder::HScroll, ui::kStyleHScroll},
      {"Border", &ui::ControlBuilder::Border, ui::kStyleBorder},
      {"DigitsOnly", &ui::ControlBuilder::DigitsOnly, ui::kStyleDigitsOnly},
      {"Uppercase", &ui::ControlBuilder::Uppercase, ui::kStyleUppercase},
      {"Center", &ui::ControlBuilder::Center, ui::kStyleCenter},
      {"Right", &ui::ControlBuilder::Right, ui::kStyleRight},
      {"Hidden", &ui::ControlBuilder::Hidden, ui::kStyleHidden},
      {"Disabled", &ui::ControlBuilder::Disabled, ui::kStyleDisabled},
      {"MultiSelect", &ui::ControlBuilder::MultiSelect, ui::kStyleMultiSelect},
      {"WantReturn", &ui::ControlBuilder::WantReturn, ui::kStyleWantReturn},
      {"AutoHScroll", &ui::ControlBuilder::AutoHScroll, ui::kStyleAutoHScroll},
      {"Sort", &ui::ControlBuilder::Sort, ui::kStyleSort},
      {"Flat", &ui::ControlBuilder::Flat, ui::kStyleFlat},
  };
  // The plain edit has no style bits, so each word's result must equal exactly that word's bit.
  const ui::ControlBuilder plain = ui::Edit(5, {1, 2, 3, 4});
  // covered gathers every bit seen. A bit that is already present means two words share it.
  unsigned covered = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Calls the word through the member pointer; the returned builder converts to a
    // ControlTemplate.
    const ui::ControlTemplate styled = (plain.*c.word)();
    EXPECT_EQ(styled.style, c.bit);
    EXPECT_EQ(covered & c.bit, 0u) << "two words for one bit";
    covered |= c.bit;
    // Applying a word twice changes nothing more.
    EXPECT_EQ(static_cast<ui::ControlTemplate>(((plain.*c.word)().*c.word)()).style, c.bit);
  }
  // Every style bit up to the last one has its word.
  EXPECT_EQ(covered, (ui::kStyleFlat << 1) - 1);
}

TEST(ControlBuilders, WordsAddUp) {
  // Words chain: each one ORs its bit onto the style built so far, so all four bits end up set.
  const ui::ControlTemplate edit =
      ui::Edit(2051, {7, 7, 152, 32}).MultiLine().ReadOnly().VScroll().WantReturn();
  EXPECT_EQ(edit.style,
            ui::kStyleMultiLine | ui::kStyleReadOnly | ui::kStyleVScroll | ui::kStyleWantReturn);
}

TEST(DialogBuilder, DefaultsAndWords) {
  // The title is kept exactly, leading spaces included. The defaults are the "MS Sans Serif" font
  // at 8 points, a system menu, and no controls.
  const ui::DialogTemplate plain = ui::Dialog(2006, "  ERROR", 166, 64);
  EXPECT_EQ(plain.id, 2006);
  EXPECT_EQ(plain.title, "  ERROR");
  EXPECT_EQ(plain.width, 166);
  EXPECT_EQ(plain.height, 64);
  EXPECT_EQ(plain.fontName, "MS Sans Serif");
  EXPECT_EQ(plain.fontPoints, 8);
  EXPECT_TRUE(plain.systemMenu);
  EXPECT_TRUE(plain.controls.empty());

  // Controls is called twice; the second list replaces the first instead of being appended to it.
  const ui::DialogTemplate styled =
      ui::Dialog(2009, "", 341, 370)
          .Font("Courier", 10)
          .NoSystemMenu()
          .Controls({ui::Label("first", {0, 0, 1, 1})})
          .Controls({ui::PushButton(ui::kIdOk, "OK", {1, 2, 3, 4}).Default(),
                     ui::Edit(20, {5, 6, 7, 8})});
  EXPECT_EQ(styled.fontName, "Courier");
  EXPECT_EQ(styled.fontPoints, 10);
  EXPECT_FALSE(styled.systemMenu);
  ASSERT_EQ(styled.controls.size(), 2u);  // the second list replaced the first
  EXPECT_EQ(styled.controls[0].id, ui::kIdOk);
  EXPECT_EQ(styled.controls[0].style, ui::kStyleDefault);
  EXPECT_EQ(styled.controls[1].id, 20);
  // Find looks up a control by its id and returns a pointer to it.
  ASSERT_NE(styled.Find(20), nullptr);
  EXPECT_EQ(styled.Find(20)->kind, ControlKind::Edit);
}

}  // namespace
}  // namespace koraie::test
