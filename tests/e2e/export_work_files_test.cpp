// Hosts of one user that export in the same moment share one work folder;
// each sees exactly its own translator log, and nothing is left behind.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>
#include <vector>

#include "export_fixture.h"
#include "koraie/koraie.h"
#include "naming/work_files.h"
#include "support/json_value.h"
#include "support/script_session.h"

namespace koraie::test {
namespace {

class ExportWorkFiles : public ExportTest {};

#ifndef _WIN32
// Exports `source` as DXF the way a host does, in a session of its own; the
// text of the results window.
std::string ExportedResults(const std::string& source, const std::string& destination) {
  ScriptSession session("click 1\nform 2002\nclick 1\n");
  std::vector<char> folder(destination.begin(), destination.end());
  folder.push_back('\0');
  std::vector<char> path(source.begin(), source.end());
  path.push_back('\0');
  int kind = KORAIE_EXPORT_DXF;
  int result = 0;
  ExportPart(&kind, folder.data(), path.data(), &result);
  const std::vector<JsonValue> opened = session.Events("open");
  if (result != 1 || opened.empty()) return std::string();
  return ControlIn(opened.back(), 2054)["text"].string;
}
#endif

TEST_F(ExportWorkFiles, HostsStartedTogetherEachSeeTheirOwnLog) {
#ifdef _WIN32
  KORAIE_SKIP_ON_WINDOWS("fork");
#else
  // The DXF writer notes its input in the log, so that a log tells its host.
  UseTreeWith("roduvev",
              "for a in \"$@\"; do case \"$a\" in i=*) in=\"${a#i=}\";; o=*) out=\"${a#o=}\";;"
              " l=*) log=\"${a#l=}\";; esac; done\n"
              "echo \"converted $in\" >> \"$log\"\ncp \"$in\" \"$out\"\n");
  constexpr int kHosts = 4;
  std::vector<std::string> sources;
  for (int host = 0; host < kHosts; ++host) {
    sources.push_back(HostPart(false, "PART" + std::to_string(host), 1,
                               "host part " + std::to_string(host) + ".kpr"));
  }
  // Closed by the parent to let every host start at once.
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> children;
  for (int host = 0; host < kHosts; ++host) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(start[1]);
      char byte = 0;
      bool own = ::read(start[0], &byte, 1) == 0;
      const std::string text = ExportedResults(sources[static_cast<std::size_t>(host)], exports);
      for (int other = 0; other < kHosts; ++other) {
        const bool shown =
            text.find("converted " + sources[static_cast<std::size_t>(other)] + "\r\n") != std::string::npos;
        own = own && shown == (other == host);
      }
      ::_exit(own ? 0 : 1);
    }
    children.push_back(child);
  }
  ::close(start[0]);
  ::close(start[1]);
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a host saw a log not its own";
  }
  EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
#endif
}

// A work folder that others may change is not used: the user is told, the
// translator does not run, and nothing is made in the folder.
TEST_F(ExportWorkFiles, UntrustedWorkFolderIsToldAndLeftAlone) {
#ifdef _WIN32
  KORAIE_SKIP_ON_WINDOWS("a work folder judged by its mode");
#else
  ASSERT_TRUE(SetMode(process.WorkFolder(), 0777));
  const std::string source = HostPart(false);
  EXPECT_EQ(Export(KORAIE_EXPORT_DXF, source, "click 1\nanswer OK\nform 2002\nclick 1\n"), 1);
  const std::vector<JsonValue> messages = Events("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["text"].string, naming::NoPrivateFolderText(process.WorkFolder()));
  const std::vector<JsonValue> opened = Events("open");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(ControlIn(opened[1], 2056)["text"].string,
            "The Command Interpreter failed to execute a command.");
  EXPECT_TRUE(Runs().empty());
  EXPECT_TRUE(std::filesystem::is_empty(process.WorkFolder()));
#endif
}

}  // namespace
}  // namespace koraie::test
