#include "selection/picker.h"

#include "forms/folder_dialog.h"
#include "naming/fields.h"
#include "naming/work_files.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/process.h"
#include "selection/picker_answer.h"
#include "state/environment_state.h"
#include "ui/dialogs.h"

namespace koraie::selection {


std::optional<std::string> RunPicker(const std::vector<std::string>& switches, std::size_t maxLength) {
  // In a work folder that others may write to, the answer goes to this user's
  // private folder: the selector is told so through tmp.
  const std::string& workFolder = state::Environment().workFolder;
  const std::string answerFolder = naming::WorkFileFolder();
  if (answerFolder.empty()) {
    ui::ShowMessage(naming::NoPrivateFolderText(workFolder), ui::Icon::Stop);
    return std::nullopt;
  }
  const std::string answerPath = naming::JoinPath(answerFolder, kAnswerFileName);
  platform::RemoveFile(answerPath);

  const std::optional<std::string> acn = platform::GetEnv("kora_acn");
  if (!acn || acn->empty()) {
    ui::ShowMessage(kMissingAcnText, ui::Icon::None);
    return std::nullopt;
  }
  const std::string program = naming::ProgramPath(naming::JoinPath(*acn, "bin"), "pathpick");
  std::vector<std::string> arguments = {program};
  arguments.insert(arguments.end(), switches.begin(), switches.end());
  platform::VariableSettings variables;
  if (answerFolder != workFolder) variables.emplace_back("tmp", answerFolder);
  const bool answered = platform::RunProgram(program, arguments, variables) == 0;
  std::optional<std::string> answer;
  if (answered) answer = ReadPickerAnswer(answerPath);
  // Read once at most: the chosen path is left to nobody afterwards.
  platform::RemoveFile(answerPath);
  if (!answered) return std::nullopt;
  if (answer && answer->size() > maxLength) {
    ui::ShowMessage(forms::PathTooLongText(*answer, maxLength), ui::Icon::Stop);
    return std::nullopt;
  }
  return answer;
}

}  // namespace koraie::selection
