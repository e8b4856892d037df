#pragma once
// The live state of a form's controls. Forms change it through Form's
// methods; backends show it and feed user actions back through Form.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/template.h"

namespace koraie::ui {

struct ListItem {  // entry of a drop-down list
  std::string text;
  std::int64_t data = 0;
};

struct ListColumn {  // column of a list view
  std::string title;
  int width = 60;  // pixels, as the classic list view counts them
  bool rightAligned = false;

  bool operator==(const ListColumn& other) const {
    return title == other.title && width == other.width && rightAligned == other.rightAligned;
  }
};

struct ListRow {  // row of a list view
  std::vector<std::string> cells;
  std::int64_t data = 0;
  bool selected = false;
};

struct ControlState {
  int id = 0;
  ControlKind kind = ControlKind::Label;
  unsigned style = kStyleNone;
  std::string text;  // edit, label, button text; folder browser path
  bool visible = true;
  bool enabled = true;
  bool checked = false;       // radio buttons and check boxes
  std::size_t limit = 0;      // typing limit of an edit; 0 = none
  std::vector<ListItem> items;  // drop-down list entries
  int selected = -1;            // drop-down list selection
  std::vector<ListColumn> columns;  // list view
  std::vector<ListRow> rows;        // list view
  int sortColumn = -1;              // list view: column of the last sort, -1 none
  bool sortAscending = true;        // list view: direction of that sort

  bool Has(unsigned bit) const { return (style & bit) != 0; }
};

// Push buttons, icon buttons, radio buttons and check boxes: what a click
// presses.
inline bool IsPressable(ControlKind kind) {
  return kind == ControlKind::PushButton || kind == ControlKind::IconButton ||
         kind == ControlKind::RadioButton || kind == ControlKind::CheckBox;
}

// A user acts only on a control that is shown and enabled.
inline bool TakesUserActions(const ControlState& control) {
  return control.visible && control.enabled;
}

// A control the user can press now.
inline bool CanBePressed(const ControlState& control) {
  return IsPressable(control.kind) && TakesUserActions(control);
}

// User notifications a form can handle, by control id.
enum class Notify {
  Clicked,           // button, radio, check box
  Changed,           // edit text changed
  SelectionChanged,  // drop-down list or list view selection changed
  DoubleClicked,     // list view item double-clicked
  HeaderClicked,     // list view column header clicked (param = column)
  FolderChanged,     // folder browser moved to another folder
  Accepted,          // folder browser: the user confirmed
};

struct Event {
  int id = 0;
  Notify code = Notify::Clicked;
  int param = -1;
};

// A backend that shows a form watches its state.
class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  virtual void ControlChanged(int id) = 0;
  virtual void TitleChanged() = 0;
  virtual void FocusRequested(int id) = 0;
};

}  // namespace koraie::ui
