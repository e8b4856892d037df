#pragma once
// A translator command line taken apart into its words, and the shell script
// that runs exactly those words.
//
// The translators' rule: words are separated by blanks; a value in double
// quotes may hold blanks and loses its quotes. A quoted stretch may start a
// word or follow the word's first '=' (i="a b"), and must end the word. A
// double quote anywhere else, or one that is never closed, means a value that
// held a double quote of its own: such a command is refused, because no word
// split of it is the one that was meant.
#include <optional>
#include <string>
#include <vector>

namespace koraie::runner {

struct CommandWord {
  std::string text;
  bool quoted = false;  // written with double quotes in the command line
};

// The words of `commandLine`, or nothing with the reason in `problem`.
std::optional<std::vector<CommandWord>> SplitCommandWords(const std::string& commandLine,
                                                          std::string& problem);

// The words as one /bin/sh command, after "exec" (the shell becomes the
// translator): every word single-quoted. Standard output goes to one file
// only, `logFile`, the log of the conversion that translators writing to
// standard output keep their messages in: a bare unquoted ">" followed by
// that file as the last word stays a redirection. Any other ">" is an
// ordinary word, so a value with " > " in it (an unquoted path) cannot make
// the shell create or empty a file of its choice. Nothing with the reason in
// `problem` when there is no word or the command ends in a bare ">".
std::optional<std::string> ShellCommandFor(const std::vector<CommandWord>& words,
                                           const std::string& logFile, std::string& problem);

// One word single-quoted for /bin/sh: inside single quotes nothing is special,
// so a single quote is written as '\''.
std::string ShellQuote(const std::string& word);

// The same words as the lines of a cmd.exe batch file (with \r\n line
// ends): delayed expansion off, then the command. Every word is written so
// that the program receives it unchanged (see CmdWord); the redirection rule
// is the one of ShellCommandFor. A word with a line break cannot be written
// into one batch line and is refused like a broken quote.
std::optional<std::string> CmdCommandFor(const std::vector<CommandWord>& words,
                                         const std::string& logFile, std::string& problem);

// One word for a cmd.exe command line. In double quotes by the rules that
// programs split their command line by (when it is empty, holds a blank or
// tab, or is the program itself, whose name cmd would otherwise cut at ";",
// "," or "="); outside quotes cmd's special characters are escaped with "^".
// "%" is doubled everywhere: cmd expands variables even inside quotes.
std::string CmdWord(const std::string& word, bool program);

}  // namespace koraie::runner
