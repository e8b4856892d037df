/*
 * Checks the line reader on which the release notes readers are built. The reader is given a path
 * and a piece length and hands out one line, or one piece of a long line, per call to Next until
 * Next returns false. Small files cover line feeds, carriage returns, NUL bytes, bytes above 127
 * and lines longer than a piece. Separately, paths that cannot be read are checked to be reported
 * as not open, and to give nothing.
 */
#include "releaseinfo/note_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notes_fixture.h"

namespace koraie::releaseinfo {
namespace {

using test::TempFolder;
using test::Bytes;
using test::WriteNotes;

// Calls Next until it returns false and collects every line it gave, in order.
std::vector<std::string> ReadAll(const std::string& path, std::size_t pieceLength) {
  NoteLineReader reader(path, pieceLength);
  std::vector<std::string> lines;
  std::string line;
  while (reader.Next(line)) lines.push_back(line);
  return lines;
}

struct LinesCase {
  const char* what;
  std::string content;
  std::vector<std::string> lines;
};

// Pieces of 4 bytes keep the boundaries easy to see.
TEST(NoteLineReader, PiecesOfALine) {
  // With pieces of 4, a line end right after a full piece yields an extra empty line: "abcd\nef\n"
  // gives "abcd", "" and "ef". A CR in the fourth place stays text, as in "abc\rd\n".
  const std::vector<LinesCase> cases = {
      {"line feeds", "ab\ncd\n", {"ab", "cd"}},
      {"last line without line end", "ab\ncd", {"ab", "cd"}},
      {"empty lines", "\n\nab\n", {"", "", "ab"}},
      {"empty file", "", {}},
      {"carriage return before line feed", "ab\r\ncd\r\n", {"ab", "cd"}},
      {"carriage return elsewhere is text", "a\rb\n", {"a\rb"}},
      {"carriage return at the end of the file", "ab\r", {"ab"}},
      {"line end fits the piece", "abc\n", {"abc"}},
      {"line end after a full piece", "abcd\nef\n", {"abcd", "", "ef"}},
      {"both line end bytes fit as one", "abc\r\nde\n", {"abc", "de"}},
      {"full piece, then both line end bytes", "abcd\r\nef\n", {"abcd", "", "ef"}},
      {"carriage return ends a full piece", "abc\rd\n", {"abc\r", "d"}},
      {"long line", "abcdefghij\n", {"abcd", "efgh", "ij"}},
      {"text ends at a NUL", Bytes("a\0b\nde\n"), {"a", "de"}},
      {"a NUL counts in the piece", Bytes("a\0bcdef\n"), {"a", "def"}},
      {"bytes above 127", "\xe9t\xe9\n\xff\n", {"\xe9t\xe9", "\xff"}},
  };
  TempFolder folder;
  for (const LinesCase& c : cases) {
    const std::string path = WriteNotes(folder, "lines", c.content);
    EXPECT_EQ(ReadAll(path, 4), c.lines) << c.what;
  }
}

TEST(NoteLineReader, UnreadablePathsAreNotOpened) {
  TempFolder folder;
  test::UnreadablePaths paths(folder);
  ASSERT_TRUE(paths.Made());
  // The empty path is tried as well. On failure Next must clear the output line, not leave "left
  // over" in it.
  for (const std::string& path : {paths.missing, paths.directory, paths.fifo, std::string()}) {
    NoteLineReader reader(path, 78);
    EXPECT_FALSE(reader.IsOpen()) << path;
    std::string line = "left over";
    EXPECT_FALSE(reader.Next(line)) << path;
    EXPECT_EQ(line, "") << path;
  }
}

}  // namespace
}  // namespace koraie::releaseinfo
