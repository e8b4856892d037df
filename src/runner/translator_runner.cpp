#include "runner/translator_runner.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "naming/work_files.h"
#include "platform/files.h"
#include "platform/process.h"
#include "runner/command_text.h"
#include "runner/command_words.h"
#include "state/environment_state.h"
#include "ui/dialogs.h"

namespace koraie::runner {

namespace {

// Exit statuses that mean the interpreter could not run the command at all:
// the shell's (126, 127) and cmd.exe's "not recognized" (9009).
constexpr int kShellFailed = 1;
constexpr int kShellCannotExecute = 126;
constexpr int kShellNotFound = 127;
constexpr int kCmdNotFound = 9009;

// Writes the script into the batch file that naming reserved: only a
// regular file of this user, reached without following a link, is written.
bool WriteBatchFile(const std::string& path, const std::string& script) {
  return platform::WriteReservedFile(path, script) == 0;
}

// The batch file's text for this platform's interpreter.
std::optional<std::string> BatchScriptFor(const std::vector<CommandWord>& words,
                                          const std::string& logFile, std::string& problem) {
  if (platform::kBatchLanguage == platform::BatchLanguage::kPosixShell) {
    return ShellCommandFor(words, logFile, problem);
  }
  std::optional<std::string> script = CmdCommandFor(words, logFile, problem);
  if (!script) return std::nullopt;
  script = platform::BatchFileText(*script);
  if (!script) problem = "a value holds a character that the batch file's code page cannot hold";
  return script;
}

// The outcome of a batch run that ended with `status`.
void SetResultForStatus(int status, RunOutcome& outcome) {
  if (status == 0) {
    outcome.code = kTranslationDone;
    return;
  }
  if (status == kShellFailed || status == kShellCannotExecute || status == kShellNotFound ||
      status == kCmdNotFound) {
    outcome.code = kInterpreterFailed;
    return;
  }
  char text[64];
  std::snprintf(text, sizeof text, "Translator returned status = %d.....\r\n\r\n", status);
  outcome.statusText = text;
  outcome.code = kTranslatorFailed;
}

// The outcome of a batch run ended when `limit` passed.
void SetResultForTimeout(std::chrono::milliseconds limit, RunOutcome& outcome) {
  const double seconds = std::chrono::duration<double>(limit).count();
  char text[96];
  std::snprintf(text, sizeof text, "Translator did not finish within %g second%s.....\r\n\r\n",
                seconds, seconds == 1 ? "" : "s");
  outcome.statusText = text;
  outcome.code = kTranslatorFailed;
  outcome.timedOut = true;
}

// Runs no command: a line in the log says why (`problem`, such as "a value
// holds a double quote").
RunOutcome Refuse(const std::string& commandLine, const RunFiles& files, const std::string& problem) {
  AppendToLog(files.logFile, "\nThe translator command was not run: " + problem + ".\n");
  return RunOutcome{kInterpreterFailed, commandLine, files, std::string(), false};
}

}  // namespace

RunOutcome RunCommandLine(const std::string& commandLine, const RunFiles& files,
                          platform::TimeLimit limit) {
  ui::WaitCursor waitCursor;

  std::string problem;
  auto words = SplitCommandWords(commandLine, problem);
  std::optional<std::string> script;
  if (words) script = BatchScriptFor(*words, files.logFile, problem);
  if (!script) return Refuse(commandLine, files, problem);

  RunOutcome outcome{kInterpreterFailed, commandLine, files, std::string(), false};
  naming::WorkFileGuard batch;
  const std::string batchPath = batch.Name("tbat", platform::kBatchFileSuffix);
  if (batchPath.empty() && naming::WorkFileFolder().empty()) {
    // No folder can be trusted with the batch file: the user is told why
    // nothing runs.
    ui::ShowMessage(naming::NoPrivateFolderText(state::Environment().workFolder), ui::Icon::Stop);
    return outcome;
  }
  if (!WriteBatchFile(batchPath, *script)) return outcome;
  // The folders may have been swapped since the log was named (a form stays
  // open for long): nothing runs unless they are still the private ones.
  if (!naming::WorkFoldersUnchanged({batchPath, files.logFile, files.errorFile})) return outcome;
  const platform::ScriptRun run = platform::RunShellScript(batchPath, limit);
  if (run.timedOut) {
    SetResultForTimeout(*limit, outcome);
  } else {
    SetResultForStatus(run.status, outcome);
  }
  return outcome;
}

RunOutcome RunTranslator(const CommandText& command, const RunFiles& files,
                         platform::TimeLimit limit) {
  if (!command.Problem().empty()) return Refuse(command.Text(), files, command.Problem());
  return RunCommandLine(command.Text(), files, limit);
}

void AppendToLog(const std::string& logFile, const std::string& text) {
  if (logFile.empty()) return;
  std::FILE* file = std::fopen(logFile.c_str(), "ab");
  if (!file) return;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

}  // namespace koraie::runner
