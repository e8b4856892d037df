/*
 * TestForm is a Form built from TestTemplate (template 4242, with one control of each kind). Its
 * constructor registers handlers that copy each received event into `events`; kAsk's handler also
 * asks a Yes/No question and stores the answer in `answers`. OnInitDialog fills the drop-down and
 * the list before calling the base. DoDataExchange binds name, count, choice, otherChoice, checked
 * and pick to their controls, so a test reads those fields after DoModal returns. The script
 * backend tests and the window session tests share this form.
 */
#pragma once
// A form that holds one control of every kind and records the events its
// handlers receive.
#include <string>
#include <vector>

#include "ui/data_exchange.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/template_builders.h"

namespace koraie::test {

// Ids for the form's own controls. OK and Cancel use the library's ui::kIdOk and ui::kIdCancel.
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

// Group() is set on kRadioA, kOtherRadioA and kCheck. This splits the radios into an A–C run and
// an X–Y run, which the two Radio exchanges read as separate indexes.
inline ui::DialogTemplate TestTemplate() {
  return ui::Dialog(4242, "Test form", 200, 180)
      .Controls({
          ui::PushButton(ui::kIdOk, "OK", {140, 7, 50, 14}).Default(),
          ui::PushButton(ui::kIdCancel, "Cancel", {140, 24, 50, 14}),
          ui::GroupBox(kGroup, "Options", {5, 60, 120, 40}),
          ui::Label(kLabel, "Name:", {7, 7, 30, 8}),
          ui::Edit(kName, {40, 7, 90, 12}).Border().Uppercase(),
          ui::Edit(kCount, {40, 22, 30, 12}).Border().DigitsOnly(),
          ui::Edit(kNotes, {7, 37, 120, 20}).MultiLine(),
          ui::Edit(kReadOnly, "fixed", {7, 102, 60, 12}).ReadOnly(),
          ui::Edit(kHidden, {70, 102, 60, 12}).Hidden(),
          ui::PushButton(kDisabled, "Off", {140, 41, 50, 14}).Disabled(),
          ui::PushButton(kAsk, "Ask", {140, 58, 50, 14}),
          ui::RadioButton(kRadioA, "A", {10, 70, 30, 10}).Group(),
          ui::RadioButton(kRadioB, "B", {45, 70, 30, 10}),
          ui::RadioButton(kRadioC, "C", {80, 70, 30, 10}),
          ui::RadioButton(kOtherRadioA, "X", {10, 85, 30, 10}).Group(),
          ui::RadioButton(kOtherRadioB, "Y", {45, 85, 30, 10}),
          ui::CheckBox(kCheck, "Check", {140, 75, 50, 10}).Group(),
          ui::DropDownList(kDropDown, {140, 90, 50, 60}),
          ui::ListView(kList, {7, 117, 120, 50}).MultiSelect(),
          ui::FolderBrowser(kBrowser, {130, 117, 60, 40}),
          ui::IconButton(kIcon, 2004, {130, 160, 20, 14}),
      });
}

class TestForm : public ui::Form {
 public:
  TestForm() : ui::Form(TestTemplate()) {
    // kDisabled, kHidden, kReadOnly, kLabel, kGroup and kOtherRadioA/B get no handler, so events
    // from them are never recorded.
    for (int id : {kRadioA, kRadioB, kRadioC, kCheck, kIcon}) {
      On(id, ui::Notify::Clicked, [this](const ui::Event& e) { Record(e); });
    }
    // The answer is stored only after ShowMessage returns, so a script's next lines answer the box
    // before the form goes on.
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
  // Starting values for the bound fields; DoDataExchange reads and writes these.
  int count = 5;
  int choice = 1;
  int otherChoice = 0;
  int checked = 0;
  int pick = 0;
  std::vector<ui::Event> events;
  std::vector<ui::Answer> answers;

  using ui::Form::UpdateData;

 protected:
  // The drop-down items and the list rows are added before the base call, so they already exist
  // when the base OnInitDialog runs.
  void OnInitDialog() override {
    AddItem(kDropDown, "first", 11);
    AddItem(kDropDown, "second", 22);
    SetColumns(kList, {{"Name", 80, false}, {"Size", 40, true}});
    AddRow(kList, {"alpha", "1"}, 1);
    AddRow(kList, {"beta", "22"}, 2);
    ui::Form::OnInitDialog();
  }

  void DoDataExchange(ui::DataExchange& exchange) override {
    // Limits: name holds at most 10 characters, and count must be an integer from 1 to 99.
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
