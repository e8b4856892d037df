// zozodav: STL (ASCII or binary) to a TOVE PLX file; messages on standard output.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/files.h"
#include "standin_harness.h"
#include "support/stl_builders.h"
#include "support/test_support.h"

namespace koraie::test {
namespace {

class StlTranslator : public ::testing::Test {
 protected:
  void SetUp() override {
    env.Unset("KORA_STANDIN_FAIL");
    env.Unset("KORA_STANDIN_ARGS");
  }
  // Builds "-v [-ascii] -StlToPlx <stl> <out.plx>", and the program's messages land in the log
  // file.
  int Run(bool ascii, const std::string& stl) {
    std::vector<std::string> args = {"-v"};
    if (ascii) args.push_back("-ascii");
    args.insert(args.end(), {"-StlToPlx", stl, folder.File("out.plx")});
    return RunStandInToFile("zozodav", args, folder.File("log"));
  }
  TempFolder folder;
  EnvGuard env;
};

TEST_F(StlTranslator, AsciiStl) {
  WriteFile(folder.File("a.stl"), kAsciiStlCube);
  ASSERT_EQ(Run(true, folder.File("a.stl")), 0);
  std::string log = ReadFile(folder.File("log"));
  EXPECT_NE(log.find("Triangles: 2\n"), std::string::npos) << log;
  // Bounds are the minimum x y z followed by the maximum x y z over all vertices.
  EXPECT_NE(log.find("Bounds: 0.0 0.0 -5.0 10.0 20.0 3.0\n"), std::string::npos) << log;
  auto plx = ReadLines(folder.File("out.plx"));
  ASSERT_EQ(plx.size(), 6u);
  EXPECT_EQ(plx[0], "TOVE PLX 1");
  EXPECT_EQ(plx[1], "TRIANGLES 2");
  EXPECT_EQ(plx[3], "T 0.0 0.0 0.0 10.0 0.0 0.0 0.0 20.0 0.0");
}

TEST_F(StlTranslator, BinaryStl) {
  // One facet with vertices (1,2,3), (4,5,6) and (7,8,9.5), so the bounds below are 1 2 3 and 7 8
  // 9.5.
  WriteFile(folder.File("b.stl"), BinaryStl({{1, 2, 3, 4, 5, 6, 7, 8, 9.5f}}));
  ASSERT_EQ(Run(false, folder.File("b.stl")), 0);
  std::string log = ReadFile(folder.File("log"));
  EXPECT_NE(log.find("Triangles: 1\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Bounds: 1.0 2.0 3.0 7.0 8.0 9.5\n"), std::string::npos) << log;
  EXPECT_TRUE(platform::IsRegularFile(folder.File("out.plx")));
}

TEST_F(StlTranslator, UnreadableStl) {
  WriteFile(folder.File("short.stl"), BinaryStl({{1, 2, 3, 4, 5, 6, 7, 8, 9}}, "", 2));  // says two, holds one
  WriteFile(folder.File("open.stl"), "solid x\n facet normal 0 0 1\n outer loop\n vertex 0 0 0\n");
  WriteFile(folder.File("tiny.stl"), "abc");
  WriteFile(folder.File("nan.stl"), "solid x\n vertex nan 0 0\n vertex 0 0 0\n vertex 0 0 0\nendsolid\n");
  // Each pair is the -ascii flag and a file name. tiny.stl is tried in both modes, and missing.stl
  // is never written.
  const std::vector<std::pair<bool, std::string>> cases = {
      {false, "short.stl"}, {true, "open.stl"}, {false, "tiny.stl"}, {true, "tiny.stl"},
      {true, "nan.stl"},    {false, "missing.stl"}};
  for (const auto& [ascii, name] : cases) {
    SCOPED_TRACE(name);
    int status = Run(ascii, folder.File(name));
    EXPECT_NE(status, 0);
    EXPECT_NE(status, 1);
    // A failed read leaves no output file, and the log carries a message prefixed "zozodav:".
    EXPECT_FALSE(platform::PathExists(folder.File("out.plx")));
    EXPECT_NE(ReadFile(folder.File("log")).find("zozodav:"), std::string::npos);
  }
}

}  // namespace
}  // namespace koraie::test
