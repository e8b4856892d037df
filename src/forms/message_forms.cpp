#include "forms/message_forms.h"

#include "forms/message_templates.h"
#include "ui/data_exchange.h"

namespace koraie::forms {

ErrorDialog::ErrorDialog() : ui::Form(ErrorDialogTemplate()) {}

// The text is only shown, never read back: a text longer than the field's
// limit (a message that carries a long path) must neither be cut nor keep
// the form from closing.
void ErrorDialog::DoDataExchange(ui::DataExchange& exchange) {
  if (!exchange.Saving()) exchange.Text(kTextControl, text);
}

void ShowErrorDialog(const std::string& text) {
  ErrorDialog dialog;
  dialog.text = text;
  dialog.DoModal();
}

TextViewDialog::TextViewDialog() : ui::Form(TextViewDialogTemplate()) {}

void TextViewDialog::OnInitDialog() {
  ui::Form::OnInitDialog();
  SetTitle(title);
}

void TextViewDialog::DoDataExchange(ui::DataExchange& exchange) {
  exchange.Text(kTextControl, text, kTextLimit);
}

SavePromptDialog::SavePromptDialog() : ui::Form(SavePromptDialogTemplate()) {}

void SavePromptDialog::OnInitDialog() {
  ui::Form::OnInitDialog();
  SetTitle(title);
}

// "Quit", Escape and the close box keep what was typed: the fields are read
// back, and the form closes even when that fails.
void SavePromptDialog::OnCancel() {
  UpdateData(true);
  EndDialog(ui::kResultCancel);
}

void SavePromptDialog::DoDataExchange(ui::DataExchange& exchange) {
  exchange.Text(kMessageControl, message, kMessageLimit);
  exchange.Text(kValueControl, value, kValueLimit);
  exchange.Text(kLabelControl, label, kLabelLimit);
}

SavePromptAnswer AskToSave(const SavePromptRequest& request) {
  SavePromptDialog dialog;
  dialog.title = request.title;
  dialog.message = request.message;
  dialog.label = request.label;
  dialog.value = request.value;
  const bool filePressed = dialog.DoModal() == ui::kResultOk;
  return {filePressed, dialog.value};
}

}  // namespace koraie::forms
