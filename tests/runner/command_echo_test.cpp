// FormatCommandEcho: the command block of the results window.
#include <gtest/gtest.h>

#include "runner/translator_runner.h"

namespace koraie::test {
namespace {

// The block is the COMMAND heading, then the first word on its own line, then each later word on a
// line indented two spaces, every line ending CR LF, then one blank line. Words split at runs of
// blanks, and a quoted blank does not split (x="a b"c stays one word). An unclosed quote runs to
// the end of the command. Quotes, percent signs and > appear as given, and an empty command gives
// an empty line.
TEST(CommandEcho, Blocks) {
  struct Case {
    std::string command;
    std::string block;
  };
  const std::string head = "********COMMAND********\r\n";
  const Case cases[] = {
      {"/acn/bin/zorero t=bta i=\"/parts/my part\" o=\"/tmp/out\"",
       head + "/acn/bin/zorero\r\n  t=bta\r\n  i=\"/parts/my part\"\r\n  o=\"/tmp/out\"\r\n\r\n"},
      {"/acn/bin/zorero", head + "/acn/bin/zorero\r\n\r\n"},
      {"", head + "\r\n\r\n"},
      {"/p   a    b  ", head + "/p\r\n  a\r\n  b\r\n\r\n"},
      {"/p pn=\"never closed here", head + "/p\r\n  pn=\"never closed here\r\n\r\n"},
      {"/p x=\"a b\"c d", head + "/p\r\n  x=\"a b\"c\r\n  d\r\n\r\n"},
      {"/vkt/zozodav  -v  -StlToPlx /a.stl /t > /log",
       head + "/vkt/zozodav\r\n  -v\r\n  -StlToPlx\r\n  /a.stl\r\n  /t\r\n  >\r\n  /log\r\n\r\n"},
      {"/p 100% %s", head + "/p\r\n  100%\r\n  %s\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(runner::FormatCommandEcho(c.command), c.block);
  }
}

}  // namespace
}  // namespace koraie::test
