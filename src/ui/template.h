#pragma once
// Dialog templates as data: what a form looks like, independent of toolkit.
#include <string>
#include <vector>

namespace koraie::ui {

// Standard command ids.
constexpr int kIdNone = 0;  // a control that is never addressed (static text)
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

// Results of a modal form.
constexpr int kResultOk = 1;
constexpr int kResultCancel = 2;

enum class ControlKind {
  PushButton,     // a button; kStyleDefault marks the default one
  IconButton,     // a button showing an icon (template's iconId)
  Label,          // static text
  GroupBox,       // framed group title
  Edit,           // single- or multi-line text field
  RadioButton,    // kStyleGroup starts a new group
  CheckBox,
  DropDownList,   // non-editable combo box with item data
  ListView,       // report-mode list view
  FolderBrowser,  // folder tree with a current path
};

// Style bits; the backend maps them to its widgets.
enum Style : unsigned {
  kStyleNone = 0,
  kStyleDefault = 1u << 0,     // default push button
  kStyleGroup = 1u << 1,       // first control of a radio group
  kStyleReadOnly = 1u << 2,
  kStyleMultiLine = 1u << 3,
  kStyleVScroll = 1u << 4,
  kStyleHScroll = 1u << 5,
  kStyleBorder = 1u << 6,
  kStyleDigitsOnly = 1u << 7,  // edit accepts digits only while typing
  kStyleUppercase = 1u << 8,   // edit turns letters into capitals while typing
  kStyleCenter = 1u << 9,      // centred static text
  kStyleRight = 1u << 10,      // right-aligned static text
  kStyleHidden = 1u << 11,     // starts invisible
  kStyleDisabled = 1u << 12,   // starts disabled
  kStyleMultiSelect = 1u << 13,  // list view allows several selected rows
  kStyleWantReturn = 1u << 14,   // multi-line edit keeps line breaks
  kStyleAutoHScroll = 1u << 15,
  kStyleSort = 1u << 16,         // drop-down list sorts its entries
  kStyleFlat = 1u << 17,         // push button drawn flat, without a raised frame
};

// Rectangle in dialog units (x, y from the form's top left).
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct ControlTemplate {
  int id = 0;
  ControlKind kind = ControlKind::Label;
  std::string label;
  Rect rect;
  unsigned style = kStyleNone;
  int iconId = 0;  // IconButton only
};

struct DialogTemplate {
  int id = 0;
  std::string title;
  int width = 0;   // dialog units
  int height = 0;  // dialog units
  std::string fontName = "MS Sans Serif";
  int fontPoints = 8;
  bool systemMenu = true;  // false: caption without system menu and close box
  std::vector<ControlTemplate> controls;

  const ControlTemplate* Find(int controlId) const;
};

}  // namespace koraie::ui
