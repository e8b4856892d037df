// Splitting a command line into the translators' words and quoting them for
// the shell.
#include <gtest/gtest.h>

#include "runner/command_words.h"

namespace koraie::test {
namespace {

using runner::CommandWord;

// Keeps only each word's text so the cases can be compared as plain strings.
std::vector<std::string> Texts(const std::vector<CommandWord>& words) {
  std::vector<std::string> texts;
  for (const CommandWord& word : words) texts.push_back(word.text);
  return texts;
}

// Runs of blanks split words, and leading and trailing blanks are dropped. A tab is not a
// separator ("a\tb" stays one word). Double quotes let blanks through and are removed, and ""
// leaves an empty value, so pn="" becomes "pn=". Unquoted blanks split even inside a value, so
// d=/dir with/blanks gives two words. An empty line gives no words.
TEST(CommandWords, SplitsByTheTranslatorsRule) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"/p t=bta i=\"/a b/c\" o=\"x\"", {"/p", "t=bta", "i=/a b/c", "o=x"}},
      {"  /p   a  ", {"/p", "a"}},
      {"/p pn=\"\" sn=1", {"/p", "pn=", "sn=1"}},
      {"\"/acn dir/bin/p\" a", {"/acn dir/bin/p", "a"}},
      {"/p d=/dir with/blanks", {"/p", "d=/dir", "with/blanks"}},
      {"/p a\tb", {"/p", "a\tb"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string problem;
    auto words = runner::SplitCommandWords(c.line, problem);
    ASSERT_TRUE(words.has_value()) << problem;
    EXPECT_EQ(Texts(*words), c.words);
  }
}

// Each line must be refused with a message containing its reason. An unclosed quote is "not
// closed". Text after a closing quote, a quote inside unquoted text, a quote after a second '=',
// and two quoted pieces joined are all "double quote" problems.
TEST(CommandWords, RefusesBrokenQuoting) {
  const std::pair<std::string, std::string> cases[] = {
      {"/p pn=\"abc", "not closed"},
      {"/p pn=\"a\"b\"", "double quote"},
      {"/p pn=\"a\"b\"c\"", "double quote"},
      {"/p pn=a\"b", "double quote"},
      {"/p x==\"y\"", "double quote"},
      {"/p \"a\"\"b\"", "double quote"},
      {std::string("/p pn=\"a\0b\"", 11), "NUL"},
  };
  for (const auto& [line, reason] : cases) {
    SCOPED_TRACE(line);
    std::string problem;
    EXPECT_FALSE(runner::SplitCommandWords(line, problem).has_value());
    EXPECT_NE(problem.find(reason), std::string::npos) << problem;
  }
}

// Each word is wrapped in single quotes, and an inner single quote is written as '\'' (close,
// escaped quote, reopen). The quoted ">" word stays a quoted word. Only the final bare > before
// the log path is written unquoted. exec makes the shell replace itself with the program.
TEST(CommandWords, ShellCommandQuotesEveryWordButABareRedirection) {
  std::string problem;
  auto words = runner::SplitCommandWords("/p it's \">\" $(x) > /log", problem);
  ASSERT_TRUE(words.has_value());
  auto command = runner::ShellCommandFor(*words, "/log", problem);
  ASSERT_TRUE(command.has_value());
  EXPECT_EQ(*command, "exec '/p' 'it'\\''s' '>' '$(x)' > '/log'");
}

// A bare ">" is a redirection only when it is the second-to-last word and the last word equals the
// log path given. In every other place it is quoted as a plain word. For example, "/p /a > /x /b >
// /log" quotes the first > and redirects only the second. An empty log path redirects nothing.
TEST(CommandWords, OnlyTheLogAtTheEndTakesStandardOutput) {
  struct Case {
    std::string line;
    std::string log;
    std::string command;
  };
  const Case cases[] = {
      {"/p a > /log", "/log", "exec '/p' 'a' > '/log'"},
      {"/p a > \"/log dir/l\"", "/log dir/l", "exec '/p' 'a' > '/log dir/l'"},
      {"/p a > /elsewhere", "/log", "exec '/p' 'a' '>' '/elsewhere'"},
      {"/p a > /log b", "/log", "exec '/p' 'a' '>' '/log' 'b'"},
      {"/p /a > /x /b > /log", "/log", "exec '/p' '/a' '>' '/x' '/b' > '/log'"},
      {"/p a > /log", "", "exec '/p' 'a' '>' '/log'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string problem;
    auto words = runner::SplitCommandWords(c.line, problem);
    ASSERT_TRUE(words.has_value()) << problem;
    auto command = runner::ShellCommandFor(*words, c.log, problem);
    ASSERT_TRUE(command.has_value()) << problem;
    EXPECT_EQ(*command, c.command);
  }
}

TEST(CommandWords, ShellCommandRefusesNothingToRun) {
  std::string problem;
  // An empty word list and a trailing ">" with no target are both refused. The message is checked
  // only after the second call, for the word "redirection".
  EXPECT_FALSE(runner::ShellCommandFor({}, "/log", problem).has_value());
  EXPECT_FALSE(runner::ShellCommandFor({{"/p", false}, {">", false}}, "/log", problem).has_value());
  EXPECT_NE(problem.find("redirection"), std::string::npos);
  // A program named ">" is a program, not a redirection.
  auto command = runner::ShellCommandFor({{">", false}}, "/log", problem);
  ASSERT_TRUE(command.has_value());
  EXPECT_EQ(*command, "exec '>'");
}

}  // namespace
}  // namespace koraie::test
