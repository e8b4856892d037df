/*
 * Checks how the release index is read, how its lines split into release labels and file names,
 * and where the notes folder is found. Each table case writes the index under its standard file
 * name in a temporary folder and compares the entries read back. The cases cover the split at the
 * last #, the limit of five entries, label cutting, line ends at piece boundaries and NUL bytes.
 * Further tests check the longest label and file name that fit, that unreadable paths give no
 * entries, and that the KORA_IE_RELEASE_NOTES variable chooses the folder the index is read from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notes_fixture.h"
#include "releaseinfo/release_notes.h"

namespace koraie::releaseinfo {

// Printed by failing comparisons.
bool operator==(const ReleaseEntry& a, const ReleaseEntry& b) {
  // Declared in ReleaseEntry's own namespace so that gtest's comparisons of entry vectors find it
  // through argument-dependent lookup; PrintTo is found the same way.
  return a.label == b.label && a.fileName == b.fileName;
}
void PrintTo(const ReleaseEntry& entry, std::ostream* out) {
  *out << "{\"" << entry.label << "\", \"" << entry.fileName << "\"}";
}

namespace {

using test::TempFolder;
using test::Bytes;
using test::WriteNotes;

// One table row: a description printed on failure, the index content, and the entries expected
// from it.
struct IndexCase {
  const char* what;
  std::string content;
  std::vector<ReleaseEntry> entries;
};

// In these cases a line without # is skipped and does not count toward the five entries. The label
// "Release one point two" keeps its first 19 characters, "Release one point t". The 74 f's and
// "#0.9" fill one piece, so the rest of the line, "ggg#h", becomes a separate entry.
TEST(ReadReleaseIndex, EntryLines) {
  const std::string x75(75, 'x');
  const std::vector<IndexCase> cases = {
      {"newest first, as written", "0.2#rel_0_2\n0.1#rel_0_1\n", {{"0.2", "rel_0_2"}, {"0.1", "rel_0_1"}}},
      {"lines without # are skipped", "Releases\n\n0.1#r1\nend", {{"0.1", "r1"}}},
      {"split at the last #", "a#b#c\n#\n", {{"a#b", "c"}, {"", ""}}},
      {"first five entries", "1#a\n2#b\n3#c\nskip\n4#d\n5#e\n6#f\n7#g\n",
       {{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}, {"5", "e"}}},
      {"label cut to its field", "Release one point two#r12\n", {{"Release one point t", "r12"}}},
      {"carriage return is no part of the name", "0.1#r1\r\n0.2 #r2\r\n", {{"0.1", "r1"}, {"0.2 ", "r2"}}},
      {"carriage return ends the file", "0.1#r1\r", {{"0.1", "r1"}}},
      {"text ends at a NUL", Bytes("v1\0#hidden\nv2#f\0x\n"), {{"v2", "f"}}},
      {"bytes above 127", "Ausgabe \xe9t\xe9#f\xfcr\n", {{"Ausgabe \xe9t\xe9", "f\xfcr"}}},
      // 77 characters and the line end fill a piece exactly, whichever line end.
      {"piece boundary before a line feed", "v#" + x75 + "\nw#2\n", {{"v", x75}, {"w", "2"}}},
      {"piece boundary between CR and LF", "v#" + x75 + "\r\nw#2\r\n", {{"v", x75}, {"w", "2"}}},
      {"full piece, then CR LF", "v#" + x75 + "y\r\nw#2\r\n", {{"v", x75 + "y"}, {"w", "2"}}},
      // The rest of a long line is read as a line of its own.
      {"long line", "0.9#" + std::string(74, 'f') + "ggg#h\n", {{"0.9", std::string(74, 'f')}, {"ggg", "h"}}},
      {"only lines without #", "no entries\nhere\n", {}},
      {"empty index", "", {}},
  };
  TempFolder folder;
  for (const IndexCase& c : cases) {
    const std::string path = WriteNotes(folder, kIndexFileName, c.content);
    const ReleaseIndex index = ReadReleaseIndex(path);
    EXPECT_EQ(index.entries, c.entries) << c.what;
    EXPECT_EQ(index.count(), c.entries.size()) << c.what;
  }
}

TEST(ReadReleaseIndex, LongestLabelAndFileName) {
  TempFolder folder;
  // A label one short of its field stays whole; a piece holds at most 77
  // characters before its line end, so no file name reaches its field width.
  const std::string label(kLabelWidth - 1, 'L');
  // The label, the # and the name together come to kIndexPieceLength - 1 characters, so the line
  // just fits one piece.
  const std::string name(kIndexPieceLength - 1 - kLabelWidth, 'n');
  const std::string path = WriteNotes(folder, kIndexFileName, label + "#" + name + "\n");
  const ReleaseIndex index = ReadReleaseIndex(path);
  ASSERT_EQ(index.count(), 1u);
  EXPECT_EQ(index.entries[0].label, label);
  EXPECT_EQ(index.entries[0].fileName, name);
}

TEST(ReadReleaseIndex, UnreadableIndexHasNoEntries) {
  TempFolder folder;
  test::UnreadablePaths paths(folder);
  ASSERT_TRUE(paths.Made());
  for (const std::string& path : {paths.missing, paths.directory, paths.fifo}) {
    // Missing, directory and special-file paths all give an index with no entries rather than
    // failing.
    EXPECT_EQ(ReadReleaseIndex(path).count(), 0u) << path;
  }
}

TEST(NotesFolder, EnvironmentNamesTheFolder) {
  koraie::test::EnvGuard env;
  // When the variable is set, the folder is its value unchanged, and the index and notes paths are
  // that folder joined with the file name in native separator form.
  env.Set("KORA_IE_RELEASE_NOTES", "/srv/notes");
  EXPECT_EQ(ReleaseNotesFolder(), "/srv/notes");
  EXPECT_EQ(IndexFilePath(ReleaseNotesFolder()), "/srv/notes" + koraie::test::Native("/rel_info_files"));
  EXPECT_EQ(NotesFilePath(ReleaseNotesFolder(), "rel_0_2"), "/srv/notes" + koraie::test::Native("/rel_0_2"));
  env.Unset("KORA_IE_RELEASE_NOTES");
  // Once the variable is unset, a non-empty default folder is used instead.
  EXPECT_NE(ReleaseNotesFolder(), "/srv/notes");
  EXPECT_FALSE(ReleaseNotesFolder().empty());
}

TEST(NotesFolder, IndexReadFromTheNamedFolder) {
  TempFolder folder;
  WriteNotes(folder, kIndexFileName, "9.9#rel_9_9\n");
  koraie::test::EnvGuard env;
  env.Set("KORA_IE_RELEASE_NOTES", folder.path());
  // Reading succeeds only if IndexFilePath adds the same name, kIndexFileName, that the index was
  // written under.
  const ReleaseIndex index = ReadReleaseIndex(IndexFilePath(ReleaseNotesFolder()));
  ASSERT_EQ(index.count(), 1u);
  EXPECT_EQ(index.entries[0].label, "9.9");
}

}  // namespace
}  // namespace koraie::releaseinfo
