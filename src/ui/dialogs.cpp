/*
 * Routes message boxes, file dialogs and wait-cursor changes to the active backend, and records
 * each in the active transcript, with the answer and the backend's exhausted flag.
 */
#include "ui/dialogs.h"

#include "state/user_settings.h"
#include "ui/backend.h"
#include "ui/transcript.h"

namespace koraie::ui {

Answer DefaultAnswer(Buttons buttons) {
  // Yes/No boxes default to No; Ok and Ok/Cancel boxes default to Ok.
  return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}

Answer ShowMessage(const MessageBoxRequest& message) {
  bool exhausted = false;
  // The backend sets `exhausted`; it is only passed to the transcript, and the answer is returned
  // as the backend gave it.
  Answer answer = ActiveBackend().ShowMessage(message, exhausted);
  ActiveTranscript().Message(message, answer, exhausted);
  return answer;
}

Answer ShowMessage(const std::string& text, const std::string& caption, Icon icon,
                   Buttons buttons) {
  return ShowMessage(MessageBoxRequest{text, caption, icon, buttons});
}

Answer ShowMessage(const std::string& text, Icon icon, Buttons buttons) {
  // The caption is always the application's name.
  return ShowMessage(MessageBoxRequest{text, state::ApplicationName(), icon, buttons});
}

std::optional<std::string> ShowFileDialog(const FileDialogRequest& dialog) {
  bool exhausted = false;
  std::optional<std::string> answer = ActiveBackend().ShowFileDialog(dialog, exhausted);
  ActiveTranscript().File(dialog, answer, exhausted);
  return answer;
}

WaitCursor::WaitCursor() {
  // Each WaitCursor turns the cursor on once and off once, so nested ones stay balanced in the
  // backend's count.
  ActiveBackend().SetWaitCursor(true);
  ActiveTranscript().Cursor(true);
}

WaitCursor::~WaitCursor() {
  ActiveBackend().SetWaitCursor(false);
  ActiveTranscript().Cursor(false);
}

}  // namespace koraie::ui
