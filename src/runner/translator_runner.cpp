#include "runner/translator_runner.h"

#include <cstdio>
#include <string>

#include "naming/work_files.h"
#include "platform/files.h"
#include "platform/process.h"
#include "runner/command_text.h"
#include "runner/command_words.h"
#include "state/environment_state.h"
#include "state/run_state.h"
#include "ui/dialogs.h"

namespace koraie::runner {

namespace {

// Exit statuses that mean the interpreter could not run the command at all:
// the shell's (126, 127) and cmd.exe's "not recognized" (9009).
constexpr int kShellFailed = 1;
constexpr int kShellCannotExecute = 126;
constexpr int kShellNotFound = 127;
constexpr int kCmdNotFound = 9009;

// Creates the batch file afresh and writes the script into it. An earlier
// file of that name is removed first, and the new one is created exclusively,
// so a file or link that someone else placed there is never written through.
bool WriteBatchFile(const std::string& path, const std::string& script) {
  platform::RemoveFile(path);
  return platform::WriteNewFile(path, script) == 0;
}

// The batch file's text for this platform's interpreter.
std::optional<std::string> BatchScriptFor(const std::vector<CommandWord>& words, std::string& problem) {
  const std::string& logFile = state::RunState().logFilePath;
  if (platform::kBatchLanguage == platform::BatchLanguage::kPosixShell) {
    return ShellCommandFor(words, logFile, problem);
  }
  std::optional<std::string> script = CmdCommandFor(words, logFile, problem);
  if (!script) return std::nullopt;
  script = platform::BatchFileText(*script);
  if (!script) problem = "a value holds a character that the batch file's code page cannot hold";
  return script;
}

int ResultForStatus(int status) {
  if (status == 0) return kTranslationDone;
  if (status == kShellFailed || status == kShellCannotExecute || status == kShellNotFound ||
      status == kCmdNotFound) {
    return kInterpreterFailed;
  }
  char text[64];
  std::snprintf(text, sizeof text, "Translator returned status = %d.....\r\n\r\n", status);
  state::RunState().statusText = text;
  return kTranslatorFailed;
}

}  // namespace

int RunTranslator() {
  ui::WaitCursor waitCursor;

  std::string problem;
  auto words = SplitCommandWords(state::RunState().commandLine, problem);
  std::optional<std::string> script;
  if (words) script = BatchScriptFor(*words, problem);
  if (!script) return RefuseCommand(problem);

  const std::string batchPath = naming::FreshWorkFile("tbat", platform::kBatchFileSuffix);
  if (!WriteBatchFile(batchPath, *script)) return kInterpreterFailed;
  int status = ExecuteCommand(batchPath);
  platform::RemoveFile(batchPath);
  return ResultForStatus(status);
}

int RunTranslator(const CommandText& command) {
  state::RunState().commandLine = command.Text();
  if (!command.Problem().empty()) return RefuseCommand(command.Problem());
  return RunTranslator();
}

int RefuseCommand(const std::string& problem) {
  AppendToLog("\nThe translator command was not run: " + problem + ".\n");
  return kInterpreterFailed;
}

int ExecuteCommand(const std::string& batchFilePath) {
  return platform::RunShellScript(batchFilePath);
}

void AppendToLog(const std::string& text) {
  const std::string& path = state::RunState().logFilePath;
  if (path.empty()) return;
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

}  // namespace koraie::runner
