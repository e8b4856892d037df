#pragma once
// The small message forms: an error text with OK, a long read-only text, and
// the save prompt with its editable number.
#include <string>

#include "koraie/koraie.h"
#include "ui/form.h"

namespace koraie::forms {

constexpr int kErrorDialogId = 2006;
constexpr int kTextViewDialogId = 2009;
constexpr int kSavePromptDialogId = 2001;

class ErrorDialog : public ui::Form {
 public:
  static constexpr int kTextControl = 2051;
  static constexpr std::size_t kTextLimit = 200;
  ErrorDialog();
  std::string text;

 protected:
  void DoDataExchange(ui::DataExchange& exchange) override;
};

// Shows `text` in an ErrorDialog and waits for OK.
void ShowErrorDialog(const std::string& text);

class TextViewDialog : public ui::Form {
 public:
  static constexpr int kTextControl = 2026;
  static constexpr int kDismissButton = 2;
  static constexpr std::size_t kTextLimit = 100000;
  TextViewDialog();
  std::string text;
  std::string title;

 protected:
  void OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& exchange) override;
};

class SavePromptDialog : public ui::Form {
 public:
  static constexpr int kFileButton = 1;
  static constexpr int kQuitButton = 2;
  static constexpr int kMessageControl = 2028;
  static constexpr int kValueControl = 2031;
  static constexpr int kLabelControl = 2035;
  static constexpr std::size_t kMessageLimit = 100;
  // The host's value buffer holds the field's digits and a NUL.
  static constexpr std::size_t kValueLimit = KORAIE_PROMPT_VALUE_SIZE - 1;
  static constexpr std::size_t kLabelLimit = 50;
  SavePromptDialog();
  std::string message;
  std::string value;
  std::string label;
  std::string title;  // the window's, replacing the template's at opening

 protected:
  void OnInitDialog() override;
  void OnCancel() override;
  void DoDataExchange(ui::DataExchange& exchange) override;
};

// What the save prompt shows: its window title, the message, the label
// before the number field and the field's starting text.
struct SavePromptRequest {
  std::string title;
  std::string message;
  std::string label;
  std::string value;
};

struct SavePromptAnswer {
  bool filePressed = false;  // "FILE"; every other way out is not
  std::string value;         // the number field's text when the form closed
};

// Shows the save prompt and waits for the user.
SavePromptAnswer AskToSave(const SavePromptRequest& request);

}  // namespace koraie::forms
