#pragma once
// The JSON Lines record of every dialog event, appended to the file named by
// KORA_IE_TRANSCRIPT. Without the variable nothing is written.
#include <optional>
#include <string>

#include "ui/dialogs.h"

namespace koraie::ui {

class Form;

class Transcript {
 public:
  void FormOpened(const Form& form);
  void FormClosed(const Form& form, bool exhausted);
  void Message(const MessageBoxRequest& message, Answer answer, bool exhausted);
  void File(const FileDialogRequest& dialog, const std::optional<std::string>& answer,
            bool exhausted);
  void Cursor(bool wait);
  // Also written to standard error, so that a run without a transcript
  // still shows it.
  void Error(const std::string& text);

 private:
  void Append(const std::string& line);
  std::string failedPath_;  // the path we already said we cannot write
};

Transcript& ActiveTranscript();

// Names used in the transcript, shared with the console backend.
const char* KindName(int kind);
const char* IconName(Icon icon);
const char* ButtonsName(Buttons buttons);
const char* AnswerName(Answer answer);
// The state of every control of the form as a JSON array.
std::string ControlsJson(const Form& form);

}  // namespace koraie::ui
