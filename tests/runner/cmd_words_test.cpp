// Writing the translators' words as a cmd.exe batch file. Pure text, so the
// cases run on every platform; the batch files are run for real on Windows.
#include <gtest/gtest.h>

#include "runner/command_words.h"

namespace koraie::test {
namespace {

// Each case pairs a word with the text CmdWord must write for it. Only a program word is quoted
// when it holds no blank, as the two "p;q=r,s" cases show. Outside quotes the characters & | < > (
// ) ^ ! each get a caret, but inside quotes they are left alone ("a & b"). Percent signs are
// doubled even inside quotes, so "%a b%" becomes "%%a b%%" in quotes. An empty word becomes "" so
// it survives as an argument. A trailing backslash is doubled only when quotes follow it.
TEST(CmdWords, EachWordReachesTheProgramUnchanged) {
  struct Case {
    std::string word;
    bool program;
    std::string written;
  };
  const Case cases[] = {
      {"plain", false, "plain"},
      {"C:\\dir\\prog.exe", true, "\"C:\\dir\\prog.exe\""},
      {"a b", false, "\"a b\""},
      {"", false, "\"\""},
      {"C:\\with blank\\", false, "\"C:\\with blank\\\\\""},
      {"C:\\plain\\", false, "C:\\plain\\"},
      {"a&b|c<d>e", false, "a^&b^|c^<d^>e"},
      {"(x)^!", false, "^(x^)^^^!"},
      {"100%", false, "100%%"},
      {"%PATH%", false, "%%PATH%%"},
      {"%a b%", false, "\"%%a b%%\""},
      {"a & b", false, "\"a & b\""},
      {"p;q=r,s", true, "\"p;q=r,s\""},
      {"p;q=r,s", false, "p;q=r,s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(runner::CmdWord(c.word, c.program), c.written);
  }
}

TEST(CmdWords, BatchFileTurnsOffDelayedExpansionAndKeepsTheLogRedirection) {
  std::string problem;
  // The i="a b" word loses its inner quotes here and is quoted whole when written, giving "i=a b".
  auto words = runner::SplitCommandWords("C:\\p.exe i=\"a b\" x&y > C:\\log.txt", problem);
  ASSERT_TRUE(words.has_value()) << problem;
  // The trailing "> C:\log.txt" stays a bare redirection because its target equals the log path
  // passed in. The setlocal line comes first, and each line starts with @ and ends in CR LF.
  auto script = runner::CmdCommandFor(*words, "C:\\log.txt", problem);
  ASSERT_TRUE(script.has_value()) << problem;
  EXPECT_EQ(*script,
            "@setlocal DisableDelayedExpansion\r\n"
            "@\"C:\\p.exe\" \"i=a b\" x^&y > C:\\log.txt\r\n");
}

// Refused inputs: an empty word list, a redirection with no target, and words holding CR or LF,
// whatever their flag. Each refusal must return no script and leave a message in problem.
TEST(CmdWords, RefusesWhatOneBatchLineCannotCarry) {
  const std::vector<runner::CommandWord> cases[] = {
      {},
      {{"p", false}, {">", false}},
      {{"p", false}, {"a\r\nb", true}},
      {{"p", false}, {"a\nexit", false}},
  };
  for (const auto& words : cases) {
    std::string problem;
    EXPECT_FALSE(runner::CmdCommandFor(words, "C:\\log", problem).has_value());
    EXPECT_FALSE(problem.empty());
  }
}

}  // namespace
}  // namespace koraie::test
