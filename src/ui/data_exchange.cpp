/*
 * One DataExchange carries one direction of a form's field exchange. Loading writes member values
 * into controls through Form's setters; saving reads the controls back, validates and stores into
 * the members. The first failed check shows a warning box with the form's title, moves focus to
 * the control and sets failed_, after which every later call returns at once and leaves its member
 * untouched.
 */
#include "ui/data_exchange.h"

#include <cerrno>
#include <cstdlib>

#include "ui/dialogs.h"
#include "ui/form.h"

namespace koraie::ui {

std::string TooManyCharactersText(std::size_t limit) {
  return "Enter no more than " + std::to_string(limit) + " characters.";
}

std::string NotAnIntegerText() { return "Enter an integer."; }

std::string IntegerRangeText(int minimum, int maximum) {
  return "Enter an integer between " + std::to_string(minimum) + " and " +
         std::to_string(maximum) + ".";
}

DataExchange::DataExchange(Form& form, bool saveAndValidate)
    : form_(form), saving_(saveAndValidate) {}

void DataExchange::Fail(int id, const std::string& message) {
  failed_ = true;
  ShowMessage(message, form_.Title(), Icon::Warning, Buttons::Ok);
  form_.Focus(id);
}

void DataExchange::Text(int id, std::string& value, std::size_t limit) {
  if (failed_) return;
  if (!saving_) {
    form_.SetText(id, value);
    if (limit > 0) form_.SetLimit(id, limit);
    return;
  }
  const std::string& text = form_.Text(id);
  // The limit counts bytes of the stored text.
  if (limit > 0 && text.size() > limit) {
    Fail(id, TooManyCharactersText(limit));
    return;
  }
  value = text;
}

void DataExchange::Integer(int id, int& value, int minimum, int maximum) {
  if (failed_) return;
  if (!saving_) {
    form_.SetText(id, std::to_string(value));
    return;
  }
  const std::string& text = form_.Text(id);
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  // strtol skips leading whitespace and stops at the first non-digit; errno is cleared first so
  // that ERANGE can only come from this call.
  long parsed = std::strtol(begin, &end, 10);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  // Trailing spaces and tabs are allowed, nothing else: "42 " passes, "" and "4 2" fail, and a
  // value beyond long's range fails as not an integer.
  if (end == begin || *end != '\0' || errno == ERANGE) {
    Fail(id, NotAnIntegerText());
    return;
  }
  // Checked as long before narrowing, so a value too big for int gets the range message: with 1 to
  // 10, "11" fails.
  if (parsed < minimum || parsed > maximum) {
    Fail(id, IntegerRangeText(minimum, maximum));
    return;
  }
  value = static_cast<int>(parsed);
}

void DataExchange::Radio(int firstId, int& index) {
  if (failed_) return;
  const auto& controls = form_.Controls();
  std::size_t first = 0;
  while (first < controls.size() && controls[first].id != firstId) ++first;
  int position = 0;
  int checked = -1;
  for (std::size_t i = first; i < controls.size(); ++i) {
    const ControlState& control = controls[i];
    // The group ends at the next group-start control; other kinds inside are skipped without
    // ending it.
    if (i != first && control.Has(kStyleGroup)) break;
    if (control.kind != ControlKind::RadioButton) continue;
    if (saving_) {
      // Only the first checked button counts when several are.
      if (control.checked && checked < 0) checked = position;
    } else if (position == index) {
      // CheckRadio also unchecks the rest of the group; an index matching no button leaves every
      // checked one unchecked through the branch below.
      form_.CheckRadio(control.id);
    } else if (control.checked) {
      form_.SetChecked(control.id, false);
    }
    ++position;
  }
  if (saving_) index = checked;
}

void DataExchange::Check(int id, int& value) {
  if (failed_) return;
  if (saving_) {
    value = form_.IsChecked(id) ? 1 : 0;
  } else {
    form_.SetChecked(id, value != 0);
  }
}

void DataExchange::ListIndex(int id, int& index) {
  if (failed_) return;
  if (saving_) {
    index = form_.SelectedItem(id);
  } else {
    form_.SelectItem(id, index);
  }
}

}  // namespace koraie::ui
