#pragma once
// One line of the answers grammar shared by the script and console backends.
#include <optional>
#include <string>

namespace koraie::ui {

enum class Verb { Form, Set, Click, Select, DoubleClick, Header, Navigate, Accept, Cancel, Answer, File };

struct AnswerLine {
  Verb verb = Verb::Cancel;
  int id = 0;                        // control or template id
  int number = 0;                    // INDEX of select, COLUMN of header
  std::optional<std::string> value;  // VALUE, PATH or BUTTON
};

// Parses one line; on failure returns nothing and says why in `error`.
std::optional<AnswerLine> ParseAnswerLine(const std::string& line, std::string& error);

// Decodes a quoted VALUE ("...", with \\ \" \n \r \t \xHH); false when it is
// not a well-formed quoted string.
bool DecodeQuoted(const std::string& quoted, std::string& text);

}  // namespace koraie::ui
