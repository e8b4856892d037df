// zorero: VKT Part copies between the legible and binary forms.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/files.h"
#include "standin_harness.h"
#include "support/part_builders.h"
#include "support/test_support.h"

namespace koraie::test {
namespace {

// Word reads the 4-byte word at the given index, least significant byte first unless swapped is
// set; bytes 07 00 00 00 give 7.
std::int32_t Word(const std::string& bytes, std::size_t index, bool swapped = false) {
  std::uint32_t value = 0;
  for (int b = 0; b < 4; ++b) {
    auto byte = static_cast<unsigned char>(bytes[index * 4 + static_cast<std::size_t>(swapped ? 3 - b : b)]);
    value |= static_cast<std::uint32_t>(byte) << (8 * b);
  }
  return static_cast<std::int32_t>(value);
}

class PartConverter : public ::testing::Test {
 protected:
  void SetUp() override {
    env.Unset("KORA_STANDIN_FAIL");
    env.Unset("KORA_STANDIN_ARGS");
    WriteFile(folder.File("in.prt"),
              LegiblePart("Bracket", 2, 7142025, 1435, {"0 0 100 0", "100 0 100 50.5"}));
  }
  // The extra arguments go between o= and the ml= and e= files, which are always last.
  int Zorero(const std::string& code, const std::string& in, const std::string& out,
             std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"t=" + code, "i=" + in, "o=" + out};
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back("ml=" + folder.File("log"));
    args.push_back("e=" + folder.File("err"));
    return RunStandIn("zorero", args);
  }
  TempFolder folder;
  EnvGuard env;
};

// pn= replaces the name and sn=7 sets word 18.
TEST_F(PartConverter, LegibleToBinaryWritesTheHeaderLayout) {
  ASSERT_EQ(Zorero("atb", folder.File("in.prt"), folder.File("out.bin"), {"pn=New Name", "sn=7"}), 0);
  std::string bytes = ReadFile(folder.File("out.bin"));
  ASSERT_GE(bytes.size(), 512u);
  EXPECT_EQ(bytes.size() % 512, 0u);
  // The name takes the first 70 bytes, padded with spaces.
  EXPECT_EQ(bytes.substr(0, 70), "New Name" + std::string(62, ' '));
  EXPECT_EQ(Word(bytes, 18), 7);
  EXPECT_EQ(static_cast<std::uint32_t>(Word(bytes, 19)), 0x06A6B2A1u);
  EXPECT_EQ(Word(bytes, 20), 7142025);  // date and time come with the part
  EXPECT_EQ(Word(bytes, 21), 1435);
  EXPECT_EQ(Word(bytes, 35), 0);
  // Word 23 counts 512-byte blocks, so a two-block file holds 2 there.
  EXPECT_EQ(static_cast<std::size_t>(Word(bytes, 23)) * 512, bytes.size());
  // The 6 and 312 in words 28 and 29 are the same two values seen in the legible header line in
  // the round trip.
  EXPECT_EQ(Word(bytes, 28), 6);
  EXPECT_EQ(Word(bytes, 29), 312);
}

// Going legible, binary, binary with sn=3, then legible again must keep both lines; sn=3 shows as
// the third header field.
TEST_F(PartConverter, RoundTripKeepsTheGeometry) {
  ASSERT_EQ(Zorero("atb", folder.File("in.prt"), folder.File("a.bin")), 0);
  ASSERT_EQ(Zorero("btb", folder.File("a.bin"), folder.File("b.bin"), {"sn=3"}), 0);
  ASSERT_EQ(Zorero("bta", folder.File("b.bin"), folder.File("c.prt")), 0);
  auto lines = ReadLines(folder.File("c.prt"));
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Bracket");  // the name stays without pn=
  EXPECT_EQ(lines[1], "13 1 3 1 0 6 312 0 0 0 7142025 1435 0 0");
  EXPECT_EQ(lines[2], "ASCII PART");
  EXPECT_EQ(lines[lines.size() - 2], "LINE 0.0 0.0 100.0 0.0");
  EXPECT_EQ(lines.back(), "LINE 100.0 0.0 100.0 50.5");
}

// Words 18 to 127 cover bytes 72 to 511, the rest of the first block after the name, and each is
// reversed; the reader must still give sheet 2 from the source part.
TEST_F(PartConverter, ReadsAHeaderWrittenInTheOtherByteOrder) {
  ASSERT_EQ(Zorero("atb", folder.File("in.prt"), folder.File("a.bin")), 0);
  std::string bytes = ReadFile(folder.File("a.bin"));
  for (std::size_t word = 18; word < 128; ++word) {
    std::swap(bytes[word * 4], bytes[word * 4 + 3]);
    std::swap(bytes[word * 4 + 1], bytes[word * 4 + 2]);
  }
  WriteFile(folder.File("swapped.bin"), bytes);
  ASSERT_EQ(Zorero("bta", folder.File("swapped.bin"), folder.File("out.prt")), 0);
  EXPECT_EQ(ReadLines(folder.File("out.prt"))[1], "13 1 2 1 0 6 312 0 0 0 7142025 1435 0 0");
}

// The newline becomes a space and the name is cut to 70 characters: "a b" plus 67 x.
TEST_F(PartConverter, NameIsCutAndKeptOnOneLine) {
  std::string longName = "a\nb" + std::string(80, 'x');
  ASSERT_EQ(Zorero("ata", folder.File("in.prt"), folder.File("out.prt"), {"pn=" + longName}), 0);
  auto lines = ReadLines(folder.File("out.prt"));
  EXPECT_EQ(lines[0], "a b" + std::string(67, 'x'));
  EXPECT_EQ(lines[2], "ASCII PART");
}

// Each bad input must leave a "zorero:" message in both the ml= log and the e= error file.
TEST_F(PartConverter, BadInputGivesALogMessageAndNoOutput) {
  WriteFile(folder.File("garbage"), "this is\nnot a part\n");
  WriteFile(folder.File("short.prt"), "Name\n13 1 1\n");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ata", folder.File("garbage")},
      {"ata", folder.File("short.prt")},
      {"ata", folder.File("missing")},
      {"bta", folder.File("in.prt")},  // legible input where binary is said
  };
  for (const auto& [code, input] : cases) {
    SCOPED_TRACE(input);
    platform::RemoveFile(folder.File("log"));
    int status = Zorero(code, input, folder.File("out.prt"));
    EXPECT_NE(status, 0);
    EXPECT_NE(status, 1);
    EXPECT_FALSE(platform::PathExists(folder.File("out.prt")));
    EXPECT_NE(ReadFile(folder.File("log")).find("zorero:"), std::string::npos);
    EXPECT_NE(ReadFile(folder.File("err")).find("zorero:"), std::string::npos);
  }
}

// A sheet number with trailing characters gives exactly status 2.
TEST_F(PartConverter, BadSheetNumberIsRefused) {
  EXPECT_EQ(Zorero("ata", folder.File("in.prt"), folder.File("out.prt"), {"sn=12x"}), 2);
  EXPECT_FALSE(platform::PathExists(folder.File("out.prt")));
}

}  // namespace
}  // namespace koraie::test
