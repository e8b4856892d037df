/*
 * Produces ControlTemplate and DialogTemplate values by value. Each kind function fills a fresh
 * template through one shared helper. Each chained style or dialog word copies the builder,
 * changes one field and returns the copy, so the builder it was called on stays unchanged and can
 * be reused. The overloads without an id pass kIdNone.
 */
#include "ui/template_builders.h"

namespace koraie::ui {

namespace {

// Every kind function comes through here, so each control starts with style kStyleNone, and iconId
// stays 0 for every kind except icon buttons.
ControlBuilder Make(int id, ControlKind kind, std::string label, Rect rect, int iconId = 0) {
  ControlTemplate control;
  control.id = id;
  control.kind = kind;
  control.label = std::move(label);
  control.rect = rect;
  control.iconId = iconId;
  return ControlBuilder(std::move(control));
}

}  // namespace

// ORs the bit into a copy, so bits accumulate and repeating a word changes nothing; for example,
// MultiLine().ReadOnly() gives style 8 | 4 = 12.
ControlBuilder ControlBuilder::With(unsigned bit) const {
  ControlBuilder next = *this;
  next.control_.style |= bit;
  return next;
}

ControlBuilder PushButton(int id, std::string label, Rect rect) {
  return Make(id, ControlKind::PushButton, std::move(label), rect);
}

ControlBuilder IconButton(int id, int iconId, Rect rect) {
  // An icon button has an empty label, and only iconId says what it shows.
  return Make(id, ControlKind::IconButton, "", rect, iconId);
}

ControlBuilder Label(std::string text, Rect rect) { return Label(kIdNone, std::move(text), rect); }

ControlBuilder Label(int id, std::string text, Rect rect) {
  return Make(id, ControlKind::Label, std::move(text), rect);
}

ControlBuilder GroupBox(std::string title, Rect rect) {
  return GroupBox(kIdNone, std::move(title), rect);
}

ControlBuilder GroupBox(int id, std::string title, Rect rect) {
  return Make(id, ControlKind::GroupBox, std::move(title), rect);
}

ControlBuilder Edit(int id, Rect rect) { return Edit(id, "", rect); }

ControlBuilder Edit(int id, std::string text, Rect rect) {
  return Make(id, ControlKind::Edit, std::move(text), rect);
}

ControlBuilder RadioButton(int id, std::string label, Rect rect) {
  return Make(id, ControlKind::RadioButton, std::move(label), rect);
}

ControlBuilder CheckBox(int id, std::string label, Rect rect) {
  return Make(id, ControlKind::CheckBox, std::move(label), rect);
}

ControlBuilder DropDownList(int id, Rect rect) {
  return Make(id, ControlKind::DropDownList, "", rect);
}

ControlBuilder ListView(int id, Rect rect) { return Make(id, ControlKind::ListView, "", rect); }

ControlBuilder FolderBrowser(int id, Rect rect) {
  return Make(id, ControlKind::FolderBrowser, "", rect);
}

DialogBuilder DialogBuilder::Font(std::string name, int points) const {
  DialogBuilder next = *this;
  next.dialog_.fontName = std::move(name);
  next.dialog_.fontPoints = points;
  return next;
}

DialogBuilder DialogBuilder::NoSystemMenu() const {
  DialogBuilder next = *this;
  next.dialog_.systemMenu = false;
  return next;
}

// Replaces the list instead of appending to it, so calling Controls twice keeps only the second
// list.
DialogBuilder DialogBuilder::Controls(std::vector<ControlTemplate> controls) const {
  DialogBuilder next = *this;
  next.dialog_.controls = std::move(controls);
  return next;
}

// The font and the system menu keep DialogTemplate's defaults until Font or NoSystemMenu changes
// them.
DialogBuilder Dialog(int id, std::string title, int width, int height) {
  DialogTemplate dialog;
  dialog.id = id;
  dialog.title = std::move(title);
  dialog.width = width;
  dialog.height = height;
  return DialogBuilder(std::move(dialog));
}

}  // namespace koraie::ui
