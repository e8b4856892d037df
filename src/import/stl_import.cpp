#include "import/stl_import.h"

#include <vector>

#include "forms/message_forms.h"
#include "forms/results_dialog.h"
#include "naming/fields.h"
#include "naming/work_files.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "runner/command_text.h"
#include "runner/status_lines.h"
#include "runner/translator_runner.h"
#include "selection/file_selection.h"
#include "state/environment_state.h"
#include "state/run_state.h"

namespace koraie::import {

namespace {

constexpr const char* kTranslator = "zozodav";
constexpr std::size_t kFirstLineLimit = 59;
constexpr const char* kPlxWord = "TOVE PLX";

}  // namespace

bool IsAsciiStl(const std::string& path) {
  std::string head;
  if (platform::ReadFileHead(path, kFirstLineLimit, head) != 0) return false;
  // The first line as a C string: it ends at a NUL as well.
  const std::size_t end = head.find_first_of(std::string("\n\0", 2));
  return end != std::string::npos && head[end] == '\n';
}

std::optional<std::string> StlTranslatorFolder() {
  const std::optional<std::string> installation = platform::GetEnv("kora_acn");
  if (!installation) return std::nullopt;
  if (const std::optional<std::string> scanner = platform::GetEnv("kora_scan_acn")) return *scanner;
  return naming::JoinPath(*installation, "vkt");
}

std::optional<std::string> ImportStl(const std::string& stlPath) {
  const std::optional<std::string> folder = StlTranslatorFolder();
  if (!folder) {
    forms::ShowErrorDialog(
        "KORA_ACN and/or KORA_SCAN_ACN environment variables not set!\r\n\r\n"
        "Cannot find the ZOZODAV translator.\r\n");
    return std::nullopt;
  }
  const std::string translator = naming::ProgramPath(*folder, kTranslator);
  if (!platform::PathExists(translator)) {
    forms::ShowErrorDialog("Cannot find the ZOZODAV translator\r\n\r\n" + translator + "\r\n");
    return std::nullopt;
  }

  const std::vector<std::string> files =
      naming::FreshWorkFiles({{"tlog", ""}, {"terr", ""}, {"tempplx", ""}});
  if (files[0].empty()) {
    forms::ShowErrorDialog(naming::NoPrivateFolderText(state::Environment().workFolder));
    return std::nullopt;
  }
  state::TranslatorRunState& run = state::RunState();
  run.logFilePath = files[0];
  run.errorFilePath = files[1];
  const std::string& plx = files[2];

  // The documented form has two blanks before "-v", and two before
  // "-StlToPlx" for a binary file.
  runner::CommandText command(*folder, kTranslator);
  command.Word(" -v")
      .Word(IsAsciiStl(stlPath) ? "-ascii" : "")
      .Word("-StlToPlx")
      .Bare(stlPath, "the STL file path")
      .Bare(plx, "the PLX file path")
      .Word(">")
      .Bare(run.logFilePath, "the log file path");
  int code = runner::RunTranslator(command);

  if (platform::PathExists(plx)) {
    run.statusText = runner::GeneratedStatus(kPlxWord, plx);
  } else {
    run.statusText = runner::NotGeneratedStatus(kPlxWord);
    code = runner::kTranslatorFailed;
  }
  forms::ShowTranslationResults(code, selection::ChooseResultsSavePath);
  platform::RemoveFile(run.logFilePath);
  platform::RemoveFile(run.errorFilePath);
  if (code != runner::kTranslationDone) return std::nullopt;
  return plx;
}

}  // namespace koraie::import
