// The library's own files: in the work folder, or in a private folder of
// this user when others may write there; never under a name already taken.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <ctime>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "naming/time_key.h"
#include "naming/work_files.h"
#include "platform/files.h"
#include "state/environment_state.h"
#include "support/clean_process.h"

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
  EXPECT_FALSE(platform::NameTaken(paths[0]));
  EXPECT_FALSE(platform::NameTaken(paths[1]));
  EXPECT_GE(key.size(), 6u);
  EXPECT_NE(key, naming::TimeKeyFor(now + 3));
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

}  // namespace
}  // namespace koraie::test
