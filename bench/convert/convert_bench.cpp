// koraie-convert exporting a batch of part files to IGES with the stand-in
// translators, against a shell running the same command lines (those the
// converter's dry run prints) in the same run:
//
//   convert_bench [FILES] [ROUNDS]       (default 500 files, 3 rounds)
//
// Rows, each the best of the rounds (rounds alternate, so a change in the
// machine's load hits every row):
//   shell, one process   one /bin/sh runs every command line
//   shell, sh -c each    a loop starts /bin/sh -c LINE per file, as the
//                        library's runner starts a shell per batch file
//   convert -j 1 / -j 2  the converter
// and the ratios: -j 1 against each shell row, -j 2 against -j 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string LegiblePart(const std::string& name) {
  std::ostringstream out;
  out << name << "\n13 1 1 1 0 1 312 0 0 0 7142025 1435 0 0\nASCII PART\n2\n";
  for (int row = 0; row < 12; ++row) {
    for (int column = 0; column < 8; ++column) {
      out << (column ? " " : "") << ((row * 8 + column) % 5 == 0 ? "1.0" : "0.0");
    }
    out << "\n";
  }
  out << "LINE 0 0 100 0\nLINE 100 0 100 50.5\n";
  return out.str();
}

double Seconds(const std::function<int()>& run) {
  const auto start = std::chrono::steady_clock::now();
  if (run() != 0) std::fprintf(stderr, "convert_bench: a run failed\n");
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int Shell(const std::string& command) { return std::system(command.c_str()); }

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

int main(int argc, char** argv) {
  const int files = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const fs::path root = fs::temp_directory_path() / ("koraie-convert-bench-" + std::to_string(::getpid()));
  const fs::path parts = root / "parts", work = root / "work";
  fs::create_directories(parts);
  fs::create_directories(work);
  for (int i = 0; i < files; ++i) {
    std::ofstream(parts / ("p" + std::to_string(i) + ".kpr")) << LegiblePart("PART" + std::to_string(i));
  }
  ::setenv("KORA_ACN", KORAIE_HOST_TREE_DIR, 1);
  ::setenv("tmp", work.c_str(), 1);
  ::unsetenv("KORA_STANDIN_ARGS");
  ::unsetenv("KORA_STANDIN_FAIL");
  const std::string convert = Quoted(KORAIE_CONVERT_PROGRAM);

  // The converter's own command lines, for the shell rows.
  const fs::path shellOut = root / "shell";
  fs::create_directories(shellOut);
  const fs::path planned = root / "planned.txt", lines = root / "lines.sh";
  Shell(convert + " export --to iges --dry-run " + Quoted(parts.string()) + " -o " +
        Quoted(shellOut.string()) + " > " + Quoted(planned.string()));
  {
    std::ifstream in(planned);
    std::ofstream out(lines);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line[0] != '#') out << line << "\n";
    }
  }
  const std::string oneShell = "/bin/sh " + Quoted(lines.string()) + " > /dev/null";
  const std::string shellEach = "while IFS= read -r line; do /bin/sh -c \"$line\"; done < " +
                                Quoted(lines.string()) + " > /dev/null";

  struct Row {
    const char* name;
    std::function<int()> run;
    double best = 1e300;
  };
  auto converter = [&](int jobs) {
    return [&, jobs] {
      const fs::path out = root / ("out" + std::to_string(jobs));
      fs::remove_all(out);
      fs::create_directories(out);
      return Shell(convert + " export --to iges -j " + std::to_string(jobs) + " " +
                   Quoted(parts.string()) + " -o " + Quoted(out.string()) + " > /dev/null");
    };
  };
  std::vector<Row> rows = {
      {"shell, one process", [&] { return Shell(oneShell); }},
      {"shell, sh -c each", [&] { return Shell(shellEach); }},
      {"convert -j 1", converter(1)},
      {"convert -j 2", converter(2)},
  };
  for (int round = 0; round < rounds; ++round) {
    for (Row& row : rows) row.best = std::min(row.best, Seconds(row.run));
  }
  std::printf("%d part files to IGES, best of %d rounds\n", files, rounds);
  for (const Row& row : rows) {
    std::printf("%-20s %8.3f s  %7.3f ms/file\n", row.name, row.best, row.best * 1000 / files);
  }
  std::printf("convert -j 1 / shell, one process  %.2f\n", rows[2].best / rows[0].best);
  std::printf("convert -j 1 / shell, sh -c each   %.2f\n", rows[2].best / rows[1].best);
  std::printf("convert -j 2 / convert -j 1        %.2f\n", rows[3].best / rows[2].best);
  fs::remove_all(root);
  return 0;
}
