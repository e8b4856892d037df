#pragma once
// Named builders for dialog templates: one function per control kind and one
// chained word per style bit, so that a template reads like its layout:
//
//   ui::Dialog(2006, "  ERROR", 166, 64).Controls({
//       ui::Edit(2051, {7, 7, 152, 32}).MultiLine().ReadOnly().VScroll(),
//       ui::PushButton(ui::kIdOk, "OK", {58, 43, 50, 14}).Default(),
//   });
//
// The builders turn into ControlTemplate and DialogTemplate wherever those
// are expected.
#include <string>
#include <utility>
#include <vector>

#include "ui/template.h"

namespace koraie::ui {

// Each word returns a new builder (discarding it is a mistake the compiler
// reports), so a partly built control can be shared.
class [[nodiscard]] ControlBuilder {
 public:
  explicit ControlBuilder(ControlTemplate control) : control_(std::move(control)) {}

  ControlBuilder Default() const { return With(kStyleDefault); }
  ControlBuilder Group() const { return With(kStyleGroup); }
  ControlBuilder ReadOnly() const { return With(kStyleReadOnly); }
  ControlBuilder MultiLine() const { return With(kStyleMultiLine); }
  ControlBuilder VScroll() const { return With(kStyleVScroll); }
  ControlBuilder HScroll() const { return With(kStyleHScroll); }
  ControlBuilder Border() const { return With(kStyleBorder); }
  ControlBuilder DigitsOnly() const { return With(kStyleDigitsOnly); }
  ControlBuilder Uppercase() const { return With(kStyleUppercase); }
  ControlBuilder Center() const { return With(kStyleCenter); }
  ControlBuilder Right() const { return With(kStyleRight); }
  ControlBuilder Hidden() const { return With(kStyleHidden); }
  ControlBuilder Disabled() const { return With(kStyleDisabled); }
  ControlBuilder MultiSelect() const { return With(kStyleMultiSelect); }
  ControlBuilder WantReturn() const { return With(kStyleWantReturn); }
  ControlBuilder AutoHScroll() const { return With(kStyleAutoHScroll); }
  ControlBuilder Sort() const { return With(kStyleSort); }
  ControlBuilder Flat() const { return With(kStyleFlat); }

  operator ControlTemplate() const { return control_; }

 private:
  ControlBuilder With(unsigned bit) const;

  ControlTemplate control_;
};

ControlBuilder PushButton(int id, std::string label, Rect rect);
ControlBuilder IconButton(int id, int iconId, Rect rect);
// Static text and group frames; without an id (kIdNone) they are never
// addressed.
ControlBuilder Label(std::string text, Rect rect);
ControlBuilder Label(int id, std::string text, Rect rect);
ControlBuilder GroupBox(std::string title, Rect rect);
ControlBuilder GroupBox(int id, std::string title, Rect rect);
ControlBuilder Edit(int id, Rect rect);
ControlBuilder Edit(int id, std::string text, Rect rect);
ControlBuilder RadioButton(int id, std::string label, Rect rect);
ControlBuilder CheckBox(int id, std::string label, Rect rect);
ControlBuilder DropDownList(int id, Rect rect);
ControlBuilder ListView(int id, Rect rect);
ControlBuilder FolderBrowser(int id, Rect rect);

class [[nodiscard]] DialogBuilder {
 public:
  explicit DialogBuilder(DialogTemplate dialog) : dialog_(std::move(dialog)) {}

  DialogBuilder Font(std::string name, int points) const;
  // A caption without system menu and close box.
  DialogBuilder NoSystemMenu() const;
  // The controls in the order that radio groups and keyboard focus follow;
  // replaces any given before.
  DialogBuilder Controls(std::vector<ControlTemplate> controls) const;

  operator DialogTemplate() const { return dialog_; }

 private:
  DialogTemplate dialog_;
};

// A form `width` by `height` dialog units in the default font.
DialogBuilder Dialog(int id, std::string title, int width, int height);

}  // namespace koraie::ui
