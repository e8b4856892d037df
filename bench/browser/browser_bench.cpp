// The import browser's scan of generated folders of 10,000 and 100,000
// files, most of them parts, against the floor of opening, reading the first
// 1128 bytes of and closing every file of the same folder; and the sorting
// of 100,000 rows by each column. Prints the best of several passes and the
// ratio of scan to floor.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "import/browser_model.h"
#include "platform/files.h"
#include "state/import_state.h"
#include "support/part_builders.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration elapsed) {
  return std::chrono::duration<double, std::milli>(elapsed).count();
}

double Best(int passes, const std::function<void()>& run) {
  double best = 1e300;
  for (int pass = 0; pass < passes; ++pass) {
    const Clock::time_point start = Clock::now();
    run();
    best = std::min(best, Milliseconds(Clock::now() - start));
  }
  return best;
}

struct Sample {
  const char* extension;
  std::string content;
};

// Ten files in every twelve are parts, binary and legible; the rest are
// exchange files and others.
std::vector<Sample> Samples() {
  koraie::test::BinaryPartHeader binary;
  binary.size = 2048;
  koraie::test::BinaryPartHeader other = binary;
  other.otherByteOrder = true;
  const std::string legible = koraie::test::LegiblePart(koraie::test::LegibleHeader());
  std::string iges;
  for (const char* text : {"HOUSING", "1H,,1H;,7HHOUSING;"}) {
    std::string line = text;
    line.resize(72, ' ');
    iges += line + (iges.empty() ? "S      1\n" : "G      1\n");
  }
  return {
      {".kpr", koraie::test::BinaryPart(binary)}, {".kpr", koraie::test::BinaryPart(other)},
      {".kpr", legible},                          {".kpr", koraie::test::BinaryPart(binary)},
      {".kpr", legible},                          {".kpr", koraie::test::BinaryPart(binary)},
      {".kpr", koraie::test::BinaryPart(other)},  {".kpr", legible},
      {".kpr", koraie::test::BinaryPart(binary)}, {".kpr", legible},
      {".igs", iges + std::string(3000, ' ')},    {".dxf", "999\nnote\n  0\nSECTION\n"},
      {".stl", "solid cube\nendsolid cube\n"},    {".txt", "notes\n"},
  };
}

std::string MakeFolder(int files) {
  const std::string folder = koraie::platform::MakeTemporaryFolder("koraie-browser-bench-");
  const std::vector<Sample> samples = Samples();
  for (int i = 0; i < files; ++i) {
    const Sample& sample = samples[static_cast<std::size_t>(i) % samples.size()];
    std::ofstream(folder + "/file" + std::to_string(i) + sample.extension, std::ios::binary)
        << sample.content;
  }
  return folder;
}

// Listing the folder, then opening, reading 1128 bytes of and closing each file.
void Floor(const std::string& folder) {
  std::vector<koraie::platform::FolderEntry> entries;
  koraie::platform::ListFolder(folder, entries);
  std::vector<unsigned char> buffer(1128);
  for (const koraie::platform::FolderEntry& entry : entries) {
    int handle = -1;
    if (koraie::platform::OpenFileHandle(folder + "/" + entry.name, {}, handle) != 0) continue;
    std::size_t got = 0;
    koraie::platform::ReadFileHandle(handle, buffer.data(), buffer.size(), got);
    koraie::platform::CloseFileHandle(handle);
  }
}

const char* const kColumnNames[] = {"name", "size", "type", "modified", "part"};

}  // namespace

int main() {
  for (int files : {10000, 100000}) {
    const std::string folder = MakeFolder(files);
    if (folder.empty()) {
      std::fprintf(stderr, "no temporary folder\n");
      return 1;
    }
    Floor(folder);  // warm the caches for both
    const double floor = Best(3, [&] { Floor(folder); });
    koraie::import::ImportBrowserModel model;
    const double scan = Best(3, [&] { model.Scan(folder); });
    std::printf("%6d files: scan %8.1f ms, floor %8.1f ms, ratio %.2f (%zu rows)\n", files, scan,
                floor, scan / floor, model.Records().size());

    if (files == 100000) {
      for (int column = 0; column < koraie::import::kBrowserColumns; ++column) {
        koraie::state::Import().sortAscending.fill(true);
        model.Scan(folder);  // the listing order again
        const double up = Best(1, [&] { model.SortByColumn(column); });
        const double down = Best(1, [&] { model.SortByColumn(column); });
        std::printf("sort 100000 rows by %-8s ascending %6.1f ms, descending %6.1f ms\n",
                    kColumnNames[column], up, down);
      }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  return 0;
}
