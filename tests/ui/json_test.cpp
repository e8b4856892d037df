// The transcript's JSON texts: the library's bytes read as Latin-1, escaped
// so that every line is valid UTF-8, members in the order they were added.
#include <gtest/gtest.h>

#include <string>

#include "ui/json.h"

namespace koraie::ui {
namespace {

TEST(JsonText, BytesAreLatin1AndEscaped) {
  const struct {
    std::string bytes;
    std::string json;
  } cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\" \\ now", "\"say \\\"hi\\\" \\\\ now\""},
      {"line\r\nnext\ttab", "\"line\\r\\nnext\\ttab\""},
      {std::string("nul\0bel\x07", 8), "\"nul\\u0000bel\\u0007\""},
      {"caf\xE9 \xFF", "\"caf\xC3\xA9 \xC3\xBF\""},
      {"", "\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonLine(JsonText(c.bytes)), c.json) << c.json;
}

TEST(JsonText, ObjectsKeepTheOrderOfTheirMembers) {
  const Json event = {{"event", "file"}, {"answer", nullptr}, {"options", Json::array()},
                      {"exhausted", true}, {"template", 2002}};
  EXPECT_EQ(JsonLine(event),
            R"({"event":"file","answer":null,"options":[],"exhausted":true,"template":2002})");
}

}  // namespace
}  // namespace koraie::ui
