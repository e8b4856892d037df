/*
 * Holds the live state of one dialog built from a template: one ControlState per template control,
 * in template order, plus the title, the result and handlers keyed by control id and notification.
 * Form code changes the state through setters, each of which tells the observer which control
 * changed, so a shown window can follow. Backends feed user actions back through the User methods,
 * which change the state as a real control would and then Dispatch the matching notification.
 * DoModal loads the data exchange through OnInitDialog, runs the backend's modal loop unless the
 * form has already ended, and makes sure a result is set. Lookups by id throw out_of_range for an
 * id the form lacks.
 */
#include "ui/form.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "ui/backend.h"
#include "ui/data_exchange.h"
#include "ui/transcript.h"

namespace koraie::ui {

const ControlTemplate* DialogTemplate::Find(int controlId) const {
  for (const ControlTemplate& control : controls) {
    // Linear search; the first control with the id wins.
    if (control.id == controlId) return &control;
  }
  return nullptr;
}

Form::Form(const DialogTemplate& dialogTemplate)
    : template_(dialogTemplate), title_(dialogTemplate.title) {
  controls_.reserve(template_.controls.size());
  for (const ControlTemplate& control : template_.controls) {
    ControlState state;
    state.id = control.id;
    state.kind = control.kind;
    state.style = control.style;
    state.text = control.label;
    // The hidden and disabled style bits give only the starting state; Show and Enable change it
    // later.
    state.visible = (control.style & kStyleHidden) == 0;
    state.enabled = (control.style & kStyleDisabled) == 0;
    controls_.push_back(std::move(state));
  }
}

Form::~Form() = default;

int Form::DoModal() {
  // Reset so that the same form can be run again.
  ended_ = false;
  result_ = 0;
  Transcript& transcript = ActiveTranscript();
  OnInitDialog();
  transcript.FormOpened(*this);
  bool exhausted = false;
  // OnInitDialog may already have ended the form, and then no window is shown.
  if (!ended_) ActiveBackend().RunModal(*this, exhausted);
  // A loop that returned without the form ending counts as cancelled.
  if (!ended_) EndDialog(kResultCancel);
  transcript.FormClosed(*this, exhausted);
  observer_ = nullptr;
  return result_;
}

void Form::SetTitle(std::string title) {
  title_ = std::move(title);
  if (observer_) observer_->TitleChanged();
}

bool Form::HasControl(int id) const {
  return std::any_of(controls_.begin(), controls_.end(),
                     [id](const ControlState& c) { return c.id == id; });
}

// Linear search; the first control with the id is returned.
const ControlState& Form::Control(int id) const {
  for (const ControlState& control : controls_) {
    if (control.id == id) return control;
  }
  throw std::out_of_range("form " + std::to_string(template_.id) + " has no control " +
                          std::to_string(id));
}

// Shares Control's lookup, so an unknown id throws here too.
ControlState& Form::Mutable(int id) { return const_cast<ControlState&>(Control(id)); }

void Form::Changed(int id) {
  if (observer_) observer_->ControlChanged(id);
}

void Form::SetText(int id, std::string text) {
  Mutable(id).text = std::move(text);
  Changed(id);
}

const std::string& Form::Text(int id) const { return Control(id).text; }

void Form::SetLimit(int id, std::size_t limit) {
  Mutable(id).limit = limit;
  Changed(id);
}

void Form::SetChecked(int id, bool checked) {
  Mutable(id).checked = checked;
  Changed(id);
}

bool Form::IsChecked(int id) const { return Control(id).checked; }

void Form::CheckRadio(int checkId) {
  // A radio group runs from a control marked as group start up to the next
  // such control; only radio buttons belong to it.
  auto it = std::find_if(controls_.begin(), controls_.end(),
                         [checkId](const ControlState& c) { return c.id == checkId; });
  // An unknown id changes nothing.
  if (it == controls_.end()) return;
  auto first = it;
  while (first != controls_.begin() && !first->Has(kStyleGroup)) --first;
  for (auto member = first; member != controls_.end(); ++member) {
    if (member != first && member->Has(kStyleGroup)) break;
    if (member->kind != ControlKind::RadioButton) continue;
    bool shouldBeChecked = member->id == checkId;
    // With radio A (group start), B, a label, radio C and a button (group start), CheckRadio(C)
    // unchecks A and B, skips the label, checks C and stops at the button; only members whose
    // state changes are reported.
    if (member->checked != shouldBeChecked) {
      member->checked = shouldBeChecked;
      Changed(member->id);
    }
  }
}

void Form::Show(int id, bool visible) {
  Mutable(id).visible = visible;
  Changed(id);
}

void Form::Enable(int id, bool enabled) {
  Mutable(id).enabled = enabled;
  Changed(id);
}

void Form::Focus(int id) {
  if (observer_) observer_->FocusRequested(id);
}

void Form::ClearItems(int id) {
  ControlState& control = Mutable(id);
  control.items.clear();
  control.selected = -1;
  Changed(id);
}

int Form::AddItem(int id, std::string text, std::int64_t data) {
  ControlState& control = Mutable(id);
  ListItem item{std::move(text), data};
  int index = static_cast<int>(control.items.size());
  if (control.Has(kStyleSort)) {
    // upper_bound puts a new text after any equal ones: items "a","c" plus "b" gives index 1, and
    // a selection on "c" moves from 1 to 2.
    auto at = std::upper_bound(control.items.begin(), control.items.end(), item,
                               [](const ListItem& a, const ListItem& b) { return a.text < b.text; });
    index = static_cast<int>(at - control.items.begin());
    control.items.insert(at, std::move(item));
    if (control.selected >= index) ++control.selected;
  } else {
    control.items.push_back(std::move(item));
  }
  Changed(id);
  return index;
}

int Form::InsertItem(int id, int index, std::string text, std::int64_t data) {
  ControlState& control = Mutable(id);
  const int size = static_cast<int>(control.items.size());
  // Out-of-range positions are clamped: -5 inserts at 0, and 99 in a list of 3 inserts at 3.
  const int at = std::clamp(index, 0, size);
  control.items.insert(control.items.begin() + at, ListItem{std::move(text), data});
  // Keeps the selection on the same item after the insert.
  if (control.selected >= at) ++control.selected;
  Changed(id);
  return at;
}

void Form::RemoveItem(int id, int index) {
  ControlState& control = Mutable(id);
  if (index < 0 || index >= static_cast<int>(control.items.size())) return;
  control.items.erase(control.items.begin() + index);
  // Removing the selected item clears the selection; a later selected item moves up one.
  if (control.selected == index) {
    control.selected = -1;
  } else if (control.selected > index) {
    --control.selected;
  }
  Changed(id);
}

void Form::SelectItem(int id, int index) {
  ControlState& control = Mutable(id);
  // Any index outside the list, -1 included, clears the selection.
  control.selected = (index >= 0 && index < static_cast<int>(control.items.size())) ? index : -1;
  Changed(id);
}

int Form::SelectedItem(int id) const { return Control(id).selected; }

std::int64_t Form::ItemData(int id, int index) const {
  const ControlState& control = Control(id);
  // Out-of-range indexes give 0.
  if (index < 0 || index >= static_cast<int>(control.items.size())) return 0;
  return control.items[static_cast<std::size_t>(index)].data;
}

void Form::SetColumns(int id, std::vector<ListColumn> columns) {
  Mutable(id).columns = std::move(columns);
  Changed(id);
}

void Form::SetColumnWidth(int id, int column, int width) {
  ControlState& control = Mutable(id);
  // An out-of-range column is ignored and nothing is reported.
  if (column < 0 || column >= static_cast<int>(control.columns.size())) return;
  control.columns[static_cast<std::size_t>(column)].width = width;
  Changed(id);
}

void Form::ClearRows(int id) {
  Mutable(id).rows.clear();
  Changed(id);
}

int Form::AddRow(int id, std::vector<std::string> cells, std::int64_t data) {
  ControlState& control = Mutable(id);
  control.rows.push_back(ListRow{std::move(cells), data, false});
  Changed(id);
  // Rows keep the order they are added in, so the new row is the last one.
  return static_cast<int>(control.rows.size()) - 1;
}

void Form::SetRows(int id, std::vector<ListRow> rows) {
  Mutable(id).rows = std::move(rows);
  Changed(id);
}

void Form::SelectRow(int id, int row, bool selected) {
  ControlState& control = Mutable(id);
  if (row < 0 || row >= static_cast<int>(control.rows.size())) return;
  // Selecting a row in a single-selection list clears every other row; deselecting leaves the
  // others alone.
  if (selected && !control.Has(kStyleMultiSelect)) {
    for (ListRow& other : control.rows) other.selected = false;
  }
  control.rows[static_cast<std::size_t>(row)].selected = selected;
  Changed(id);
}

void Form::SetSortIndicator(int id, int column, bool ascending) {
  ControlState& control = Mutable(id);
  control.sortColumn = column;
  control.sortAscending = ascending;
  Changed(id);
}

std::vector<int> Form::SelectedRows(int id) const {
  std::vector<int> selected;
  const ControlState& control = Control(id);
  for (std::size_t i = 0; i < control.rows.size(); ++i) {
    if (control.rows[i].selected) selected.push_back(static_cast<int>(i));
  }
  return selected;
}

void Form::EndDialog(int result) {
  // Only records the result; the loop ends when its backend sees Ended, which WindowSession checks
  // after each action.
  ended_ = true;
  result_ = result;
}

bool Form::UpdateData(bool saveAndValidate) {
  DataExchange exchange(*this, saveAndValidate);
  DoDataExchange(exchange);
  // True when every field passed; loading never fails.
  return !exchange.Failed();
}

void Form::OnInitDialog() { UpdateData(false); }

void Form::OnOK() {
  // When a field fails, the warning has been shown and the dialog stays open.
  if (UpdateData(true)) EndDialog(kResultOk);
}

void Form::OnCancel() { EndDialog(kResultCancel); }

void Form::DoDataExchange(DataExchange&) {}

void Form::On(int id, Notify code, Handler handler) {
  // Handlers may be set for controls of the template, and for OK and Cancel even where the
  // template has none; kIdNone is never addressable.
  const bool addressable = id != kIdNone && template_.Find(id) != nullptr;
  if (!addressable && id != kIdOk && id != kIdCancel) {
    throw std::logic_error("form " + std::to_string(template_.id) + " has no control " +
                           std::to_string(id) + " for a handler");
  }
  // A second handler for the same id and notification replaces the first.
  handlers_[{id, code}] = std::move(handler);
}

void Form::Dispatch(const Event& event) {
  auto found = handlers_.find({event.id, event.code});
  if (found != handlers_.end()) {
    // A copy, so a handler that replaces or removes its own map entry keeps running.
    Handler handler = found->second;  // the handler may replace itself
    handler(event);
    return;
  }
  // The OK and Cancel defaults run only for clicks with no handler, so a handler on OK replaces
  // OnOK entirely.
  if (event.code != Notify::Clicked) return;
  if (event.id == kIdOk) OnOK();
  if (event.id == kIdCancel) OnCancel();
}

std::string Form::TypedText(int id, const std::string& text) const {
  const ControlState& control = Control(id);
  std::string typed;
  typed.reserve(text.size());
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    // Digits-only drops other bytes, uppercase converts only ASCII, and line breaks are dropped
    // unless multi-line; the result is then cut to the limit in bytes: digits-only with limit 3
    // turns "1a2b34" into "123".
    if (control.Has(kStyleDigitsOnly) && !std::isdigit(byte)) continue;
    if (control.Has(kStyleUppercase) && byte < 128) c = static_cast<char>(std::toupper(byte));
    if (!control.Has(kStyleMultiLine) && (c == '\r' || c == '\n')) continue;
    typed.push_back(c);
  }
  if (control.limit > 0 && typed.size() > control.limit) typed.resize(control.limit);
  return typed;
}

void Form::UserType(int id, const std::string& text) {
  SetText(id, TypedText(id, text));
  // The text is stored before the handler runs, so the handler reads the new text.
  Dispatch({id, Notify::Changed, -1});
}

void Form::UserClick(int id) {
  // Enter reaches OK and Escape Cancel even where the template has no such
  // button.
  if ((id == kIdOk || id == kIdCancel) && !HasControl(id)) {
    // There is no state to change, only the notification to deliver.
    Dispatch({id, Notify::Clicked, -1});
    return;
  }
  ControlState& control = Mutable(id);
  if (control.kind == ControlKind::RadioButton) {
    // A radio click checks it and unchecks the rest of its group; a check box toggles.
    CheckRadio(id);
  } else if (control.kind == ControlKind::CheckBox) {
    SetChecked(id, !control.checked);
  }
  Dispatch({id, Notify::Clicked, -1});
}

void Form::UserSelect(int id, int index) {
  ControlState& control = Mutable(id);
  if (control.kind == ControlKind::ListView) {
    // In a list view the index is a row, selected as a click would; otherwise it is a drop-down
    // entry, and an out-of-range one clears the selection.
    SelectRow(id, index, true);
  } else {
    SelectItem(id, index);
  }
  Dispatch({id, Notify::SelectionChanged, index});
}

void Form::UserSelectRows(int id, const std::vector<int>& rows) {
  // Rows no longer wanted are deselected silently; each newly wanted row goes through UserSelect
  // and gets its own SelectionChanged, while rows already selected get none.
  const std::vector<int> before = SelectedRows(id);
  auto contains = [](const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
  };
  for (int row : before) {
    if (!contains(rows, row)) SelectRow(id, row, false);
  }
  for (int row : rows) {
    if (!contains(before, row)) UserSelect(id, row);
  }
}

void Form::UserDoubleClick(int id, const std::optional<std::string>& firstColumn) {
  ControlState& control = Mutable(id);
  int hit = -1;
  for (std::size_t i = 0; i < control.rows.size(); ++i) {
    ListRow& row = control.rows[i];
    // Only the first row whose first cell equals the text is selected and every other row is
    // deselected; with no match, or no text, hit stays -1 and is still dispatched.
    bool match = hit < 0 && firstColumn && !row.cells.empty() && row.cells[0] == *firstColumn;
    row.selected = match;
    if (match) hit = static_cast<int>(i);
  }
  Changed(id);
  Dispatch({id, Notify::DoubleClicked, hit});
}

void Form::UserDoubleClickRow(int id, int row) {
  const std::vector<ListRow>& rows = Control(id).rows;
  std::optional<std::string> first;
  if (row >= 0 && row < static_cast<int>(rows.size()) &&
      !rows[static_cast<std::size_t>(row)].cells.empty()) {
    // The row is matched again by its first cell: with first cells "x", "y", "x", a double click
    // on row 2 selects and reports row 0.
    first = rows[static_cast<std::size_t>(row)].cells[0];
  }
  UserDoubleClick(id, first);
}

void Form::UserHeaderClick(int id, int column) {
  Dispatch({id, Notify::HeaderClicked, column});
}

void Form::UserNavigate(int id, const std::string& path) {
  // The new path is stored before FolderChanged, so the handler reads it.
  SetText(id, path);
  Dispatch({id, Notify::FolderChanged, -1});
}

void Form::UserAccept(int id) { Dispatch({id, Notify::Accepted, -1}); }

// Escape and the close box act as a click on Cancel, so a Cancel handler or OnCancel decides.
void Form::UserCancel() { Dispatch({kIdCancel, Notify::Clicked, -1}); }

}  // namespace koraie::ui
