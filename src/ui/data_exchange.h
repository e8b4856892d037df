#pragma once
// Field exchange between a form's members and its controls, with the
// validation of the classic dialog data exchange: loading sets a text field's
// typing limit; saving reads back and refuses a text over its limit or an
// integer out of range with a message, after which the remaining fields are
// left alone.
#include <cstddef>
#include <string>

namespace koraie::ui {

class Form;

class DataExchange {
 public:
  DataExchange(Form& form, bool saveAndValidate);

  bool Saving() const { return saving_; }
  bool Failed() const { return failed_; }

  // Text field bound to edit or label `id`, at most `limit` characters
  // (0 = no limit).
  void Text(int id, std::string& value, std::size_t limit = 0);
  // Integer field bound to edit `id`, between `minimum` and `maximum`.
  void Integer(int id, int& value, int minimum, int maximum);
  // Index of the checked radio button in the group that starts at `firstId`
  // (-1 when none is checked).
  void Radio(int firstId, int& index);
  // Check box state, 0 or 1.
  void Check(int id, int& value);
  // Selected entry of a drop-down list (-1 none).
  void ListIndex(int id, int& index);

 private:
  void Fail(int id, const std::string& message);

  Form& form_;
  bool saving_;
  bool failed_ = false;
};

// The validation texts, also used by tests.
std::string TooManyCharactersText(std::size_t limit);
std::string NotAnIntegerText();
std::string IntegerRangeText(int minimum, int maximum);

}  // namespace koraie::ui
