/*
 * Tests the INI-file settings store that state::UserSettings returns on non-Windows systems. It
 * covers how the store's path follows XDG_CONFIG_HOME, then HOME, and the test binary's name. It
 * also covers defaults for missing values, in-place updates and quoting, refusal of names and
 * values that the file cannot hold, and bounded waits on locks and pipes. Writes through links and
 * concurrent writers are tested too. The fixture points XDG_CONFIG_HOME at a temporary folder, so
 * every store file lands in "KORA Technologies/state_tests.ini" under it.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "state/user_settings.h"
#include "support/test_support.h"

namespace koraie::platform {
namespace {

constexpr const char* kImportSection = state::kImportExportSection;

TEST(SettingsStorePath, NamedAfterTheRunningBinary) {
  // Linked statically into this test program, the code lives in it.
  KORAIE_SKIP_ON_WINDOWS("the INI file store; see windows_settings_store_test");
  test::EnvGuard env;
  env.Set("XDG_CONFIG_HOME", "/cfg");
  // The file name comes from this test program, state_tests, as the comment above says.
  EXPECT_EQ(state::UserSettings().path(), "/cfg/KORA Technologies/state_tests.ini");
}

TEST(SettingsStorePath, FollowsXdgConfigHomeThenHome) {
  KORAIE_SKIP_ON_WINDOWS("the INI file store; see windows_settings_store_test");
  test::EnvGuard env;
  env.Set("XDG_CONFIG_HOME", "/cfg/home");
  env.Set("HOME", "/users/ann");
  EXPECT_EQ(state::UserSettings().path(), "/cfg/home/KORA Technologies/state_tests.ini");

  // An empty or relative XDG_CONFIG_HOME is ignored in favour of HOME/.config.
  for (const char* unusable : {"", "relative/cfg"}) {
    env.Set("XDG_CONFIG_HOME", unusable);
    EXPECT_EQ(state::UserSettings().path(), "/users/ann/.config/KORA Technologies/state_tests.ini");
  }
  env.Unset("XDG_CONFIG_HOME");
  EXPECT_EQ(state::UserSettings().path(), "/users/ann/.config/KORA Technologies/state_tests.ini");

  env.Unset("HOME");
  // Without HOME there is no path: writes fail and reads give the default.
  EXPECT_EQ(state::UserSettings().path(), "");
  SettingsStore store = state::UserSettings();
  EXPECT_FALSE(store.WriteProfileInt(kImportSection, "IMPCWid0", 120));
  EXPECT_EQ(store.GetProfileInt(kImportSection, "IMPCWid0", 77), 77);
}

// config_ is declared before env_, so env_ is destroyed first and the environment is put back
// before the folder goes.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KORAIE_SKIP_ON_WINDOWS("the INI file store; see windows_settings_store_test");
    env_.Set("XDG_CONFIG_HOME", config_.path());
  }

  std::string StoreFile() const { return config_.path() + "/KORA Technologies/state_tests.ini"; }
  std::vector<std::string> FilesInStoreFolder() const {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(config_.path() + "/KORA Technologies")) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  test::TempFolder config_;
  test::EnvGuard env_;
};

TEST_F(SettingsStoreTest, MissingValuesGiveDefaults) {
  SettingsStore store = state::UserSettings();
  // Reading missing values must not create the store file.
  EXPECT_EQ(store.GetProfileString(kImportSection, "IMPD0", "none"), "none");
  EXPECT_EQ(store.GetProfileInt(kImportSection, "IMPCWid0", -5), -5);
  EXPECT_FALSE(std::filesystem::exists(StoreFile()));
}

TEST_F(SettingsStoreTest, WritesCreateTheStoreAndReadBack) {
  ASSERT_TRUE(state::UserSettings().WriteProfileString(kImportSection, "IMPD0", "/home/ann/parts"));
  ASSERT_TRUE(state::UserSettings().WriteProfileInt(kImportSection, "IMPCWid0", 143));
  ASSERT_TRUE(state::UserSettings().WriteProfileString("Other", "IMPD0", "elsewhere"));

  SettingsStore store = state::UserSettings();
  EXPECT_EQ(store.path(), StoreFile());
  EXPECT_EQ(store.GetProfileString(kImportSection, "IMPD0"), "/home/ann/parts");
  EXPECT_EQ(store.GetProfileInt(kImportSection, "IMPCWid0", 0), 143);
  EXPECT_EQ(store.GetProfileString("Other", "IMPD0"), "elsewhere");
  // Sections appear in the order they were first written, separated by one blank line.
  EXPECT_EQ(test::ReadFile(StoreFile()),
            "[KORA Import/Export]\nIMPD0=/home/ann/parts\nIMPCWid0=143\n\n"
            "[Other]\nIMPD0=elsewhere\n");
  // Nothing but the store and the lock file its writers share is left.
  std::vector<std::string> files = FilesInStoreFolder();
  std::sort(files.begin(), files.end());
  // No temporary file from the replace is left next to the store.
  EXPECT_EQ(files, (std::vector<std::string>{"state_tests.ini", "state_tests.ini.lock"}));
}

TEST_F(SettingsStoreTest, UpdatesInPlaceKeepingOtherLines) {
  std::filesystem::create_directories(config_.path() + "/KORA Technologies");
  // The existing file uses CRLF ends, a comment, a lower-case section and a padded entry.
  test::WriteFile(StoreFile(),
                  "; kept comment\r\n"
                  "[kora import/export]\r\n"
                  "  impd0 = /old/folder  \r\n"
                  "IMPD1=/second\r\n"
                  "\r\n"
                  "[Later]\r\n"
                  "x=1\r\n");
  SettingsStore store = state::UserSettings();
  // Section and entry names match without regard to case and surrounding blanks.
  EXPECT_EQ(store.GetProfileString(kImportSection, "IMPD0"), "/old/folder");
  ASSERT_TRUE(store.WriteProfileString(kImportSection, "IMPD0", "/new/folder"));
  ASSERT_TRUE(store.WriteProfileString(kImportSection, "IMPD2", "/third"));
  // After the rewrite, lines end in LF only. The updated entry keeps its stored spelling,
  // unpadded, and the new entry goes after the section's last entry, before the blank line.
  EXPECT_EQ(test::ReadFile(StoreFile()),
            "; kept comment\n"
            "[kora import/export]\n"
            "impd0=/new/folder\n"
            "IMPD1=/second\n"
            "IMPD2=/third\n"
            "\n"
            "[Later]\n"
            "x=1\n");
}

TEST_F(SettingsStoreTest, IntegersOnlyFromWholeNumbers) {
  SettingsStore store = state::UserSettings();
  struct Case {
    const char* stored;
    int expected;
  };
  // Only a whole number with an optional sign and surrounding blanks is read. An empty value,
  // trailing letters, letters alone, or a value beyond int gives the default 99, while INT_MAX
  // itself is read.
  for (const Case& c :
       {Case{"42", 42}, Case{"  -7 ", -7}, Case{"+8", 8}, Case{"", 99}, Case{"12abc", 99},
        Case{"abc", 99}, Case{"99999999999", 99}, Case{"2147483647", 2147483647}}) {
    ASSERT_TRUE(store.WriteProfileString("Numbers", "n", c.stored));
    EXPECT_EQ(store.GetProfileInt("Numbers", "n", 99), c.expected) << "\"" << c.stored << "\"";
  }
}

TEST_F(SettingsStoreTest, ValuesComeBackAsWritten) {
  // Folder names may begin or end with blanks; a stored folder must not come
  // back as another one.
  SettingsStore store = state::UserSettings();
  for (const char* value : {" /lead", "/trail ", "\t/tabs\t", "  ", "\"quoted\"", "\"", "\"half",
                            "half\"", "in \"side\"", "", "/plain"}) {
    ASSERT_TRUE(store.WriteProfileString(kImportSection, "IMPD0", value)) << value;
    EXPECT_EQ(store.GetProfileString(kImportSection, "IMPD0", "default"), value) << "[" << value << "]";
  }
  ASSERT_TRUE(store.WriteProfileString(kImportSection, "IMPD1", " /x "));
  // A value with edge blanks is stored in double quotes, so " /x " is written as IMPD1=" /x ".
  EXPECT_NE(test::ReadFile(StoreFile()).find("IMPD1=\" /x \"\n"), std::string::npos);
}

TEST_F(SettingsStoreTest, RefusesWhatTheFileCannotHold) {
  SettingsStore store = state::UserSettings();
  ASSERT_TRUE(store.WriteProfileString(kImportSection, "IMPD0", "/kept"));
  const std::string before = test::ReadFile(StoreFile());
  struct Case {
    const char* section;
    const char* entry;
    const char* value;
  };
  // Every write below is refused: a CR or LF in a value, "]" or a line break in a section, an
  // empty section or entry, an entry with "=", or an entry starting with "[" or ";" or a blank.
  for (const Case& c :
       {Case{kImportSection, "IMPD0", "/a\n[Injected]"}, Case{kImportSection, "IMPD0", "/a\rb"},
        Case{"a]b", "x", "1"}, Case{"", "x", "1"}, Case{"new\nline", "x", "1"},
        Case{kImportSection, "", "1"}, Case{kImportSection, "x=y", "1"},
        Case{kImportSection, "[x]", "1"}, Case{kImportSection, ";x", "1"},
        Case{kImportSection, " IMPD0", "1"}}) {
    EXPECT_FALSE(store.WriteProfileString(c.section, c.entry, c.value))
        << c.section << " / " << c.entry;
  }
  // The refusals leave the file unchanged byte for byte.
  EXPECT_EQ(test::ReadFile(StoreFile()), before);
  EXPECT_EQ(store.GetProfileString(kImportSection, "IMPD0"), "/kept");
}

TEST_F(SettingsStoreTest, UnusableLocationFailsWithoutCrashing) {
  // The store's folder cannot be made below a regular file.
  test::WriteFile(config_.File("plain"), "x");
  env_.Set("XDG_CONFIG_HOME", config_.File("plain"));
  EXPECT_FALSE(state::UserSettings().WriteProfileInt(kImportSection, "IMPCWid1", 1));

  // A folder where the store file should be.
  env_.Set("XDG_CONFIG_HOME", config_.path());
  // A folder is made under the store file's own name.
  std::filesystem::create_directories(StoreFile());
  EXPECT_FALSE(state::UserSettings().WriteProfileInt(kImportSection, "IMPCWid1", 1));
  EXPECT_EQ(state::UserSettings().GetProfileInt(kImportSection, "IMPCWid1", 3), 3);
  EXPECT_TRUE(std::filesystem::is_directory(StoreFile()));
}

// Nothing waits on the store: a store that is a pipe is not read (defaults)
// nor written, and a lock that another process holds for long is waited for
// only a bounded time, after which the write fails and the store keeps what
// it held.
TEST_F(SettingsStoreTest, NothingWaitsOnAPipeOrAHeldLock) {
#ifdef _WIN32
  KORAIE_SKIP_ON_WINDOWS("pipes and advisory locks");
#else
  // The store first holds 7. While another holder keeps the lock, a write of 8 fails with
  // EWOULDBLOCK, and the file and the value stay as they were.
  std::filesystem::create_directories(config_.path() + "/KORA Technologies");
  ASSERT_TRUE(state::UserSettings().WriteProfileInt(kImportSection, "IMPCWid1", 7));
  const std::string kept = test::ReadFile(StoreFile());
  test::HeldStoreLock held(StoreFile());
  ASSERT_TRUE(held.Held());
  const SettingsWrite written = state::UserSettings().WriteProfileInt(kImportSection, "IMPCWid1", 8);
  EXPECT_FALSE(written);
  EXPECT_EQ(written.error, EWOULDBLOCK);
  held.Release();
  EXPECT_EQ(test::ReadFile(StoreFile()), kept);
  EXPECT_EQ(state::UserSettings().GetProfileInt(kImportSection, "IMPCWid1", 0), 7);

  std::filesystem::remove_all(config_.path() + "/KORA Technologies");
  std::filesystem::create_directories(config_.path() + "/KORA Technologies");
  // With a FIFO in the store's place, a read returns the default instead of blocking, a write
  // fails, and the FIFO is left as it was.
  ASSERT_TRUE(test::MakeFifo(StoreFile()));
  EXPECT_EQ(state::UserSettings().GetProfileInt(kImportSection, "IMPCWid1", 3), 3);
  EXPECT_FALSE(state::UserSettings().WriteProfileInt(kImportSection, "IMPCWid1", 1));
  EXPECT_TRUE(std::filesystem::is_fifo(StoreFile()));
#endif
}

// A store that is a link stays one: the file it leads to is replaced, with
// its permissions.
TEST_F(SettingsStoreTest, LinkedStoreKeepsItsLink) {
#ifdef _WIN32
  KORAIE_SKIP_ON_WINDOWS("links and file modes");
#else
  namespace fs = std::filesystem;
  fs::create_directories(config_.path() + "/KORA Technologies");
  const std::string target = config_.File("kept settings.ini");
  test::WriteFile(target, "[Other]\nIMPD0=elsewhere\n");
  ASSERT_TRUE(test::SetMode(target, 0640));
  fs::create_symlink(target, StoreFile());

  // The write goes through the link: the link stays and still points at the same target, which
  // gets the new section appended after its existing one.
  ASSERT_TRUE(state::UserSettings().WriteProfileInt(kImportSection, "IMPCWid1", 9));
  EXPECT_TRUE(fs::is_symlink(StoreFile()));
  EXPECT_EQ(fs::read_symlink(StoreFile()), target);
  EXPECT_EQ(test::ReadFile(target), "[Other]\nIMPD0=elsewhere\n\n[KORA Import/Export]\nIMPCWid1=9\n");
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  // Masking with 07777 keeps the permission bits, which must still be 0640 after the replace.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
#endif
}

TEST_F(SettingsStoreTest, SeveralValuesInOneReplace) {
  SettingsStore store = state::UserSettings();
  ASSERT_TRUE(store.WriteProfileString("Other", "x", "1"));
  // One batch is written in one replace. The repeated IMPD0 ends as the later value /b, the padded
  // value is quoted, and the empty value is written as "IMPD2=".
  ASSERT_TRUE(store.WriteProfileStrings(
      kImportSection, {{"IMPD0", "/a"}, {"IMPD1", " padded "}, {"IMPD2", ""}, {"IMPD0", "/b"}}));
  EXPECT_EQ(test::ReadFile(StoreFile()),
            "[Other]\nx=1\n\n[KORA Import/Export]\nIMPD0=/b\nIMPD1=\" padded \"\nIMPD2=\n");

  // One value the file cannot hold refuses the whole batch.
  const std::string before = test::ReadFile(StoreFile());
  // A line break in the second value refuses the first value as well, so the file is unchanged.
  EXPECT_FALSE(store.WriteProfileStrings(kImportSection, {{"IMPD0", "/c"}, {"IMPD1", "a\nb"}}));
  EXPECT_EQ(test::ReadFile(StoreFile()), before);
}

// Two processes writing the store at the same time: each write reads the
// file, changes its value and replaces the file, so without a lock one
// process's value can vanish under the other's replace.
TEST_F(SettingsStoreTest, ConcurrentWritersLoseNothing) {
#ifdef _WIN32
  KORAIE_SKIP_ON_WINDOWS("fork; the INI file store");
#else
  // Each of two forked children writes 150 distinct entries under its prefix (A0 to A149, B0 to
  // B149).
  constexpr int kWrites = 150;
  std::vector<pid_t> children;
  for (const char* prefix : {"A", "B"}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SettingsStore store = state::UserSettings();
      bool all = true;
      for (int i = 0; i < kWrites; ++i) {
        all = store.WriteProfileInt(kImportSection, prefix + std::to_string(i), i) && all;
      }
      ::_exit(all ? 0 : 1);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  SettingsStore store = state::UserSettings();
  int lost = 0;
  for (const char* prefix : {"A", "B"}) {
    for (int i = 0; i < kWrites; ++i) {
      // An entry whose value is not its own index counts as lost, so any write undone by the other
      // process's replace shows up here.
      if (store.GetProfileInt(kImportSection, prefix + std::to_string(i), -1) != i) ++lost;
    }
  }
  EXPECT_EQ(lost, 0);
#endif
}

}  // namespace
}  // namespace koraie::platform
