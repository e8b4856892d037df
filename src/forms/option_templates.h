#pragma once
// The pieces every option form's layout is made of, in dialog units: the
// "From" group with the source description on top, the "To" group below it
// with the name fields, the options and the directives, then the buttons.
#include <string>
#include <vector>

#include "ui/template_builders.h"

namespace koraie::forms::option_layout {

constexpr int kWidth = 375;
constexpr int kInner = 343;    // width of the fields that span a group
constexpr int kLeft = 16;      // left edge inside the groups
constexpr int kOptions = 200;  // left edge of the option column
constexpr int kNameWidth = 170;

ui::ControlBuilder OkButton(const std::string& label, int y);
ui::ControlBuilder CancelButton(int y);
// The source description in the "From" group; `extra` makes both taller
// for a longer description (and the "To" group starts that much lower).
ui::ControlBuilder Description(int id, int extra = 0);
ui::ControlBuilder FromGroup(const std::string& title, int extra = 0);
ui::ControlBuilder ToGroup(const std::string& title, int height, int extra = 0);
ui::ControlBuilder NameLabel(int id, const std::string& text, int y);
ui::ControlBuilder NameField(int id, int y);
ui::ControlBuilder DirectivesButton(int y);
ui::ControlBuilder DirectivesField(int y);
// "Sheet Number " and its field in the option column.
std::vector<ui::ControlTemplate> SheetFields(int y);

// A group of two radio buttons at `left`; the first starts the group. With
// `secondFirst` the second button is placed left of the first.
std::vector<ui::ControlTemplate> RadioPair(int groupId, const std::string& title, int left, int y,
                                           int firstId, const std::string& first, int secondId,
                                           const std::string& second, bool secondFirst = false);

std::vector<ui::ControlTemplate> Join(std::vector<std::vector<ui::ControlTemplate>> parts);

}  // namespace koraie::forms::option_layout
