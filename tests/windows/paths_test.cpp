// Paths, program names and variables as Windows writes them.
#include <gtest/gtest.h>

#include "naming/fields.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "state/environment_state.h"
#include "state/user_settings.h"
#include "support/test_support.h"

namespace koraie::test {
namespace {

TEST(WindowsPaths, BackslashIsTheSeparatorAndSlashIsAlsoRead) {
  EXPECT_EQ(naming::JoinPath("C:\\kora", "bin"), "C:\\kora\\bin");
  EXPECT_EQ(naming::ProgramPath("C:\\kora\\bin", "pathpick"), "C:\\kora\\bin\\pathpick.exe");
  std::string path = "C:/a/b\\c";
  naming::ToBackslashes(path);
  EXPECT_EQ(path, "C:\\a\\b\\c");
  naming::ToForwardSlashes(path);
  EXPECT_EQ(path, "C:/a/b/c");
  const struct {
    const char* path;
    std::size_t last;
  } cases[] = {{"C:\\a\\b", 4}, {"C:\\a/b", 4}, {"C:/a\\b", 4}, {"name", std::string::npos}, {"\\\\srv\\s", 5}};
  for (const auto& c : cases) EXPECT_EQ(platform::LastSeparator(c.path), c.last) << c.path;
}

TEST(WindowsPaths, DefaultWorkFolderIsTheDrive) {
  // The default is the bare drive, with no trailing backslash.
  EXPECT_EQ(state::EnvironmentState().workFolder, "C:");
}

TEST(WindowsPaths, ApplicationNameOfADllPath) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Program Files\\VKT\\koraie.dll", "koraie"},
      {"C:/vkt/koraie.dll", "koraie"},
      {"D:\\x.y\\libkoraie.dll", "koraie"},
      {"koraie.dll", "koraie"},
  };
  // The folder, the ".dll" and a leading "lib" are removed, so "libkoraie.dll" gives "koraie"; the
  // dot in the folder "x.y" does not cut the name.
  for (const auto& [path, name] : cases) EXPECT_EQ(state::ApplicationNameFromPath(path), name) << path;
}

TEST(WindowsPaths, FolderTreesUnderADriveWithEitherSeparator) {
  TempFolder folder;
  // Mixed, doubled and trailing separators are all accepted; the result is 0 or an errno value.
  const std::string tree = folder.path() + "\\a/b\\\\c\\";
  ASSERT_EQ(platform::MakeFolderTree(tree), 0);
  EXPECT_TRUE(platform::IsDirectory(folder.path() + "\\a\\b\\c"));
  EXPECT_EQ(platform::MakeFolderTree(tree), 0);  // already there
  WriteFile(folder.File("file"), "x");
  // ENOTDIR is returned when a part of the path is a file.
  EXPECT_EQ(platform::MakeFolderTree(folder.File("file") + "\\below"), ENOTDIR);
}

TEST(WindowsEnvironment, NamesMatchWithoutRegardToCase) {
  EnvGuard env;
  env.Set("KORA_WIN_TEST", "value");
  EXPECT_EQ(platform::GetEnv("kora_win_test"), std::optional<std::string>("value"));
  EXPECT_EQ(platform::GetEnv("Kora_Win_Test"), std::optional<std::string>("value"));
  EXPECT_FALSE(platform::GetEnv("KORA_WIN_TES").has_value());
  // A name that begins with "=" is not found.
  EXPECT_FALSE(platform::GetEnv("=C:").has_value());
}

TEST(WindowsFiles, DevicesAreSpecialAndFoldersRefuseWriting) {
  EXPECT_TRUE(platform::IsSpecialFile("NUL"));
  EXPECT_FALSE(platform::IsRegularFile("NUL"));
  TempFolder folder;
  EXPECT_EQ(platform::WriteFileContent(folder.path(), "x"), EISDIR);
  // A device is refused with ENXIO and a folder with EISDIR.
  EXPECT_EQ(platform::WriteFileContent("NUL", "x"), ENXIO);
  EXPECT_EQ(platform::WriteNewFile(folder.File("new"), "x"), 0);
  // WriteNewFile refuses an existing file with EEXIST and leaves its content as it was.
  EXPECT_EQ(platform::WriteNewFile(folder.File("new"), "y"), EEXIST);
  EXPECT_EQ(ReadFile(folder.File("new")), "x");
}

}  // namespace
}  // namespace koraie::test
