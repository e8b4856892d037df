#pragma once
// A form that holds one control of every kind and records the events its
// handlers receive.
#include <string>
#include <vector>

#include "ui/data_exchange.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace koraie::test {

enum TestControl {
  kName = 100,      // edit, limit 10, capitals
  kCount = 101,     // edit, digits only, integer 1..99
  kNotes = 102,     // multi-line edit
  kReadOnly = 103,  // read-only edit
  kHidden = 104,    // hidden edit
  kDisabled = 105,  // disabled button
  kAsk = 106,       // button that asks a Yes/No question
  kRadioA = 110,
  kRadioB = 111,
  kRadioC = 112,
  kOtherRadioA = 113,
  kOtherRadioB = 114,
  kCheck = 120,
  kDropDown = 130,
  kList = 140,
  kBrowser = 150,
  kIcon = 160,
  kLabel = 170,
  kGroup = 171,
};

inline ui::DialogTemplate TestTemplate() {
  using ui::ControlKind;
  ui::DialogTemplate dialog{
      4242, "Test form", 200, 180, "MS Sans Serif", 8, true,
      {
          {ui::kIdOk, ControlKind::PushButton, "OK", {140, 7, 50, 14}, ui::kStyleDefault},
          {ui::kIdCancel, ControlKind::PushButton, "Cancel", {140, 24, 50, 14}, 0},
          {kGroup, ControlKind::GroupBox, "Options", {5, 60, 120, 40}, 0},
          {kLabel, ControlKind::Label, "Name:", {7, 7, 30, 8}, 0},
          {kName, ControlKind::Edit, "", {40, 7, 90, 12}, ui::kStyleBorder | ui::kStyleUppercase},
          {kCount, ControlKind::Edit, "", {40, 22, 30, 12}, ui::kStyleBorder | ui::kStyleDigitsOnly},
          {kNotes, ControlKind::Edit, "", {7, 37, 120, 20}, ui::kStyleMultiLine},
          {kReadOnly, ControlKind::Edit, "fixed", {7, 102, 60, 12}, ui::kStyleReadOnly},
          {kHidden, ControlKind::Edit, "", {70, 102, 60, 12}, ui::kStyleHidden},
          {kDisabled, ControlKind::PushButton, "Off", {140, 41, 50, 14}, ui::kStyleDisabled},
          {kAsk, ControlKind::PushButton, "Ask", {140, 58, 50, 14}, 0},
          {kRadioA, ControlKind::RadioButton, "A", {10, 70, 30, 10}, ui::kStyleGroup},
          {kRadioB, ControlKind::RadioButton, "B", {45, 70, 30, 10}, 0},
          {kRadioC, ControlKind::RadioButton, "C", {80, 70, 30, 10}, 0},
          {kOtherRadioA, ControlKind::RadioButton, "X", {10, 85, 30, 10}, ui::kStyleGroup},
          {kOtherRadioB, ControlKind::RadioButton, "Y", {45, 85, 30, 10}, 0},
          {kCheck, ControlKind::CheckBox, "Check", {140, 75, 50, 10}, ui::kStyleGroup},
          {kDropDown, ControlKind::DropDownList, "", {140, 90, 50, 60}, 0},
          {kList, ControlKind::ListView, "", {7, 117, 120, 50}, ui::kStyleMultiSelect},
          {kBrowser, ControlKind::FolderBrowser, "", {130, 117, 60, 40}, 0},
          {kIcon, ControlKind::IconButton, "", {130, 160, 20, 14}, 0, 2004},
      }};
  return dialog;
}

class TestForm : public ui::Form {
 public:
  TestForm() : ui::Form(TestTemplate()) {
    for (int id : {kRadioA, kRadioB, kRadioC, kCheck, kIcon}) {
      On(id, ui::Notify::Clicked, [this](const ui::Event& e) { Record(e); });
    }
    On(kAsk, ui::Notify::Clicked, [this](const ui::Event& e) {
      Record(e);
      answers.push_back(ui::ShowMessage("Sure?", "Question", ui::Icon::Question, ui::Buttons::YesNo));
    });
    for (int id : {kName, kCount, kNotes}) {
      On(id, ui::Notify::Changed, [this](const ui::Event& e) { Record(e); });
    }
    On(kDropDown, ui::Notify::SelectionChanged, [this](const ui::Event& e) { Record(e); });
    On(kList, ui::Notify::SelectionChanged, [this](const ui::Event& e) { Record(e); });
    On(kList, ui::Notify::DoubleClicked, [this](const ui::Event& e) { Record(e); });
    On(kList, ui::Notify::HeaderClicked, [this](const ui::Event& e) { Record(e); });
    On(kBrowser, ui::Notify::FolderChanged, [this](const ui::Event& e) { Record(e); });
    On(kBrowser, ui::Notify::Accepted, [this](const ui::Event& e) { Record(e); });
  }

  std::string name;
  int count = 5;
  int choice = 1;
  int otherChoice = 0;
  int checked = 0;
  int pick = 0;
  std::vector<ui::Event> events;
  std::vector<ui::Answer> answers;

  using ui::Form::UpdateData;

 protected:
  void OnInitDialog() override {
    AddItem(kDropDown, "first", 11);
    AddItem(kDropDown, "second", 22);
    SetColumns(kList, {{"Name", 80, false}, {"Size", 40, true}});
    AddRow(kList, {"alpha", "1"}, 1);
    AddRow(kList, {"beta", "22"}, 2);
    ui::Form::OnInitDialog();
  }

  void DoDataExchange(ui::DataExchange& exchange) override {
    exchange.Text(kName, name, 10);
    exchange.Integer(kCount, count, 1, 99);
    exchange.Radio(kRadioA, choice);
    exchange.Radio(kOtherRadioA, otherChoice);
    exchange.Check(kCheck, checked);
    exchange.ListIndex(kDropDown, pick);
  }

 private:
  void Record(const ui::Event& event) { events.push_back(event); }
};

}  // namespace koraie::test
