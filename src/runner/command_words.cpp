#include "runner/command_words.h"

namespace koraie::runner {

namespace {

constexpr char kBlank = ' ';
constexpr char kQuote = '"';

bool IsBareRedirection(const CommandWord& word) { return !word.quoted && word.text == ">"; }

}  // namespace

std::optional<std::vector<CommandWord>> SplitCommandWords(const std::string& commandLine,
                                                          std::string& problem) {
  if (commandLine.find('\0') != std::string::npos) {
    // A C string ends there: the program would see a different word.
    problem = "a value holds a NUL character";
    return std::nullopt;
  }
  std::vector<CommandWord> words;
  std::size_t at = 0;
  const std::size_t end = commandLine.size();
  while (at < end) {
    if (commandLine[at] == kBlank) {
      ++at;
      continue;
    }
    CommandWord word;
    while (at < end && commandLine[at] != kBlank) {
      char c = commandLine[at];
      if (c != kQuote) {
        word.text += c;
        ++at;
        continue;
      }
      // Only at the start of the word or right after its first '='.
      const bool opensValue =
          word.text.empty() || word.text.find('=') == word.text.size() - 1;
      if (word.quoted || !opensValue) {
        problem = "a value holds a double quote";
        return std::nullopt;
      }
      std::size_t close = commandLine.find(kQuote, at + 1);
      if (close == std::string::npos) {
        problem = "a double-quoted value is not closed";
        return std::nullopt;
      }
      word.text.append(commandLine, at + 1, close - at - 1);
      word.quoted = true;
      at = close + 1;
      if (at < end && commandLine[at] != kBlank) {
        problem = "a value holds a double quote";
        return std::nullopt;
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

std::string ShellQuote(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  quoted += '\'';
  return quoted;
}

std::optional<std::string> ShellCommandFor(const std::vector<CommandWord>& words,
                                           const std::string& logFile, std::string& problem) {
  if (words.empty()) {
    problem = "the command is empty";
    return std::nullopt;
  }
  // The shell hands its process over to the translator instead of waiting
  // for a child of its own: one process start fewer, the same exit status.
  std::string command = "exec ";
  for (std::size_t i = 0; i < words.size(); ++i) {
    const CommandWord& word = words[i];
    if (i > 0) command += kBlank;
    if (i > 0 && i + 1 == words.size() && IsBareRedirection(word)) {
      problem = "the output redirection names no file";
      return std::nullopt;
    }
    const bool redirection = i > 0 && i + 2 == words.size() && IsBareRedirection(word) &&
                             !logFile.empty() && words[i + 1].text == logFile;
    if (redirection) {
      command += '>';
    } else {
      command += ShellQuote(word.text);
    }
  }
  return command;
}

}  // namespace koraie::runner
