// Assembling the results text from a translator log of 1, 10 and 100 MB,
// against reading the first 200 kB of the same file. The text shows at most
// 200000 characters, so its cost should stay near that floor whatever the
// log's size. Rounds of both alternate, so a change in machine load hits both.
//
//   results_bench [RUNS] [CACHE_FOLDER]
//
// The logs are written once into the cache folder and reused while their size
// is right.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "runner/results_text.h"

namespace {

constexpr std::size_t kFloorBytes = 200 * 1000;

double MicrosecondsPerRun(int runs, const std::function<void()>& run) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) run();
  std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / runs;
}

// Lines as a translator writes them: progress records, warnings with long
// entity dumps, blank lines between sections.
std::string LogLines(int section) {
  std::string lines = "\n***** Section " + std::to_string(section) + " *****\n";
  for (int record = 1; record <= 40; ++record) {
    lines += "Record " + std::to_string(section * 100 + record) + " of type " +
             std::to_string(100 + record % 30) + " translated.......... ok\n";
    if (record % 13 == 0) {
      lines += "  WARNING: entity " + std::to_string(record) + " has a degenerate segment: ";
      lines += std::string(120 + record, '#') + "\n";
    }
  }
  return lines;
}

// The log of `size` bytes at `path`, written unless it is already there.
bool EnsureLog(const std::string& path, std::size_t size) {
  std::error_code error;
  if (std::filesystem::file_size(path, error) == size && !error) return true;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  std::size_t written = 0;
  for (int section = 0; written < size; ++section) {
    std::string lines = LogLines(section);
    lines.resize(std::min(lines.size(), size - written));
    out << lines;
    written += lines.size();
  }
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace koraie;
  const int runs = argc > 1 ? std::max(5, std::atoi(argv[1])) : 500;
  const std::string cache = argc > 2 ? argv[2] : KORAIE_BENCH_CACHE;
  std::filesystem::create_directories(cache);

  const std::string status = "IGES File generated.......\r\nLocation = /tmp/part.igs\r\n\r\n";
  bool allCut = true;
  for (std::size_t megabytes : {1, 10, 100}) {
    const std::string path = cache + "/log_" + std::to_string(megabytes) + "MB.txt";
    if (!EnsureLog(path, megabytes * 1000 * 1000)) {
      std::printf("cannot write %s\n", path.c_str());
      return 1;
    }
    auto assemble = [&] {
      const runner::TranslationResults results = runner::AssembleResults(0, {status, path, ""});
      if (results.text.size() != runner::kResultsTextCut + sizeof runner::kResultsTruncatedNotice - 1) {
        allCut = false;
      }
    };
    auto readFloor = [&] {
      std::string head(kFloorBytes, '\0');
      std::FILE* file = std::fopen(path.c_str(), "rb");
      if (!file) return;
      head.resize(std::fread(head.data(), 1, head.size(), file));
      std::fclose(file);
    };
    MicrosecondsPerRun(20, assemble);  // warm up, and the file's head is in the cache
    MicrosecondsPerRun(20, readFloor);
    double assembleTotal = 0;
    double floorTotal = 0;
    const int rounds = 5;
    for (int round = 0; round < rounds; ++round) {
      floorTotal += MicrosecondsPerRun(runs / rounds, readFloor);
      assembleTotal += MicrosecondsPerRun(runs / rounds, assemble);
    }
    std::printf("log %4zu MB: results text %8.1f us, first 200 kB read %8.1f us   ratio %5.2f\n",
                megabytes, assembleTotal / rounds, floorTotal / rounds, assembleTotal / floorTotal);
  }
  if (!allCut) {
    std::printf("a results text was not cut to the window's limit\n");
    return 1;
  }
  return 0;
}
