// The library's own files: in the work folder, or in a private folder of
// this user when others may write there; never under a name already taken.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "naming/time_key.h"
#include "runner/translator_runner.h"
#include "translation/conversion.h"
#include "naming/work_files.h"
#include "platform/files.h"
#include "state/environment_state.h"
#include "support/clean_process.h"
#include "support/json_value.h"
#include "support/other_user.h"
#include "support/script_session.h"

namespace koraie::test {
namespace {

class WorkFiles : public CleanProcessTest {
 protected:
  // A work folder that everybody may write to, as /tmp.
  std::string SharedWorkFolder() {
    const std::string shared = process.Folder().File("shared");
    platform::MakeFolder(shared);
    SetMode(shared, 01777);
    state::Environment().workFolder = shared;
    return shared;
  }
  std::string Own(const std::string& shared) const {
    return shared + "/koraie-" + platform::UserKey();
  }
};

TEST_F(WorkFiles, OwnWorkFolderIsUsedAsItIs) {
  const std::string path = naming::FreshWorkFile("tbat", ".sh");
  EXPECT_EQ(path.rfind(process.WorkFolder() + kNativeSeparator + "tbat", 0), 0u) << path;
  EXPECT_EQ(path.substr(path.size() - 3), ".sh");
}

TEST_F(WorkFiles, SharedWorkFolderGetsAPrivateFolder) {
#ifdef _WIN32
  KORAIE_SKIP_ON_WINDOWS("a work folder shared by its mode, as /tmp is");
#else
  const std::string shared = SharedWorkFolder();
  const std::string path = naming::FreshWorkFile("tempprt");
  EXPECT_EQ(path.rfind(Own(shared) + "/tempprt", 0), 0u) << path;
  struct stat info {};
  ASSERT_EQ(::lstat(Own(shared).c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(info.st_uid, ::getuid());
#endif
}

// Whatever someone else put at the private folder's name is never used.
TEST_F(WorkFiles, PlantedPrivateFolderIsNeverUsed) {
#ifdef _WIN32
  KORAIE_SKIP_ON_WINDOWS("a work folder shared by its mode, as /tmp is");
#else
  namespace fs = std::filesystem;
  const struct {
    const char* name;
    void (*plant)(const std::string& at, const std::string& elsewhere);
  } cases[] = {
      {"a link to a folder",
       [](const std::string& at, const std::string& elsewhere) {
         fs::create_directory_symlink(elsewhere, at);
       }},
      {"a folder others may write to",
       [](const std::string& at, const std::string&) {
         platform::MakeFolder(at);
         ::chmod(at.c_str(), 0777);
       }},
      {"a folder of another user",
       [](const std::string& at, const std::string&) {
         platform::MakeFolder(at);
         ::chmod(at.c_str(), 0700);
         if (::chown(at.c_str(), ::getuid() + 1, static_cast<gid_t>(-1)) != 0) {
           ::chmod(at.c_str(), 0770);  // without the right to give it away
         }
       }},
      {"a plain file", [](const std::string& at, const std::string&) { WriteFile(at, "x"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string shared = SharedWorkFolder();
    const std::string elsewhere = process.Folder().File("elsewhere");
    fs::remove_all(Own(shared));
    fs::remove_all(elsewhere);
    platform::MakeFolder(elsewhere);
    c.plant(Own(shared), elsewhere);
    state::Environment().privateWorkFolder.clear();

    const std::string path = naming::FreshWorkFile("tlog");
    EXPECT_NE(path.rfind(Own(shared) + "/", 0), 0u) << path;
    EXPECT_EQ(path.rfind(shared + "/", 0), 0u) << path;
    const std::string folder = path.substr(0, path.rfind('/'));
    struct stat info {};
    ASSERT_EQ(::lstat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(fs::is_empty(elsewhere));
    fs::remove_all(Own(shared));
  }
#endif
}

// A process that had to make a fresh private folder (the usual name being
// taken by something unsafe) removes it when it ends.
TEST_F(WorkFiles, FreshPrivateFoldersDoNotPileUp) {
#ifdef _WIN32
  KORAIE_SKIP_ON_WINDOWS("a work folder shared by its mode, as /tmp is");
#else
  const std::string shared = SharedWorkFolder();
  std::filesystem::create_directory_symlink(process.Folder().path(), Own(shared));
  for (int run = 0; run < 3; ++run) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      bool fresh = false;
      {
        naming::WorkFileGuard guard;
        const std::string path = guard.Name("tlog");
        fresh = path.rfind(Own(shared) + "-", 0) == 0;
      }
      std::exit(fresh ? 0 : 1);  // as a process ends: its static objects go
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(shared)) {
    left.push_back(entry.path().string());
  }
  EXPECT_EQ(left, std::vector<std::string>{Own(shared)});
#endif
}

// A private folder replaced between two uses is checked again.
TEST_F(WorkFiles, PrivateFolderIsCheckedBeforeEachUse) {
#ifdef _WIN32
  KORAIE_SKIP_ON_WINDOWS("a work folder shared by its mode, as /tmp is");
#else
  const std::string shared = SharedWorkFolder();
  const std::string first = naming::FreshWorkFile("tbat", ".sh");
  std::filesystem::remove_all(Own(shared));
  std::filesystem::create_directory_symlink(process.Folder().path(), Own(shared));
  const std::string second = naming::FreshWorkFile("tbat", ".sh");
  EXPECT_NE(second.rfind(Own(shared) + "/", 0), 0u) << second;
  EXPECT_EQ(first.rfind(Own(shared) + "/", 0), 0u) << first;
#endif
}

// A name that is taken - a file, or a link that leads nowhere - is never
// used; the next second's key is taken instead, the same for all the names.
TEST_F(WorkFiles, TakenNamesGetAFreshKey) {
#ifdef _WIN32
  KORAIE_SKIP_ON_WINDOWS("links in the file system");
#else
  const std::string work = process.WorkFolder();
  const long long now = static_cast<long long>(std::time(nullptr));
  for (long long ahead = 0; ahead < 3; ++ahead) {
    WriteFile(work + "/terr" + naming::TimeKeyFor(now + ahead), "taken");
  }
  std::filesystem::create_symlink("/nonexistent/target",
                                  work + "/tlog" + naming::TimeKeyFor(now + 3));
  const std::vector<std::string> paths = naming::FreshWorkFiles({{"tlog", ""}, {"terr", ""}});
  ASSERT_EQ(paths.size(), 2u);
  const std::string key = paths[0].substr(work.size() + 5);
  EXPECT_EQ(paths[1], work + "/terr" + key);
  EXPECT_GE(key.size(), 6u);
  EXPECT_NE(key, naming::TimeKeyFor(now + 3));
  // Each name is reserved as it is formed: an empty file of this user only.
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    struct stat info {};
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_size, 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
  }
#endif
}

// Guards on many threads at once, within the same second and before any
// file is made: each gets names no other live guard has, and a name comes
// free again only when its guard has gone.
TEST_F(WorkFiles, LiveGuardsNeverShareANameAcrossThreads) {
  constexpr int kThreads = 8;
  constexpr int kGuardsEach = 25;
  std::vector<std::vector<std::unique_ptr<naming::WorkFileGuard>>> guards(kThreads);
  std::vector<std::vector<std::string>> names(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&guards, &names, t] {
      for (int i = 0; i < kGuardsEach; ++i) {
        guards[t].push_back(std::make_unique<naming::WorkFileGuard>());
        for (const std::string& path : guards[t].back()->Name({{"tlog", ""}, {"tbat", ".sh"}})) {
          names[t].push_back(path);
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::set<std::string> distinct;
  for (const std::vector<std::string>& formed : names) {
    for (const std::string& path : formed) {
      EXPECT_FALSE(path.empty());
      EXPECT_TRUE(distinct.insert(path).second) << path << " formed twice";
    }
  }
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kThreads * kGuardsEach * 2));

  // The first name of all is free again once its guard has gone.
  const std::string first = names[0][0];
  const std::string key = first.substr(process.WorkFolder().size() + 5);
  guards.clear();
  if (key == naming::MakeTimeKey()) {
    naming::WorkFileGuard again;
    EXPECT_EQ(again.Name("tlog"), first);
  }
}

// Names formed one after the other in the same second never meet, and a
// reserved file counts as written only once something is in it.
TEST_F(WorkFiles, EachNameIsReservedWhenFormed) {
  naming::WorkFileGuard guard;
  const std::vector<std::string> run = guard.Name({{"tlog", ""}, {"terr", ""}});
  const std::string again = naming::FreshWorkFile("tlog");
  EXPECT_NE(again, run[0]);
  EXPECT_TRUE(platform::NameTaken(run[0]));
  EXPECT_TRUE(platform::NameTaken(again));
  EXPECT_FALSE(naming::WorkFileWritten(again));
  EXPECT_EQ(platform::WriteReservedFile(again, "x"), 0);
  EXPECT_TRUE(naming::WorkFileWritten(again));
  platform::RemoveFile(again);
}

// When every key tried gives a taken name, no name is handed out and a
// message says so: a taken file is never reused.
TEST_F(WorkFiles, NoFreeKeyGivesAMessageInsteadOfATakenName) {
  const std::string work = process.WorkFolder();
  const long long now = static_cast<long long>(std::time(nullptr));
  // A few seconds more than are tried, for the clock moving on meanwhile.
  for (long long ahead = 0; ahead < naming::kWorkFileKeysTried + 5; ++ahead) {
    WriteFile(work + kNativeSeparator + "tlog" + naming::TimeKeyFor(now + ahead), "taken");
  }
  ScriptSession session("");
  EXPECT_EQ(naming::FreshWorkFile("tlog"), "");
  const std::vector<JsonValue> messages = session.Events("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["text"].string, naming::NoFreeNameText(work));
  EXPECT_EQ(ReadFile(work + kNativeSeparator + "tlog" + naming::TimeKeyFor(now)), "taken");
}

// Processes of one user that form their names in the same moment each get
// files of their own: what each writes into its log, it reads back.
TEST_F(WorkFiles, ProcessesStartedTogetherShareNoFile) {
#ifdef _WIN32
  KORAIE_SKIP_ON_WINDOWS("fork");
#else
  constexpr int kProcesses = 4;
  // start: closed by the parent to let every process form its names at once;
  // written: one byte from each process once it wrote its files;
  // readBack: closed by the parent once all of them wrote.
  int start[2], written[2], readBack[2];
  ASSERT_EQ(::pipe(start), 0);
  ASSERT_EQ(::pipe(written), 0);
  ASSERT_EQ(::pipe(readBack), 0);
  std::vector<pid_t> children;
  for (int i = 0; i < kProcesses; ++i) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(start[1]);
      ::close(readBack[1]);
      // The guard removes the files before the process ends.
      const bool own = [&] {
        char byte = 0;
        bool ok = ::read(start[0], &byte, 1) == 0;
        naming::WorkFileGuard guard;
        const std::vector<std::string> files = guard.Name({{"terr", ""}, {"tlog", ""}});
        const std::string batch = guard.Name("tbat", ".sh");
        const std::string mine = "process " + std::to_string(i);
        ok = ok && !files[1].empty() && !batch.empty();
        for (const std::string& path : {files[1], batch}) {
          ok = platform::WriteReservedFile(path, mine) == 0 && ok;
        }
        ok = ::write(written[1], &byte, 1) == 1 && ok;
        ok = ::read(readBack[0], &byte, 1) == 0 && ok;
        return ok && ReadFile(files[1]) == mine && ReadFile(batch) == mine;
      }();
      ::_exit(own ? 0 : 1);
    }
    children.push_back(child);
  }
  ::close(start[0]);
  ::close(start[1]);
  ::close(written[1]);
  ::close(readBack[0]);
  char byte = 0;
  int done = 0;
  while (done < kProcesses && ::read(written[0], &byte, 1) == 1) ++done;
  ::close(readBack[1]);
  ::close(written[0]);
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(done, kProcesses);
  EXPECT_TRUE(std::filesystem::is_empty(process.WorkFolder())) << "nothing is left behind";
#endif
}

#ifndef _WIN32
enum class Use { Directly, PrivateFolder, Nothing };

// A work folder is trusted by who can change what it holds: used directly
// when only this user (or root) may write to it; through a private folder
// when others may write to it but it is sticky and this user's or root's;
// not at all otherwise, and then nothing is made in it.
TEST_F(WorkFiles, WorkFolderIsTrustedByWhoCanChangeIt) {
  OtherUser other;
  const struct {
    const char* name;
    unsigned mode;
    bool otherUsers;  // the folder belongs to another user
    Use use;
  } cases[] = {
      {"own, nobody else may write", 0700, false, Use::Directly},
      {"own, others may read", 0755, false, Use::Directly},
      {"own, sticky and open to all", 01777, false, Use::PrivateFolder},
      {"own, open to all without the sticky bit", 0777, false, Use::Nothing},
      {"own, open to the group without the sticky bit", 0770, false, Use::Nothing},
      {"another user's, others may read", 0755, true, Use::Nothing},
      {"another user's, sticky and open to all", 01777, true, Use::Nothing},
  };
  std::vector<std::string> skipped;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.otherUsers && !other.Available()) {
      skipped.push_back(c.name);
      continue;
    }
    const std::string work = process.Folder().File("work " + std::to_string(&c - cases));
    ASSERT_EQ(platform::MakeFolder(work), 0);
    if (c.otherUsers) {
      ASSERT_TRUE(other.Give(work));
    }
    ASSERT_TRUE(SetMode(work, c.mode));
    state::Environment().workFolder = work;
    state::Environment().privateWorkFolder.clear();

    naming::WorkFileGuard guard;
    const std::string path = guard.Name("tlog");
    switch (c.use) {
      case Use::Directly:
        EXPECT_EQ(path.rfind(work + "/tlog", 0), 0u) << path;
        break;
      case Use::PrivateFolder:
        EXPECT_EQ(path.rfind(Own(work) + "/tlog", 0), 0u) << path;
        break;
      case Use::Nothing:
        EXPECT_EQ(path, "");
        EXPECT_EQ(naming::WorkFileFolder(), "");
        EXPECT_TRUE(std::filesystem::is_empty(work));
        break;
    }
  }
  if (!skipped.empty()) {
    GTEST_SKIP() << skipped.size() << " cases need a second user: " << other.Missing();
  }
}

// A run checks its folders again right before it starts: when the private
// folder that holds its log was swapped since the log was named (the form
// stays open for long), the command does not run and nothing is written
// where the swapped-in entry leads.
TEST_F(WorkFiles, RunStopsWhenItsFolderWasSwapped) {
  namespace fs = std::filesystem;
  OtherUser other;
  const struct {
    const char* name;
    bool needsOtherUser;
    void (*swapIn)(const std::string& at, const std::string& elsewhere, const OtherUser& other);
  } cases[] = {
      {"nothing swapped: the command runs", false,
       [](const std::string&, const std::string&, const OtherUser&) {}},
      {"a link to a folder of this user", false,
       [](const std::string& at, const std::string& elsewhere, const OtherUser&) {
         fs::rename(at, at + ".old");
         fs::create_directory_symlink(elsewhere, at);
       }},
      {"a folder open to others", false,
       [](const std::string& at, const std::string&, const OtherUser&) {
         fs::rename(at, at + ".old");
         platform::MakeFolder(at);
         SetMode(at, 0777);
       }},
      {"a folder of another user", true,
       [](const std::string& at, const std::string&, const OtherUser& owner) {
         fs::rename(at, at + ".old");
         platform::MakeFolder(at);
         owner.Give(at);
       }},
  };
  std::vector<std::string> skipped;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsOtherUser && !other.Available()) {
      skipped.push_back(c.name);
      continue;
    }
    const std::string shared = SharedWorkFolder();
    const std::string elsewhere = process.Folder().File("elsewhere");
    fs::remove_all(Own(shared));
    fs::remove_all(Own(shared) + ".old");
    fs::remove_all(elsewhere);
    platform::MakeFolder(elsewhere);
    state::Environment().privateWorkFolder.clear();

    naming::WorkFileGuard guard;
    const runner::RunFiles files = translation::NameRunFiles(guard);
    ASSERT_EQ(files.logFile.rfind(Own(shared) + "/", 0), 0u) << files.logFile;
    c.swapIn(Own(shared), elsewhere, other);
    const std::string marker = process.Folder().File("ran");
    fs::remove(marker);
    const runner::RunOutcome outcome =
        runner::RunCommandLine("/bin/sh -c \"echo ran >" + marker + "; echo log >>" +
                                   files.logFile + "\"",
                               files);
    const bool swapped = &c != cases;
    EXPECT_EQ(outcome.code, swapped ? runner::kInterpreterFailed : runner::kTranslationDone);
    EXPECT_EQ(platform::PathExists(marker), !swapped);
    EXPECT_TRUE(fs::is_empty(elsewhere));
  }
  if (!skipped.empty()) {
    GTEST_SKIP() << skipped.size() << " cases need a second user: " << other.Missing();
  }
}
#endif

}  // namespace
}  // namespace koraie::test
