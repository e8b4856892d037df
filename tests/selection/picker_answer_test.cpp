// The selector's answer line, and reading the answer file only when it is a
// plain file of this user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "selection/picker_answer.h"
#include "support/test_support.h"

namespace koraie::test {
namespace {

// The line runs up to the first LF or NUL. A CR is dropped only when it comes right before that
// LF, and input that is empty or starts with a line end gives an empty line.
TEST(PickerAnswerLine, FirstLineWithoutItsEnd) {
  struct Case {
    std::string bytes;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"/a/b\n", "/a/b"},
      {"/a/b", "/a/b"},
      {"/a/b\r\n/c\r\n", "/a/b"},
      {"/a b/c\rd\n", "/a b/c\rd"},  // a CR inside the line stays
      {"\n/a\n", ""},
      {"", ""},
      {std::string("/a\0/b\n", 6), "/a"},
      {"\r\n", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(selection::PickerAnswerLine(c.bytes), c.line) << c.bytes;
}

TEST(ReadOwnFile, OnlyPlainFilesAreRead) {
  TempFolder folder;
  const std::string plain = folder.File("plain");
  WriteFile(plain, "0123456789");
  // The plain file is written before the skip; the remaining cases need links and pipes.
  KORAIE_SKIP_ON_WINDOWS("links and pipes in the file system");
  ASSERT_TRUE(MakeSymlink(plain, folder.File("link")));
  ASSERT_TRUE(MakeFifo(folder.File("pipe")));
  platform::MakeFolder(folder.File("folder"));
  struct Case {
    std::string name;
    std::size_t limit;
    int error;
    std::string content;
  };
  // ReadOwnFile returns 0 or an errno value and reads at most limit bytes, so a limit of 4 gives
  // "0123". It refuses a link with ELOOP, a pipe or a folder with EINVAL, and a missing file with
  // ENOENT.
  const std::vector<Case> cases = {
      {"plain", 100, 0, "0123456789"},
      {"plain", 4, 0, "0123"},
      {"link", 100, ELOOP, ""},
      {"pipe", 100, EINVAL, ""},
      {"folder", 100, EINVAL, ""},
      {"missing", 100, ENOENT, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string content = "stale";
    EXPECT_EQ(platform::ReadOwnFile(folder.File(c.name), c.limit, content), c.error);
    // On every failure the "stale" content is cleared to an empty string.
    EXPECT_EQ(content, c.content);
  }
}

}  // namespace
}  // namespace koraie::test
