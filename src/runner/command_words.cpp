#include "runner/command_words.h"

#include <string_view>

namespace koraie::runner {

namespace {

constexpr char kBlank = ' ';
constexpr char kQuote = '"';

bool IsBareRedirection(const CommandWord& word) { return !word.quoted && word.text == ">"; }

// Word `i` is the bare ">" before the log file at the end: a redirection.
// False for every other word; nothing with the reason in `problem` when the
// command cannot be written at all.
std::optional<bool> IsLogRedirection(const std::vector<CommandWord>& words, std::size_t i,
                                     const std::string& logFile, std::string& problem) {
  if (i > 0 && i + 1 == words.size() && IsBareRedirection(words[i])) {
    problem = "the output redirection names no file";
    return std::nullopt;
  }
  return i > 0 && i + 2 == words.size() && IsBareRedirection(words[i]) && !logFile.empty() &&
         words[i + 1].text == logFile;
}

void DoublePercents(std::string& text) {
  for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2)) {
    text.insert(at, 1, '%');
  }
}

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
    if (i > 0) command += kBlank;
    const std::optional<bool> redirection = IsLogRedirection(words, i, logFile, problem);
    if (!redirection) return std::nullopt;
    command += *redirection ? std::string(">") : ShellQuote(words[i].text);
  }
  return command;
}

std::string CmdWord(const std::string& word, bool program) {
  const bool quote = program || word.empty() || word.find_first_of(" \t") != std::string::npos;
  std::string written;
  if (quote) {
    // Backslashes are literal except before a double quote: those before the
    // closing one are doubled.
    written = '"' + word;
    const std::size_t lastText = word.find_last_not_of('\\');
    const std::size_t trailing = word.size() - (lastText == std::string::npos ? 0 : lastText + 1);
    written.append(trailing, '\\');
    written += '"';
  } else {
    for (char c : word) {
      if (std::string_view("^&|<>()!\"").find(c) != std::string_view::npos) written += '^';
      written += c;
    }
  }
  DoublePercents(written);
  return written;
}

std::optional<std::string> CmdCommandFor(const std::vector<CommandWord>& words,
                                         const std::string& logFile, std::string& problem) {
  if (words.empty()) {
    problem = "the command is empty";
    return std::nullopt;
  }
  std::string command = "@setlocal DisableDelayedExpansion\r\n@";
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].text.find_first_of("\r\n") != std::string::npos) {
      problem = "a value holds a line break";
      return std::nullopt;
    }
    if (i > 0) command += kBlank;
    const std::optional<bool> redirection = IsLogRedirection(words, i, logFile, problem);
    if (!redirection) return std::nullopt;
    command += *redirection ? std::string(">") : CmdWord(words[i].text, i == 0);
  }
  return command + "\r\n";
}

}  // namespace koraie::runner
