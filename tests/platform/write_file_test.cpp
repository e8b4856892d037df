// Writing a whole file in place, and the texts of error numbers.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/errors.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace koraie::platform {
namespace {

TEST(WriteFileContent, CreatesThenReplacesByteForByte) {
  test::TempFolder folder;
  const std::string path = folder.File("out.txt");
  const std::string first("line\r\nwith a NUL \0 and 100% kept\r\n", 35);
  ASSERT_EQ(WriteFileContent(path, first), 0);
  EXPECT_EQ(test::ReadFile(path), first);
  ASSERT_EQ(WriteFileContent(path, "short"), 0);
  EXPECT_EQ(test::ReadFile(path), "short");  // emptied first, not overlaid
}

TEST(WriteFileContent, ReportsWhyItCannotWrite) {
  test::TempFolder folder;
  EXPECT_EQ(WriteFileContent(folder.File("missing/out.txt"), "x"), ENOENT);
  EXPECT_EQ(WriteFileContent(folder.path(), "x"), EISDIR);
}

TEST(WriteFileContent, PipeWithoutReaderIsRefusedAtOnce) {
  test::TempFolder folder;
  const std::string pipe = folder.File("pipe");
  KORAIE_SKIP_ON_WINDOWS("pipes in the file system");
  ASSERT_TRUE(test::MakeFifo(pipe));
  EXPECT_EQ(WriteFileContent(pipe, "x"), ENXIO);
}

// Opening for reading never waits: a pipe with no writer (which a blocking
// open would wait on for ever) and a device are refused at once.
TEST(OpenWithoutWaiting, PipesAndDevicesAreRefused) {
  test::TempFolder folder;
  const std::string pipe = folder.File("pipe");
  KORAIE_SKIP_ON_WINDOWS("pipes in the file system and /dev/zero");
  ASSERT_TRUE(test::MakeFifo(pipe));
  const std::string regular = folder.File("part");
  test::WriteFile(regular, "part");
  const struct {
    std::string path;
    int handleError;  // of OpenFileHandle
    bool stream;      // OpenReadStream opens it
  } cases[] = {
      {pipe, ENODEV, false},
      {"/dev/zero", ENODEV, false},
      {folder.path(), 0, false},  // a folder opens as a handle, and reading it then fails
      {regular, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    int handle = -1;
    EXPECT_EQ(OpenFileHandle(c.path, {}, handle), c.handleError);
    if (c.handleError == 0) CloseFileHandle(handle);
    std::FILE* stream = OpenReadStream(c.path);
    EXPECT_EQ(stream != nullptr, c.stream);
    if (stream) std::fclose(stream);
  }
}

TEST(ErrorText, DescribesKnownAndUnknownNumbers) {
  EXPECT_FALSE(ErrorText(ENOENT).empty());
  EXPECT_NE(ErrorText(ENOENT), ErrorText(EACCES));
  EXPECT_NE(ErrorText(-12345).find("12345"), std::string::npos);
}

}  // namespace
}  // namespace koraie::platform
