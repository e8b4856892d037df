// Layout of the message forms, in dialog units.
#include "forms/message_templates.h"

#include "forms/message_forms.h"

namespace koraie::forms {

using ui::ControlKind;

const ui::DialogTemplate& ErrorDialogTemplate() {
  static const ui::DialogTemplate dialog{
      kErrorDialogId, "  ERROR", 166, 64, "MS Sans Serif", 8, true,
      {
          {ErrorDialog::kTextControl, ControlKind::Edit, "", {7, 7, 152, 32},
           ui::kStyleMultiLine | ui::kStyleReadOnly | ui::kStyleVScroll | ui::kStyleWantReturn},
          {ui::kIdOk, ControlKind::PushButton, "OK", {58, 43, 50, 14}, ui::kStyleDefault},
      }};
  return dialog;
}

const ui::DialogTemplate& TextViewDialogTemplate() {
  static const ui::DialogTemplate dialog{
      kTextViewDialogId, "", 341, 370, "MS Sans Serif", 8, false,
      {
          {TextViewDialog::kTextControl, ControlKind::Edit, "", {7, 7, 327, 335},
           ui::kStyleMultiLine | ui::kStyleReadOnly | ui::kStyleBorder | ui::kStyleVScroll |
               ui::kStyleHScroll | ui::kStyleWantReturn},
          {TextViewDialog::kDismissButton, ControlKind::PushButton, "DIsmiss", {145, 348, 50, 14},
           ui::kStyleNone},
      }};
  return dialog;
}

const ui::DialogTemplate& SavePromptDialogTemplate() {
  static const ui::DialogTemplate dialog{
      kSavePromptDialogId, "Dialog", 185, 85, "MS Sans Serif", 8, true,
      {
          {SavePromptDialog::kFileButton, ControlKind::PushButton, "FILE", {7, 64, 50, 14},
           ui::kStyleDefault},
          {SavePromptDialog::kQuitButton, ControlKind::PushButton, "Quit", {63, 64, 50, 14},
           ui::kStyleNone},
          {SavePromptDialog::kMessageControl, ControlKind::Edit, "", {7, 7, 171, 30},
           ui::kStyleMultiLine | ui::kStyleReadOnly},
          {SavePromptDialog::kValueControl, ControlKind::Edit, "", {112, 42, 66, 14},
           ui::kStyleBorder | ui::kStyleDigitsOnly | ui::kStyleAutoHScroll},
          {SavePromptDialog::kLabelControl, ControlKind::Edit, "", {7, 44, 100, 12},
           ui::kStyleReadOnly},
      }};
  return dialog;
}

}  // namespace koraie::forms
