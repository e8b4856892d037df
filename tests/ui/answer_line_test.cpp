/*
 * Checks ParseAnswerLine, which turns one line of a scripted answer into a verb, an id, a number
 * and an optional value, and refuses a malformed line with a non-empty error text.
 */
#include <gtest/gtest.h>

#include "ui/backends/answer_line.h"

namespace koraie::ui {
namespace {

// id and number are 0 for verbs that carry none.
struct GoodLine {
  const char* line;
  Verb verb;
  int id;
  int number;
  const char* value;  // nullptr: no value
};

TEST(AnswerLine, ReadsEveryAction) {
  const GoodLine cases[] = {
      {"form 2001", Verb::Form, 2001, 0, nullptr},
      {"set 2031 12345", Verb::Set, 2031, 0, "12345"},
      {"set 2031  two blanks", Verb::Set, 2031, 0, " two blanks"},
      {"set 2031", Verb::Set, 2031, 0, ""},
      {"set 2031 \"\"", Verb::Set, 2031, 0, ""},
      {"set 7 \" a\\tb\\n\\\"q\\\" \\\\ \\x41\\xe9 \"", Verb::Set, 7, 0, " a\tb\n\"q\" \\ A\xe9 "},
      {"click 1", Verb::Click, 1, 0, nullptr},
      {"select 2037 3", Verb::Select, 2037, 3, nullptr},
      {"dblclick 140", Verb::DoubleClick, 140, 0, nullptr},
      {"dblclick 140 part one.kpr", Verb::DoubleClick, 140, 0, "part one.kpr"},
      {"header 140 2", Verb::Header, 140, 2, nullptr},
      {"navigate 150 /tmp/a b", Verb::Navigate, 150, 0, "/tmp/a b"},
      {"accept 150", Verb::Accept, 150, 0, nullptr},
      {"cancel", Verb::Cancel, 0, 0, nullptr},
      {"cancel\r", Verb::Cancel, 0, 0, nullptr},
      {"answer Yes", Verb::Answer, 0, 0, "Yes"},
      {"file /tmp/out file.txt", Verb::File, 0, 0, "/tmp/out file.txt"},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    auto parsed = ParseAnswerLine(c.line, error);
    ASSERT_TRUE(parsed.has_value()) << error;
    EXPECT_EQ(parsed->verb, c.verb);
    EXPECT_EQ(parsed->id, c.id);
    EXPECT_EQ(parsed->number, c.number);
    if (c.value) {
      ASSERT_TRUE(parsed->value.has_value());
      EXPECT_EQ(*parsed->value, c.value);
    } else {
      EXPECT_FALSE(parsed->value.has_value());
    }
  }
}

TEST(AnswerLine, RefusesLinesThatFitNothing) {
  // The refused lines include unknown verbs, missing or extra words, non-numeric ids, an unclosed
  // quote, an unknown escape, a one-digit \x, text after the closing quote, and an id too large
  // for int.
  const char* bad[] = {
      "",            "clack 1",        "click",           "click x",
      "click 1 2",   "select 5",       "select 5 x",      "header 5",
      "navigate 5",  "answer",         "file",            "cancel now",
      "set 5 \"open", "set 5 \"bad\\q\"", "set 5 \"\\x4\"",  "set 5 \"a\"b\"",
      "click 99999999999",
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    std::string error;
    EXPECT_FALSE(ParseAnswerLine(line, error).has_value());
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace koraie::ui
