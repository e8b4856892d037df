/*
 * Turns a form's template and control states into the in-memory dialog template the system's
 * dialog functions take. TemplateWriter appends 16-bit words. BuildDialogTemplate writes the
 * header, then for each control its styles and class from NativeControlFor, its rectangle in
 * dialog units, its id and its initial text. Control states and the template's control entries are
 * paired by index, so their orders must match, and any surplus on either side is dropped.
 */
#include "ui/backends/win32/dialog_template.h"

#include <algorithm>

#include "platform/win32/wide_text.h"
#include "ui/backends/win32/window_text.h"

namespace koraie::ui::win32 {

namespace {

// Predefined control class atoms of dialog items.
constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kEditAtom = 0x0081;
constexpr WORD kStaticAtom = 0x0082;
constexpr WORD kComboBoxAtom = 0x0085;

class TemplateWriter {
 public:
  void Word(WORD value) { words_.push_back(value); }
  void Dword(DWORD value) {
    Word(LOWORD(value));
    Word(HIWORD(value));
  }
  // Coordinates are signed: -1 is written as 0xFFFF by way of short.
  void Short(int value) { Word(static_cast<WORD>(static_cast<short>(value))); }
  // wchar_t is 16 bits on Windows, so each unit fits one word; a zero word ends the string.
  void Text(const std::wstring& text) {
    for (wchar_t c : text) Word(static_cast<WORD>(c));
    Word(0);
  }
  // Pads with a zero word after an odd count of words, so the next item starts 4-byte aligned from
  // the start of the template.
  void AlignToDword() {
    if (words_.size() % 2 != 0) Word(0);
  }
  std::vector<WORD> Take() { return std::move(words_); }

 private:
  std::vector<WORD> words_;
};

// Single-line edits always scroll sideways. Multi-line edits do so only with HScroll or
// AutoHScroll, and only they take the scroll bar and WantReturn flags.
DWORD EditStyle(const ControlState& state) {
  DWORD style = ES_LEFT | WS_TABSTOP;
  if (state.Has(kStyleBorder)) style |= WS_BORDER;
  if (state.Has(kStyleReadOnly)) style |= ES_READONLY;
  if (state.Has(kStyleDigitsOnly)) style |= ES_NUMBER;
  if (state.Has(kStyleUppercase)) style |= ES_UPPERCASE;
  if (!state.Has(kStyleMultiLine)) return style | ES_AUTOHSCROLL;
  style |= ES_MULTILINE | ES_AUTOVSCROLL;
  if (state.Has(kStyleVScroll)) style |= WS_VSCROLL;
  if (state.Has(kStyleHScroll)) style |= WS_HSCROLL | ES_AUTOHSCROLL;
  if (state.Has(kStyleAutoHScroll)) style |= ES_AUTOHSCROLL;
  if (state.Has(kStyleWantReturn)) style |= ES_WANTRETURN;
  return style;
}

DWORD LabelStyle(const ControlState& state) {
  // Center wins when both Center and Right are set; neither gives left alignment.
  if (state.Has(kStyleCenter)) return SS_CENTER;
  if (state.Has(kStyleRight)) return SS_RIGHT;
  return SS_LEFT;
}

// The text a control is made with; lists and trees are filled afterwards.
std::string InitialText(const ControlState& state) {
  switch (state.kind) {
    case ControlKind::DropDownList:
    case ControlKind::ListView:
    case ControlKind::FolderBrowser:
      return std::string();
    case ControlKind::Edit:
      // Multi-line text goes through ToEditLines before the window gets it.
      return state.Has(kStyleMultiLine) ? ToEditLines(state.text) : state.text;
    default:
      return state.text;
  }
}

}  // namespace

// Each kind sets either an atom or a class name. The flags after the switch (child, group,
// visible, disabled) apply to every kind.
NativeControl NativeControlFor(const ControlState& state) {
  NativeControl native;
  switch (state.kind) {
    case ControlKind::PushButton:
      native.atom = kButtonAtom;
      native.style = WS_TABSTOP | (state.Has(kStyleDefault) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
      if (state.Has(kStyleFlat)) native.style |= BS_FLAT;
      break;
    case ControlKind::IconButton:
      native.atom = kButtonAtom;
      native.style = WS_TABSTOP | BS_PUSHBUTTON | BS_ICON;
      if (state.Has(kStyleFlat)) native.style |= BS_FLAT;
      break;
    case ControlKind::Label:
      native.atom = kStaticAtom;
      native.style = LabelStyle(state);
      break;
    case ControlKind::GroupBox:
      native.atom = kButtonAtom;
      native.style = BS_GROUPBOX;
      break;
    case ControlKind::Edit:
      native.atom = kEditAtom;
      native.style = EditStyle(state);
      break;
    case ControlKind::RadioButton:
      // Automatic, so that the arrow keys move the check within the group
      // as the dialog manager does it only for these; after each click the
      // window shows the checks as the form keeps them.
      native.atom = kButtonAtom;
      // Only a radio button marked as starting a group is a tab stop, so Tab enters the group once
      // and the arrow keys move within it.
      native.style = BS_AUTORADIOBUTTON | (state.Has(kStyleGroup) ? WS_TABSTOP : 0);
      break;
    case ControlKind::CheckBox:
      // The form toggles the check; the window shows it.
      native.atom = kButtonAtom;
      native.style = BS_CHECKBOX | WS_TABSTOP;
      break;
    case ControlKind::DropDownList:
      // Never CBS_SORT: the form orders the entries.
      native.atom = kComboBoxAtom;
      native.style = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
      break;
    case ControlKind::ListView:
      // List and tree views are named by class name rather than a predefined atom.
      native.className = WC_LISTVIEWW;
      native.style = LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
      // Selection is single unless the form asks for multi-select.
      if (!state.Has(kStyleMultiSelect)) native.style |= LVS_SINGLESEL;
      break;
    case ControlKind::FolderBrowser:
      native.className = WC_TREEVIEWW;
      native.style = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS |
                     WS_BORDER | WS_TABSTOP;
      break;
  }
  native.style |= WS_CHILD;
  if (state.Has(kStyleGroup)) native.style |= WS_GROUP;
  if (state.visible) native.style |= WS_VISIBLE;
  if (!state.enabled) native.style |= WS_DISABLED;
  return native;
}

// kIdNone becomes 0xFFFF, the -1 of the header; other ids keep their low 16 bits.
WORD DialogItemId(int id) { return id == kIdNone ? static_cast<WORD>(-1) : static_cast<WORD>(id); }

std::vector<WORD> BuildDialogTemplate(const DialogTemplate& dialog,
                                      const std::vector<ControlState>& controls,
                                      const std::string& title) {
  // The header's item count must match the items written, hence the smaller of the two sizes.
  const std::size_t count = std::min(controls.size(), dialog.controls.size());
  TemplateWriter out;
  // Visible from the start: the dialog is on screen before its loop first
  // waits, so the snapshot taken from the loop shows it.
  DWORD style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT | DS_MODALFRAME | DS_CENTER;
  if (dialog.systemMenu) style |= WS_SYSMENU;
  out.Dword(style);
  out.Dword(0);  // extended style
  out.Word(static_cast<WORD>(count));
  // Position 0,0: DS_CENTER places the dialog.
  out.Short(0);
  out.Short(0);
  out.Short(dialog.width);
  out.Short(dialog.height);
  out.Word(0);  // no menu
  out.Word(0);  // the dialog class
  out.Text(platform::win32::Widen(title));
  // A size of zero or less falls back to 8 points, and an empty font name to "MS Sans Serif".
  out.Word(static_cast<WORD>(dialog.fontPoints > 0 ? dialog.fontPoints : 8));
  out.Text(platform::win32::Widen(dialog.fontName.empty() ? "MS Sans Serif" : dialog.fontName));
  for (std::size_t i = 0; i < count; ++i) {
    const ControlState& state = controls[i];
    const Rect& rect = dialog.controls[i].rect;
    const NativeControl native = NativeControlFor(state);
    // The text fields of the header or of the previous item can end on an odd word.
    out.AlignToDword();
    out.Dword(native.style);
    out.Dword(native.exStyle);
    out.Short(rect.x);
    out.Short(rect.y);
    out.Short(rect.width);
    out.Short(rect.height);
    out.Word(DialogItemId(state.id));
    // A predefined class is written as 0xFFFF followed by its atom; otherwise the class name is
    // written as text.
    if (native.atom != 0) {
      out.Word(0xFFFF);
      out.Word(native.atom);
    } else {
      out.Text(native.className);
    }
    out.Text(platform::win32::Widen(InitialText(state)));
    // A zero word means no creation data.
    out.Word(0);  // no creation data
  }
  return out.Take();
}

}  // namespace koraie::ui::win32
