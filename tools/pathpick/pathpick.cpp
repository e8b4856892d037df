// Stand-in external selector. Switches "/s dir|file", "/t TITLE",
// "/d FOLDER", "/e PATTERN", "/x y|n", "/o y|n", each either one argument
// ("/t Some title") or a switch followed by its value ("/t" "Some title");
// further words that are no switch continue the value before them (a caller
// that joined everything with blanks). The chosen path becomes the first line
// of "##VKT_TEMP_FILE_FOR_DIR##" in the folder named by tmp (else temp, else
// /tmp).
//
// Answers: KORA_PATHPICK_ANSWER (the path) and KORA_PATHPICK_STATUS (the exit
// status) when set; otherwise the path is asked for on the terminal; without
// either the selector ends with status 1 and writes nothing.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "portable.h"
#include "support/standin.h"

namespace {

constexpr const char* kAnswerFileName = "##VKT_TEMP_FILE_FOR_DIR##";
constexpr int kNothingChosen = 1;

bool IsSwitchLetter(char c) { return std::string("stdexo").find(c) != std::string::npos; }

std::map<char, std::string> ParseSwitches(const std::vector<std::string>& words) {
  std::map<char, std::string> switches;
  char current = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.size() == 2 && word[0] == '/' && IsSwitchLetter(word[1])) {
      current = word[1];
      switches[current] = i + 1 < words.size() ? words[++i] : "";
    } else if (word.size() > 2 && word[0] == '/' && IsSwitchLetter(word[1]) && word[2] == ' ') {
      current = word[1];
      switches[current] = word.substr(3);
    } else if (current) {
      switches[current] += " " + word;
    }
  }
  return switches;
}

std::string AnswerFilePath() {
  auto folder = standin::GetEnvAnyCase("tmp");
  if (!folder) folder = standin::GetEnvAnyCase("temp");
  return folder.value_or(portable::kDefaultWorkFolder) + "/" + kAnswerFileName;
}

bool Exists(const std::string& path, bool folder) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) return false;
  return std::filesystem::is_directory(status) == folder;
}

// Asks on the terminal until an acceptable path or an empty line (cancel).
std::string AskOnTerminal(const std::map<char, std::string>& switches, bool folderMode, bool mustExist) {
  auto get = [&switches](char letter) {
    auto found = switches.find(letter);
    return found == switches.end() ? std::string() : found->second;
  };
  std::cout << get('t') << "\n";
  if (!get('d').empty()) std::cout << "Start folder: " << get('d') << "\n";
  if (!folderMode && !get('e').empty()) std::cout << "Files: " << get('e') << "\n";
  for (;;) {
    std::cout << (folderMode ? "Folder" : "File") << " (empty line to cancel): " << std::flush;
    std::string line;
    if (!std::getline(std::cin, line) || line.empty()) return std::string();
    if (folderMode && !Exists(line, true)) {
      std::cout << "Not an existing folder.\n";
    } else if (!folderMode && mustExist && !Exists(line, false)) {
      std::cout << "Not an existing file.\n";
    } else {
      return line;
    }
  }
}

int Select(const standin::Arguments& args, standin::Log& log) {
  std::map<char, std::string> switches = ParseSwitches(args.Words());
  std::string mode = switches.count('s') ? switches['s'] : "dir";
  if (mode != "dir" && mode != "file") {
    log.Line("pathpick: /s must be dir or file");
    return standin::kUsageError;
  }
  int status = 0;
  if (auto wanted = standin::GetEnvAnyCase("KORA_PATHPICK_STATUS")) {
    char* end = nullptr;
    long value = std::strtol(wanted->c_str(), &end, 10);
    if (wanted->empty() || *end != '\0' || value < 0 || value > 255) {
      log.Line("pathpick: KORA_PATHPICK_STATUS must be a number from 0 to 255");
      return standin::kUsageError;
    }
    status = static_cast<int>(value);
  }
  std::optional<std::string> answer = standin::GetEnvAnyCase("KORA_PATHPICK_ANSWER");
  if (!answer && status == 0) {
    if (!portable::StdinIsTerminal()) return kNothingChosen;
    answer = AskOnTerminal(switches, mode == "dir", switches['x'] == "y");
    if (answer->empty()) return kNothingChosen;
  }
  if (answer) {
    std::FILE* file = std::fopen(AnswerFilePath().c_str(), "wb");
    if (!file) {
      log.Line("pathpick: cannot write " + AnswerFilePath());
      return standin::kOutputError;
    }
    std::fprintf(file, "%s\n", answer->c_str());
    if (std::fclose(file) != 0) return standin::kOutputError;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) { return standin::RunStandIn("pathpick", argc, argv, "", Select, false); }
