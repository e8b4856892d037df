/*
 * Builds the controls the option forms are laid out from, each as a builder or a list of templates
 * whose dialog-unit rectangles come from the header's constants. Positions are chained so the
 * pieces line up: a field sits under its label, the "To" group starts below the "From" group, and
 * Join flattens the pieces into one control list in the order given.
 */
#include "forms/option_templates.h"

#include "forms/option_forms.h"

namespace koraie::forms::option_layout {

using namespace option_controls;

ui::ControlBuilder OkButton(const std::string& label, int y) {
  return ui::PushButton(ui::kIdOk, label, {105, y, 60, 14}).Default();
}

ui::ControlBuilder CancelButton(int y) {
  return ui::PushButton(ui::kIdCancel, "Cancel", {210, y, 60, 14});
}

// With extra 0 the description is 50 high from y 15, ending at 65, inside the From group that ends
// at 4 + 66 = 70; pass FromGroup the same extra to keep that margin.
ui::ControlBuilder Description(int id, int extra) {
  return ui::Label(id, "", {kLeft + 4, 15, kInner - 8, 50 + extra});
}

ui::ControlBuilder FromGroup(const std::string& title, int extra) {
  return ui::GroupBox(kFromGroup, title, {7, 4, kWidth - 14, 66 + extra});
}

// The top at 74 + extra leaves a 4-unit gap below the From group's bottom at 70 + extra.
ui::ControlBuilder ToGroup(const std::string& title, int height, int extra) {
  return ui::GroupBox(kToGroup, title, {7, 74 + extra, kWidth - 14, height});
}

ui::ControlBuilder NameLabel(int id, const std::string& text, int y) {
  return ui::Label(id, text, {kLeft, y, kNameWidth, 8});
}

ui::ControlBuilder NameField(int id, int y) {
  return ui::Edit(id, {kLeft, y + 10, kNameWidth, 12}).Border().AutoHScroll();
}

ui::ControlBuilder DirectivesButton(int y) {
  return ui::PushButton(kDirectivesButton, "Directives File", {kLeft, y, 72, 14});
}

ui::ControlBuilder DirectivesField(int y) {
  return ui::Edit(kDirectivesPath, {kLeft, y + 17, kInner, 12}).ReadOnly().Border().AutoHScroll();
}

std::vector<ui::ControlTemplate> SheetFields(int y) {
  return {ui::Label(kSheetLabel, "Sheet Number ", {kOptions, y, 60, 8}),
          ui::Edit(kSheetNumber, {kOptions, y + 10, 50, 12}).Border()};
}

std::vector<ui::ControlTemplate> RadioPair(int groupId, const std::string& title, int left, int y,
                                           int firstId, const std::string& first, int secondId,
                                           const std::string& second, bool secondFirst) {
  // By default the first button is at left + 15 and the second at left + 80; secondFirst only
  // swaps the x positions, so the first button still starts the radio group.
  const int firstLeft = left + (secondFirst ? 80 : 15);
  const int secondLeft = left + (secondFirst ? 15 : 80);
  return {ui::GroupBox(groupId, title, {left, y, 159, 30}),
          ui::RadioButton(firstId, first, {firstLeft, y + 13, 50, 10}).Group(),
          ui::RadioButton(secondId, second, {secondLeft, y + 13, 50, 10})};
}

std::vector<ui::ControlTemplate> Join(std::vector<std::vector<ui::ControlTemplate>> parts) {
  std::vector<ui::ControlTemplate> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace koraie::forms::option_layout
