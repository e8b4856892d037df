// Layout of the message forms, in dialog units.
#include "forms/message_templates.h"

#include "forms/message_forms.h"
#include "ui/template_builders.h"

namespace koraie::forms {

// The read-only, vertically scrolling field lets a long message be scrolled within its 152 by 32
// box. OK is the default button.
const ui::DialogTemplate& ErrorDialogTemplate() {
  static const ui::DialogTemplate dialog =
      ui::Dialog(kErrorDialogId, "  ERROR", 166, 64)
          .Controls({
              ui::Edit(ErrorDialog::kTextControl, {7, 7, 152, 32})
                  .MultiLine()
                  .ReadOnly()
                  .VScroll()
                  .WantReturn(),
              ui::PushButton(ui::kIdOk, "OK", {58, 43, 50, 14}).Default(),
          });
  return dialog;
}

// The empty title is replaced by TextViewDialog at opening. The window has no system menu, so the
// Dismiss button is the one control that closes it in this layout. The field scrolls both ways for
// wide and long text.
const ui::DialogTemplate& TextViewDialogTemplate() {
  static const ui::DialogTemplate dialog =
      ui::Dialog(kTextViewDialogId, "", 341, 370)
          .NoSystemMenu()
          .Controls({
              ui::Edit(TextViewDialog::kTextControl, {7, 7, 327, 335})
                  .MultiLine()
                  .ReadOnly()
                  .Border()
                  .VScroll()
                  .HScroll()
                  .WantReturn(),
              ui::PushButton(TextViewDialog::kDismissButton, "DIsmiss", {145, 348, 50, 14}),
          });
  return dialog;
}

// The "Dialog" title is replaced by SavePromptDialog at opening. The value field takes only digits
// and scrolls horizontally. The message and label fields are read-only.
const ui::DialogTemplate& SavePromptDialogTemplate() {
  static const ui::DialogTemplate dialog =
      ui::Dialog(kSavePromptDialogId, "Dialog", 185, 85)
          .Controls({
              ui::PushButton(SavePromptDialog::kFileButton, "FILE", {7, 64, 50, 14}).Default(),
              ui::PushButton(SavePromptDialog::kQuitButton, "Quit", {63, 64, 50, 14}),
              ui::Edit(SavePromptDialog::kMessageControl, {7, 7, 171, 30}).MultiLine().ReadOnly(),
              ui::Edit(SavePromptDialog::kValueControl, {112, 42, 66, 14})
                  .Border()
                  .DigitsOnly()
                  .AutoHScroll(),
              ui::Edit(SavePromptDialog::kLabelControl, {7, 44, 100, 12}).ReadOnly(),
          });
  return dialog;
}

}  // namespace koraie::forms
