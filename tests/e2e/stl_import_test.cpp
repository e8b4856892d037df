// ImportStlFile called as a host calls it, with the stand-in STL translator.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "import/stl_import.h"
#include "standin_harness.h"
#include "translation/translations.h"
#include "koraie/koraie.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/clean_process.h"
#include "support/host_buffer.h"
#include "support/script_session.h"
#include "support/stl_builders.h"

namespace koraie::test {
namespace {

class StlImport : public CleanProcessTest {
 protected:
  void SetUp() override {
    // With UseStandIns and KORA_STANDIN_ARGS set, each translator run records its words in the
    // "args" file, which the tests read with ReadRecordedRuns.
    process.UseStandIns();
    process.Env().Set("KORA_STANDIN_ARGS", process.File("args"));
    ascii = process.File("cube.stl");
    binary = process.File("mesh.stl");
    WriteFile(ascii, kAsciiStlCube);
    // The binary file's header begins with "solid", so it can only be told apart from an ASCII
    // file by the IsAsciiStl rules, not by its first word.
    WriteFile(binary, BinaryStl({{0, 0, 0, 1, 0, 0, 0, 1, 0}}, "solid exported by a mesh writer"));
  }
  // Runs ImportStlFile on `stl` with `answers` for the dialogs.
  int Import(const std::string& stl, HostBuffer& path, const std::string& answers = "click 1\n") {
    // The previous session is destroyed before a new one is made, so only one session is active
    // during each call.
    session.reset();
    session = std::make_unique<ScriptSession>(answers);
    // The path is copied with its terminating NUL; ImportStlFile reads the STL path from this
    // buffer and, on success, leaves the PLX path in it.
    std::memcpy(path.bytes, stl.c_str(), stl.size() + 1);
    int status = 99;
    ImportStlFile(path.bytes, &status);
    return status;
  }
  void SetOrUnset(const std::string& name, bool set, const std::string& value) {
    if (set) {
      process.Env().Set(name, value);
    } else {
      process.Env().Unset(name);
    }
  }
  // Only names are returned, not paths, so the tests compare them with bare file names.
  std::vector<std::string> WorkFiles() const {
    std::vector<platform::FolderEntry> entries;
    platform::ListFolder(process.WorkFolder(), entries);
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.name);
    return names;
  }
  std::string ResultsText() const {
    auto open = session->Events("open");
    // Control 2054 of the last window opened holds the results text; with no window opened the
    // text is empty.
    return open.empty() ? std::string() : ControlIn(open.back(), 2054)["text"].string;
  }
  std::string ascii;
  std::string binary;
  std::unique_ptr<ScriptSession> session;
};

TEST_F(StlImport, AsciiAndBinaryFilesBecomePlxFiles) {
  struct Case {
    const std::string* stl;
    // An empty flag is removed from the expected words below, so the binary run expects four
    // words, not five.
    std::string flag;  // the third word of the command form
  };
  for (const Case& c : {Case{&ascii, "-ascii"}, Case{&binary, ""}}) {
    SCOPED_TRACE(*c.stl);
    HostBuffer path;
    ASSERT_EQ(Import(*c.stl, path), KORAIE_RESULT_MADE);
    const std::string plx = path.Text();
    // rfind with a start of 0 is a prefix test: the PLX path must begin with the work folder
    // followed by "tempplx".
    EXPECT_EQ(plx.rfind(process.WorkFolder() + Native("/tempplx"), 0), 0u) << plx;
    EXPECT_TRUE(platform::IsRegularFile(plx));
    // An intact guard means the PLX path was written within the buffer.
    EXPECT_TRUE(path.GuardIntact());
    std::vector<std::string> words = {"-v", c.flag, "-StlToPlx", *c.stl, plx};
    if (c.flag.empty()) words.erase(words.begin() + 1);
    const std::vector<RecordedRun> runs = ReadRecordedRuns(process.File("args"));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].args, words);
    // Removing the record makes the next case count only its own run.
    platform::RemoveFile(process.File("args"));
    EXPECT_EQ(ResultsText().rfind("TOVE PLX File generated.......\r\nLocation = " + plx + "\r\n\r\n", 0), 0u)
        << ResultsText();
    // Only the PLX file stays: the log and the batch file are gone.
    EXPECT_EQ(WorkFiles(), std::vector<std::string>{plx.substr(plx.rfind(kNativeSeparator) + 1)});
    platform::RemoveFile(plx);
  }
}

TEST_F(StlImport, TranslatorFolderByEnvironment) {
  const std::string scanner = process.File("scanner");
  platform::MakeFolder(scanner);
  struct Case {
    const char* name;
    bool installation;
    bool scan;
    std::string expected;  // empty: not set
  };
  // KORA_SCAN_ACN chooses the folder only when KORA_ACN is also set; KORA_ACN alone gives its
  // "vkt" subfolder, and value_or("") turns "no folder" into the empty string.
  const std::vector<Case> cases = {
      {"installation only", true, false, HostTree() + Native("/vkt")},
      {"both", true, true, scanner},
      {"scanner only", false, true, ""},
      {"neither", false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetOrUnset("KORA_ACN", c.installation, HostTree());
    SetOrUnset("KORA_SCAN_ACN", c.scan, scanner);
    EXPECT_EQ(import::StlTranslatorFolder().value_or(""), c.expected);
  }
}

TEST_F(StlImport, MissingEnvironmentOrTranslatorIsTold) {
  const std::string scanner = process.File("scanner");
  platform::MakeFolder(scanner);
  struct Case {
    const char* name;
    bool installation;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"no installation",
       false,
       "KORA_ACN and/or KORA_SCAN_ACN environment variables not set!\r\n\r\n"
       "Cannot find the ZOZODAV translator.\r\n"},
      {"no translator in the scanner folder", true,
       "Cannot find the ZOZODAV translator\r\n\r\n" + scanner + Native("/zozodav") + platform::kProgramSuffix +
           "\r\n"},
  };
  // The scanner folder is set but empty, so the second case finds no translator in it and its
  // message names the full program path.
  process.Env().Set("KORA_SCAN_ACN", scanner);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetOrUnset("KORA_ACN", c.installation, HostTree());
    HostBuffer path;
    // "form 2006" expects the error form; on failure the STL path is left in the buffer, and no
    // work files are made.
    EXPECT_EQ(Import(ascii, path, "form 2006\nclick 1\n"), KORAIE_RESULT_FAILED);
    EXPECT_EQ(path.Text(), ascii);
    auto open = session->Events("open");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(ControlIn(open[0], 2051)["text"].string, c.message);
    EXPECT_TRUE(WorkFiles().empty());
  }
}

TEST_F(StlImport, FailuresKeepTheStlPath) {
  struct Case {
    const char* mode;
    int code;
    bool generated;
  };
  // Each KORA_STANDIN_FAIL mode makes the translator run fail; the "generated" line is expected
  // only when the run still wrote its output.
  const std::vector<Case> cases = {
      {"zozodav=output-status:4", 3, true},
      {"zozodav=nooutput", 3, false},
      {"zozodav=status:5", 3, false},
      {"zozodav=status:1", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    process.Env().Set("KORA_STANDIN_FAIL", c.mode);
    HostBuffer path;
    EXPECT_EQ(Import(binary, path), KORAIE_RESULT_FAILED);
    EXPECT_EQ(path.Text(), binary);
    // The status lines close the text of a failed run.
    const std::string text = ResultsText();
    const std::string status = c.generated ? "TOVE PLX File generated" : "TOVE PLX File not generated";
    EXPECT_NE(text.find("********COMMAND********\r\n" + HostTree()), std::string::npos) << text;
    EXPECT_NE(text.rfind(status), std::string::npos) << text;
    // The status line must come after the command block in the results text.
    EXPECT_GT(text.rfind(status), text.find("********COMMAND********")) << text;
    const std::string heading = ControlIn(session->Events("open").back(), 2056)["text"].string;
    EXPECT_FALSE(heading.empty());
    for (const std::string& name : WorkFiles()) EXPECT_EQ(name.rfind("tempplx", 0), 0u) << name;
    // The leftovers are removed, so each case starts with an empty work folder.
    for (const std::string& name : WorkFiles()) platform::RemoveFile(process.WorkFolder() + "/" + name);
  }
}

// Only an existing regular file reaches the translator: anything else is
// told in the error form before anything runs. A relative path that begins
// with "-" reaches it as a path, not as an option.
TEST_F(StlImport, OnlyARegularFileReachesTheTranslator) {
#ifdef _WIN32
  KORAIE_SKIP_ON_WINDOWS("pipes in the file system and /dev/zero");
#else
  const std::string pipe = process.File("pipe.stl");
  ASSERT_TRUE(MakeFifo(pipe));
  // Changing to the test folder makes the relative path "-v" resolve there.
  ASSERT_EQ(::chdir(process.Folder().path().c_str()), 0);
  // The cases are an empty path, a named pipe, a character device, a folder, a missing file, and
  // "-v" before any file has that name; each must fail before anything runs.
  for (const std::string& stl : {std::string(), pipe, std::string("/dev/zero"), process.Folder().path(),
                                 process.File("missing.stl"), std::string("-v")}) {
    SCOPED_TRACE(stl);
    HostBuffer path;
    EXPECT_EQ(Import(stl, path, "form 2006\nclick 1\n"), KORAIE_RESULT_FAILED);
    EXPECT_EQ(path.Text(), stl);
    auto open = session->Events("open");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(ControlIn(open[0], 2051)["text"].string, "Cannot read the STL file\r\n\r\n" + stl + "\r\n");
    EXPECT_FALSE(platform::PathExists(process.File("args"))) << "nothing ran";
    EXPECT_TRUE(WorkFiles().empty());
  }

  // Once a regular file named "-v" exists, the import succeeds.
  WriteFile(process.File("-v"), kAsciiStlCube);
  HostBuffer path;
  EXPECT_EQ(Import("-v", path), KORAIE_RESULT_MADE);
  const std::vector<RecordedRun> runs = ReadRecordedRuns(process.File("args"));
  ASSERT_EQ(runs.size(), 1u);
  const std::vector<std::string>& words = runs[0].args;
  const auto mode = std::find(words.begin(), words.end(), "-StlToPlx");
  // The assert makes sure a word follows "-StlToPlx"; the "./" prefix keeps "-v" from being read
  // as an option.
  ASSERT_LT(mode + 1, words.end());
  EXPECT_EQ(mode[1], "./-v");
#endif
}

TEST_F(StlImport, PathsWithBlanksAndHostileTextReachTheTranslatorWhole) {
#ifdef _WIN32  // no "|" in Windows file names
  const std::string odd = process.File("my parts $(touch pwned); `id` & %PATH% x.stl");
#else
  // The name holds shell command substitution, a separator, backquotes and a pipe; on Windows
  // "%PATH%" and "&" are used in place of "|".
  const std::string odd = process.File("my parts $(touch pwned); `id` | x.stl");
#endif
  WriteFile(odd, kAsciiStlCube);
  HostBuffer path;
  ASSERT_EQ(Import(odd, path), KORAIE_RESULT_MADE);
  EXPECT_TRUE(platform::IsRegularFile(path.Text()));
  EXPECT_FALSE(platform::PathExists("pwned"));
  // No "pwned" file in either the working folder or the test folder shows that the name reached
  // the translator as one word and was run by no shell.
  EXPECT_FALSE(platform::PathExists(process.File("pwned")));
}

TEST(IsAsciiStl, FirstLineWithinFiftyNineCharacters) {
  TempFolder folder;
  struct Case {
    const char* name;
    std::string content;
    bool ascii;
  };
  // A line feed must be among the first 59 bytes: 58 characters plus LF make 59 bytes and pass,
  // while 59 characters plus LF make 60 and fail; a NUL before the LF, a binary file whose header
  // says "solid", and an empty file are all not ASCII.
  const std::vector<Case> cases = {
      {"solid", "solid cube\nfacet\n", true},
      {"crlf", "solid cube\r\nfacet\r\n", true},
      {"58 characters and LF", std::string(58, 's') + "\n", true},
      {"59 characters and LF", std::string(59, 's') + "\n", false},
      {"binary saying solid", BinaryStl(2, "solid exported by a mesh writer"), false},
      {"NUL before LF", std::string("solid\0\n", 7), false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(folder.File("f.stl"), c.content);
    EXPECT_EQ(translation::IsAsciiStl(folder.File("f.stl")), c.ascii);
  }
  EXPECT_FALSE(translation::IsAsciiStl(folder.File("missing.stl")));
  // A missing file and a device are both reported as not ASCII.
  EXPECT_FALSE(translation::IsAsciiStl("/dev/zero"));
}

}  // namespace
}  // namespace koraie::test
