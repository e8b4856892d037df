// Keeps the shape of src/ true: every subsystem includes only the layers
// below it, and only the platform layer includes the system's own headers.
// Reads the sources as text. The layers and what each links come from the
// build (koraie_add_layer in src/CMakeLists.txt, written out at configure
// time): the build stops at the first upward include, this test names them
// all with their lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace koraie::test {
namespace {

namespace fs = std::filesystem;

struct Layer {
  std::string name;
  std::vector<std::string> linked;  // the layers it links directly
};

// From the bottom up, as the build declares them.
const std::vector<Layer> kLayers = {
#include "layer_graph.inc"
};

// The public header is plain C and may be used everywhere.
constexpr const char* kPublicInterface = "koraie";

const char* const kSystemHeaders[] = {"unistd.h", "dlfcn.h",   "fcntl.h",   "strings.h",
                                      "dirent.h", "pwd.h",     "signal.h",  "spawn.h",
                                      "windows.h", "commctrl.h", "commdlg.h", "sys/"};

// The native dialog backend's toolkit is the system's own window layer: it
// alone above the platform layer uses the window headers.
constexpr const char* kNativeDialogBackend = "ui/backends/win32/";
const char* const kWindowHeaders[] = {"windows.h", "commctrl.h", "commdlg.h"};

bool MayInclude(const std::string& file, const std::string& header) {
  if (file.rfind(kNativeDialogBackend, 0) != 0) return false;
  for (const char* window : kWindowHeaders) {
    if (header == window) return true;
  }
  return false;
}

// Each layer with every layer below it: what it links, and what those link.
std::map<std::string, std::set<std::string>> LayersBelow() {
  std::map<std::string, std::set<std::string>> below;
  for (const Layer& layer : kLayers) {
    std::set<std::string>& reach = below[layer.name];
    for (const std::string& linked : layer.linked) {
      reach.insert(linked);
      reach.insert(below.at(linked).begin(), below.at(linked).end());
    }
  }
  return below;
}

struct Include {
  std::string file;  // relative to src/
  int line = 0;
  std::string target;
  bool system = false;
};

std::vector<Include> IncludesUnder(const fs::path& root) {
  static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
      std::smatch match;
      if (!std::regex_search(text, match, includeLine)) continue;
      found.push_back({fs::relative(entry.path(), root).generic_string(), number, match[2].str(),
                       match[1].str() == "<"});
    }
  }
  return found;
}

std::string FirstPart(const std::string& path) { return path.substr(0, path.find('/')); }

std::string Where(const Include& include) {
  return "src/" + include.file + ":" + std::to_string(include.line) + " includes " + include.target;
}

TEST(Layering, EverySubsystemIsPlaced) {
  const std::map<std::string, std::set<std::string>> layer = LayersBelow();
  for (const auto& entry : fs::directory_iterator(fs::path(KORAIE_SOURCE_DIR) / "src")) {
    if (!entry.is_directory()) continue;
    EXPECT_TRUE(layer.count(entry.path().filename().string()))
        << entry.path().filename() << " is not placed in the layers";
  }
}

TEST(Layering, IncludesPointDown) {
  const std::map<std::string, std::set<std::string>> below = LayersBelow();
  const std::vector<Include> includes = IncludesUnder(fs::path(KORAIE_SOURCE_DIR) / "src");
  ASSERT_GT(includes.size(), 100u);  // the sources were found and read
  for (const Include& include : includes) {
    if (include.system) continue;
    const std::string from = FirstPart(include.file);
    const std::string to = FirstPart(include.target);
    if (to == kPublicInterface || from == to) continue;
    ASSERT_TRUE(below.count(from)) << include.file;
    if (!below.count(to)) {
      // A path from the file's own folder ("../x/y.h") gets round the
      // layers' include roots.
      ADD_FAILURE() << Where(include) << ": an include starts with its layer";
      continue;
    }
    EXPECT_TRUE(below.at(from).count(to)) << Where(include);
  }
}

TEST(Layering, OnlyThePlatformLayerTalksToTheSystem) {
  for (const Include& include : IncludesUnder(fs::path(KORAIE_SOURCE_DIR) / "src")) {
    if (!include.system || FirstPart(include.file) == "platform") continue;
    if (MayInclude(include.file, include.target)) continue;
    for (const char* header : kSystemHeaders) {
      EXPECT_NE(include.target.rfind(header, 0), 0u) << Where(include);
    }
  }
}

}  // namespace
}  // namespace koraie::test
