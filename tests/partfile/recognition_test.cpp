/*
 * Runs IdentifyPartFile on files written into a temporary folder and compares the status, kind,
 * name, sheet and description it reports. Kind, name and description are each blank-padded to a
 * fixed width. One table covers binary and legible parts, tables, directory words, graphics and
 * library formats, and malformed text. Further tests cover the 64 KB window for legible headers,
 * both byte orders, the search-list name, missing, unreadable and device paths, a pipe under a
 * lowered name, a full slot table, path trimming and the legible size. After each table row the
 * test checks that slot 1 is free and that the recognition text unit has no input.
 */
#include "partfile/header_recognition.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cctype>
#include <filesystem>
#include <functional>
#include <vector>

#include "naming/fields.h"
#include "support/part_builders.h"
#include "partfile/record_files.h"
#include "partfile/text_units.h"
#include "support/test_support.h"

namespace koraie::partfile {
namespace {

using naming::PadWithBlanks;
using test::BinaryPart;
using test::BinaryPartHeader;
using test::BytesFile;
using test::LegibleHeader;
using test::LegiblePart;
using test::LegibleTable;
using test::WordsFile;

// Expected description of the default binary header. The row whose length is given in words (1000)
// shows 4 in the size column where this one shows 3.
const char kBinaryDescription[] = "12/25/9914:35    3 MET  DIN3.12B";

// The description of the default legible header for a file of `size` bytes.
std::string LegibleDescription(std::size_t size) {
  // Whole kilobytes by integer division, right-aligned in five columns. For example, a 2600-byte
  // file gives 2600 / 512 = 5 and 5 / 2 = 2, so the column reads four blanks then 2.
  std::string kilobytes = std::to_string(size / 512 / 2);
  return " 3/15/05 9:12" + std::string(5 - kilobytes.size(), ' ') + kilobytes + " ENG A 824.05A";
}

// One table row: the file content and the result expected from it. An empty description is
// compared only when kind is empty too (see EveryKind), so rows whose size-dependent description
// is not worked out leave it empty.
struct KindCase {
  const char* label;
  std::string content;
  const char* kind;
  const char* name;
  std::int32_t sheet;
  std::string description;  // empty: all blanks
  std::int32_t status;
};

// Starts from the builder's default header and applies one change, so a row can alter a single
// field inline.
BinaryPartHeader With(const std::function<void(BinaryPartHeader&)>& change) {
  BinaryPartHeader header;
  change(header);
  return header;
}

LegibleHeader WithLegible(const std::function<void(LegibleHeader&)>& change) {
  LegibleHeader header;
  change(header);
  return header;
}

std::vector<KindCase> KindCases() {
  // A 512-byte file of zero words, with seven 4-byte words written over bytes 172 to 199.
  std::string tape3 = WordsFile({}, 512);
  std::string tape3Words = WordsFile({13, 3, 19, 0, 9, 14, 3}, 28);
  tape3.replace(172, 28, tape3Words);
  // A 1128-byte file that begins with a 70-column blank-padded name. The marker goes at byte 104,
  // and the four bytes at 72 carry the sheet 42 the row expects. Cut to 1127 bytes in a later row,
  // the same content is no longer recognised.
  std::string gparts = BytesFile("GP NAME" + std::string(63, ' '), 1128);
  gparts.replace(104, 4, "PHD:");
  gparts.replace(72, 4, std::string("\x2A\0\0\0", 4));
  std::string legible = LegiblePart(LegibleHeader());
  std::string pattern = LegiblePart(WithLegible([](LegibleHeader& h) { h.type = "ASCII PATTERN"; }));
  std::string brep = LegiblePart(WithLegible([](LegibleHeader& h) {
    h.type = "ASCII BREP";
    h.body = false;
  }));
  std::string noBody = LegiblePart(WithLegible([](LegibleHeader& h) { h.body = false; }));
  // Turns one real of the body into text that ParseReal refuses. The part is still named with
  // kind, name and sheet, but the status becomes -3, as it does for a missing body.
  std::string badBody = LegiblePart(LegibleHeader());
  badBody.replace(badBody.find("3.25E-1"), 7, "3.2.5");
  // The first integer is the count. Counts 11 and 20 are accepted, while 12, with thirteen
  // integers, gives -2.
  std::string count11 = LegiblePart(WithLegible([](LegibleHeader& h) { h.integers.resize(12); h.integers[0] = 11; }));
  std::string count12 = LegiblePart(WithLegible([](LegibleHeader& h) { h.integers.resize(13); h.integers[0] = 12; }));
  std::string count20 = LegiblePart(WithLegible([](LegibleHeader& h) { h.integers[0] = 20; }));
  std::string table = LegibleTable("PENS", "VKT PEN TABLE");
  // Table description: two date-time stamps, then the file size in bytes (not kilobytes)
  // right-aligned in five columns, then a blank.
  auto tableDescription = [](std::size_t size) {
    std::string bytes = std::to_string(size);
    return " 1/01/9812:00 2/28/03 7:45" + std::string(5 - bytes.size(), ' ') + bytes + " ";
  };

  // Among the unrecognised rows, -2 comes with the directory words (which still report their
  // kind), unknown legible or table types, count 12, and text that reads through as name, integers
  // and type line; the rest give -1. Rows giving -3 still report kind, name and sheet. With count
  // 0 a further integer line is still expected: without the 8 the file gives -1, with it -2.
  return {
      {"binary part", BinaryPart({}), "VKT PART", "BRACKET", 7, kBinaryDescription, 0},
      {"binary part, other byte order", BinaryPart(With([](auto& h) { h.otherByteOrder = true; })), "VKT PART",
       "BRACKET", 7, kBinaryDescription, 0},
      {"binary pattern", BinaryPart(With([](auto& h) { h.sheet = -1; })), "VKT PATTERN", "BRACKET", -1,
       "12/25/9914:35    3 MET  DIN3.12B", 0},
      {"binary part, length in words", BinaryPart(With([](auto& h) {
         // A length of 1000 counted in words changes the size column of the description to 4.
         h.length = 1000;
         h.lengthInWords = true;
       })),
       "VKT PART", "BRACKET", 7, "12/25/9914:35    4 MET  DIN3.12B", 0},
      {"binary part longer than its header", BinaryPart(With([](auto& h) { h.size = 5000; })), "VKT PART", "BRACKET",
       7, kBinaryDescription, 0},
      {"directory", WordsFile({0x01DD7293}, 600), "VKT_DIRECTORY", "", 0, "", -2},
      {"directory, other byte order", WordsFile({0x9372DD01}, 4), "VKT_DIRECTORY", "", 0, "", -2},
      {"GUTF", BytesFile("GUTF", 40), "GUTF", "", 0, "", 0},
      {"PATTERN", WordsFile({0x5555}, 2000), "PATTERN", "", 0, "", 0},
      {"CGM binary", BytesFile(std::string("\x49\x1C\x3D\x00\x20\x4D\x45\x43", 8), 8),
       "CGM BINARY", "", 0, "", 0},
      {"CGM character", BytesFile(std::string("\x5C\x1B\x20\x30\x43\x49\x58\x1B", 8), 700), "CGM CHARACTER", "", 0, "", 0},
      {"TAPE3", tape3, "TAPE3", "", 0, "", 0},
      {"GPARTS", gparts, "GPARTS", "GP NAME", 42, "", 0},
      {"GPARTS mark in a short file", gparts.substr(0, 1127), "", "", 0, "", -1},
      {"variable library", "KORA VKT VARIABLES LIBRARY   \nx\n", "VKT VARIABLE", "", 0, "", 0},
      {"variable library with more", "KORA VKT VARIABLES LIBRARY 2\nx\n", "", "", 0, "", -1},
      {"CGM clear text", "BEGMF 'drawing';\n", "CGM CLEAR TEXT", "", 0, "", 0},
      {"CGM clear text in column 6", "     BEGMF;\n", "CGM CLEAR TEXT", "", 0, "", 0},
      {"CGM clear text in column 7", "      BEGMF;\n", "", "", 0, "", -1},
      {"plot data", "KORA PLOT FILE 3\n", "VKT PLOT DATA", "", 0, "", 0},
      {"legible part", legible, "VKT PART", "SHAFT", 4, LegibleDescription(legible.size()), 0},
      {"legible part, CR LF lines", [&] {
         // Rewrites each LF as CR LF. The description is left empty, so it is not compared for
         // this row.
         std::string crlf;
         for (char c : legible) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return crlf;
       }(),
       "VKT PART", "SHAFT", 4, "", 0},
      {"legible pattern", pattern, "VKT PATTERN", "SHAFT", 4, LegibleDescription(pattern.size()), 0},
      {"legible brep needs no body", brep, "VKT BREP DATA", "SHAFT", 4, LegibleDescription(brep.size()), 0},
      {"legible part without body", noBody, "VKT PART", "SHAFT", 4, LegibleDescription(noBody.size()), -3},
      {"legible part with a bad real", badBody, "VKT PART", "SHAFT", 4, LegibleDescription(badBody.size()), -3},
      {"legible part, count 11", count11, "VKT PART", "SHAFT", 4, LegibleDescription(count11.size()), 0},
      {"legible part, count 20", count20, "VKT PART", "SHAFT", 4, LegibleDescription(count20.size()), 0},
      {"legible part, count 12", count12, "", "", 0, "", -2},
      {"legible, unknown type", LegiblePart(WithLegible([](auto& h) { h.type = "ASCII PARTS"; })), "", "", 0, "", -2},
      {"character set", LegibleTable("CHARS", "VKT CHARACTER SET"), "VKT CHARACTER SET", "CHARS", 0,
       tableDescription(LegibleTable("CHARS", "VKT CHARACTER SET").size()), 0},
      {"level table", LegibleTable("LEVELS", "VKT LEVEL TABLE"), "VKT LEVEL TABLE", "LEVELS", 0,
       tableDescription(LegibleTable("LEVELS", "VKT LEVEL TABLE").size()), 0},
      {"pen table", table, "VKT PEN TABLE", "PENS", 0, tableDescription(table.size()), 0},
      {"template", LegibleTable("TPL", "VKT TEMPLATE"), "VKT TEMPLATE", "TPL", 0,
       tableDescription(LegibleTable("TPL", "VKT TEMPLATE").size()), 0},
      {"table, unknown type", LegibleTable("T", "VKT COLOUR TABLE"), "", "", 0, "", -2},
      {"KPARTA, count 4", "OLD PART\n4 9 1 2 3\nwhatever\n", "KPARTA", "OLD PART", 9, "", 0},
      {"KPARTA, count 5", "OLD PART\n5,-2,1,2,3,4\n\n", "KPARTA", "OLD PART", -2, "", 0},
      {"count 0 still reads one integer", "X\n0\nTYPE\n", "", "", 0, "", -1},
      {"count 0", "X\n0\n8\nTYPE\n", "", "", 0, "", -2},
      {"text of no known kind", "hello\n1 2\nworld\n", "", "", 0, "", -2},
      {"count beyond 32 bits", "X\n99999999999\nASCII PART\n", "", "", 0, "", -1},
      {"no type line", "X\n13 0 0 0 0 0 0 0 0 0 0 0 0 0\n", "", "", 0, "", -1},
      {"one line only", "just a line\n", "", "", 0, "", -1},
      {"empty file", "", "", "", 0, "", -1},
      {"one byte", "A", "", "", 0, "", -1},
      {"three bytes", "ABC", "", "", 0, "", -1},
      {"five bytes read as text", "ABCDE", "", "", 0, "", -1},
      {"NUL bytes", std::string("\0\0\0\0\0\0\0\0\n\0\n", 11), "", "", 0, "", -1},
  };
}

// Gives each test a temporary folder to write its files into.
class Recognition : public ::testing::Test {
 protected:
  test::TempFolder folder_;
};

TEST_F(Recognition, EveryKind) {
  for (const KindCase& c : KindCases()) {
    SCOPED_TRACE(c.label);
    // Every row rewrites the same file, so each result depends on that row's content only.
    std::string path = folder_.File("case.dat");
    test::WriteFile(path, c.content);
    RecognitionResult result = IdentifyPartFile(path);
    EXPECT_EQ(result.status, c.status);
    // Results are blank-padded to fixed widths, so the expected values are padded the same way
    // before comparing.
    EXPECT_EQ(result.kind, PadWithBlanks(c.kind, kKindWidth));
    EXPECT_EQ(result.name, PadWithBlanks(c.name, kNameWidth));
    EXPECT_EQ(result.sheet, c.sheet);
    // A description is compared when the row gives one, or when no kind is expected; in that case
    // it must be all blanks.
    if (!c.description.empty() || c.kind[0] == '\0') {
      EXPECT_EQ(result.description, PadWithBlanks(c.description, kDescriptionWidth));
    }
    // Every path releases what it opened.
    EXPECT_FALSE(SlotInUse(1));
    EXPECT_EQ(TextUnitInput(kRecognitionUnit), nullptr);
  }
}

// A legible part is recognised from what its first 64 KB show; a file that
// shows nothing there is not read to its end.
TEST_F(Recognition, LegibleHeaderIsReadFromTheStartOnly) {
  struct Case {
    const char* label;
    std::size_t padding;  // characters after the name on the first line
    std::size_t blankLines;  // between the first line and the integers
    int status;
  };
  // 64 KB is 65536 characters. 2000 extra characters stay inside it and 70 * 1024 = 71680 go past
  // it, whether they sit on the first line or as blank lines.
  const std::vector<Case> cases = {
      {"long first line", 2000, 0, 0},
      {"some blank lines", 0, 2000, 0},
      {"first line past the limit", 70 * 1024, 0, -1},
      {"blank lines past the limit", 0, 70 * 1024, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string part = test::LegiblePart(test::LegibleHeader{});
    const std::size_t lineEnd = part.find('\n');
    // Blank lines go in after the first newline before the padding goes in ahead of it, so the
    // padding cannot shift the position used for the blank lines.
    part.insert(lineEnd + 1, std::string(c.blankLines, '\n'));
    part.insert(lineEnd, std::string(c.padding, ' '));
    const std::string path = folder_.File("long.kpr");
    test::WriteFile(path, part);
    EXPECT_EQ(IdentifyPartFile(path).status, c.status);
  }
}

TEST_F(Recognition, ByteOrdersGiveTheSameResult) {
  // A default header; one with a negative date, a length of 2147483647 (the largest 32-bit value)
  // counted in words, and other large fields; and one with negative values and control bytes in
  // the name.
  const std::vector<std::function<void(BinaryPartHeader&)>> changes = {
      [](auto&) {},
      [](auto& h) {
        h.sheet = 123456;
        h.date = -7;
        h.time = 2359;
        h.length = 2147483647;
        h.lengthInWords = true;
        h.units = 3;
        h.standard = 22;
        h.version = 5;
      },
      [](auto& h) {
        h.sheet = -1;
        h.length = -300;
        h.standard = -4;
        h.name = "NAME WITH BYTES \x01\x02\x03";
      },
  };
  for (const auto& change : changes) {
    BinaryPartHeader header = With(change);
    // The same header is written in both byte orders. The two results must agree field by field,
    // and their name and sheet must equal the header's.
    test::WriteFile(folder_.File("little.kpr"), BinaryPart(header));
    header.otherByteOrder = true;
    test::WriteFile(folder_.File("big.kpr"), BinaryPart(header));
    RecognitionResult little = IdentifyPartFile(folder_.File("little.kpr"));
    RecognitionResult big = IdentifyPartFile(folder_.File("big.kpr"));
    EXPECT_EQ(little.status, 0);
    EXPECT_EQ(big.status, little.status);
    EXPECT_EQ(big.kind, little.kind);
    EXPECT_EQ(big.name, little.name);
    EXPECT_EQ(big.name, PadWithBlanks(header.name, kNameWidth));
    EXPECT_EQ(big.sheet, little.sheet);
    EXPECT_EQ(big.sheet, header.sheet);
    EXPECT_EQ(big.description, little.description);
  }
}

TEST_F(Recognition, SearchListFileIsNotOpened) {
  // The folder is missing, yet the status is -2 with the file name as kind. A missing file that is
  // opened gives 2 instead (see FilesThatCannotBeRead).
  RecognitionResult result = IdentifyPartFile(folder_.File("missing/.kora_search"));
  EXPECT_EQ(result.status, -2);
  EXPECT_EQ(result.kind, PadWithBlanks(".kora_search", kKindWidth));
#ifndef _WIN32  // where a backslash separates path parts as well, it is the same name
  // A backslash does not separate, so the missing file is opened.
  EXPECT_EQ(IdentifyPartFile(folder_.File("missing\\.kora_search")).status, 2);
#endif
}

TEST_F(Recognition, FilesThatCannotBeRead) {
  // A missing file gives 2, while a folder gives -1 with a blank kind.
  EXPECT_EQ(IdentifyPartFile(folder_.File("missing.kpr")).status, 2);
  RecognitionResult folder = IdentifyPartFile(folder_.path());
  EXPECT_EQ(folder.status, -1);
  EXPECT_EQ(folder.kind, PadWithBlanks("", kKindWidth));
}

TEST_F(Recognition, DevicesAreRefusedUnopened) {
  // /dev/zero would never end its first line.
  for (const char* device : {"/dev/zero", "/dev/null"}) {
    // A device absent on this system is skipped.
    if (!std::filesystem::exists(device)) continue;
    RecognitionResult result = IdentifyPartFile(device);
    EXPECT_EQ(result.status, -1) << device;
    EXPECT_EQ(result.kind, PadWithBlanks("", kKindWidth)) << device;
  }
}

// With names lowered, the binary phase reads the lowered name and the text
// phase the name as given; a pipe under the name as given must not be opened
// either. A child process runs the recognition so that a blocked open ends
// the test by its alarm instead of hanging it.
TEST_F(Recognition, PipeUnderTheNameTheTextPhaseOpens) {
#ifdef _WIN32
  KORAIE_SKIP_ON_WINDOWS("pipes in the file system, fork and alarm");
#else
  // Works in a lower-case folder, so lowering the whole path changes only the file name.
  test::LowerCaseFolder lowerCase(folder_.path());
  const std::string& base = lowerCase.path();
  test::WriteFile(base + "/notes.txt", "plain text of no known kind\n");
  // A pipe named with capitals sits beside a plain file under the lowered name. Opening a pipe for
  // reading waits for a writer.
  ASSERT_EQ(::mkfifo((base + "/Notes.txt").c_str(), 0600), 0);

  // The lowered-name rule and the alarm are set in the child only, so neither reaches the parent.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(10);
    // 0 switches letter case off, so names are lowered (see RecordFiles.LetterCaseRule).
    IsCaseSensitive(0);
    RecognitionResult result = IdentifyPartFile(base + "/Notes.txt");
    ::_exit(result.status == kUnreadable && result.kind == KindCode("") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // If the 10-second alarm fires, the child ends by a signal instead of exiting, and this check
  // fails.
  ASSERT_TRUE(WIFEXITED(status)) << "the recognition blocked on the pipe";
  EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}

// Root reads any file, so as root the check runs in a child process that has
// given up its rights.
TEST_F(Recognition, UnreadableFile) {
#ifdef _WIN32
  KORAIE_SKIP_ON_WINDOWS("file modes, fork and setuid");
#else
  std::string locked = folder_.File("locked.kpr");
  test::WriteFile(locked, BinaryPart({}));
  // With no permission bits at all, an unprivileged process gets status 13.
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  if (::geteuid() != 0) {
    EXPECT_EQ(IdentifyPartFile(locked).status, 13);
    return;
  }
  // Group and others gain execute on the folder, so the unprivileged child can reach the file and
  // fail on the file's own mode.
  std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_all |
                                                   std::filesystem::perms::group_exec |
                                                   std::filesystem::perms::others_exec);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // Group is dropped before user, because once the user ID is unprivileged the process can no
    // longer change its group. Exit code 100 marks a failed drop and cannot be mistaken for 13.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(100);
    ::_exit(IdentifyPartFile(locked).status);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // The exit code carries the recognition status, which must be 13, as in a non-root run.
  EXPECT_EQ(WEXITSTATUS(status), 13);
#endif
}

TEST_F(Recognition, NoFreeSlot) {
  std::string path = folder_.File("part.kpr");
  test::WriteFile(path, BinaryPart({}));
  // Every word-file slot is filled so the recognition has none left; closing them with keep lets
  // the second call succeed.
  std::vector<int> units(kWordFileSlots);
  for (int& unit : units) ASSERT_EQ(OpenWordFile(unit, path, "binary", "read"), 0);
  EXPECT_EQ(IdentifyPartFile(path).status, kNoFreeSlot);
  for (int& unit : units) CloseWordFile(unit, "keep");
  EXPECT_EQ(IdentifyPartFile(path).status, 0);
}

TEST_F(Recognition, PathFieldIsTrimmedAndCutAt256) {
  std::string path = folder_.File("part.kpr");
  test::WriteFile(path, BinaryPart({}));
  // Trailing blanks after the path are trimmed.
  EXPECT_EQ(IdentifyPartFile(path + "      ").status, 0);
  // Folder path plus separator plus 255 minus the folder length makes exactly 256 characters.
  // Whatever is appended after that lies beyond the field, so the call still finds the file.
  std::string longName = folder_.File(std::string(255 - folder_.path().size(), 'n'));
  ASSERT_EQ(longName.size(), 256u);
  test::WriteFile(longName, BinaryPart({}));
  EXPECT_EQ(IdentifyPartFile(longName + "/more/beyond/the/field").status, 0);
}

TEST_F(Recognition, LegibleSizeComesFromTheFile) {
  LegibleHeader header;
  // 9001 extra characters make the file larger than the header alone, and the size column must
  // follow the real file size.
  std::string text = LegiblePart(header) + std::string(9000, '#') + "\n";
  test::WriteFile(folder_.File("big.txt"), text);
  RecognitionResult result = IdentifyPartFile(folder_.File("big.txt"));
  ASSERT_EQ(result.status, 0);
  // Characters 13 to 17 hold the kilobyte column. The expected four blanks assume a one-digit
  // count, that is, a file under 10240 bytes.
  EXPECT_EQ(result.description.substr(13, 5), "    " + std::to_string(text.size() / 1024));
}

}  // namespace
}  // namespace koraie::partfile
