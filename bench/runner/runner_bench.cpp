// Overhead of RunTranslator (batch file written, run by /bin/sh, deleted)
// for a program that exits at once, against starting "/bin/sh -c true"
// directly. Rounds of both alternate, so a change in machine load hits both.
//
//   runner_bench [RUNS]
//
// Rows: the reference; RunTranslator with a small statically linked program
// and with /bin/true (a dynamically linked one, which costs about as much to
// start as the shell itself); and the shell running a ready-made batch file,
// the floor that any batch-file runner pays; and the static program alone,
// which shows that starting any program costs about as much as the shell.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/process.h"
#include "runner/translator_runner.h"
#include "state/environment_state.h"

namespace {

double MicrosecondsPerRun(int runs, const std::function<void()>& run) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) run();
  std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / runs;
}

struct Row {
  std::string name;
  std::function<void()> run;
  double total = 0;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace koraie;
  const int runs = argc > 1 ? std::max(5, std::atoi(argv[1])) : 500;
  ::setenv("KORA_IE_UI", "script", 1);  // the wait cursor without a display
  ::unsetenv("KORA_IE_TRANSCRIPT");
  const std::string work = platform::MakeTemporaryFolder("koraie-bench-");
  if (work.empty()) return 1;
  state::Environment().workFolder = work;
  const std::string readyScript = work + "/ready.sh";
  std::ofstream(readyScript) << "exec '" << KORAIE_EXIT_AT_ONCE << "'";

  int failures = 0;
  auto check = [&failures](int status) {
    if (status != 0) ++failures;
  };
  auto translate = [&check](std::string command) {
    return [command, &check] {
      check(runner::RunCommandLine(command, {}).code);
    };
  };
  std::vector<Row> rows = {
      {"/bin/sh -c true, started directly", [&] { check(platform::RunProgram("/bin/sh", {"/bin/sh", "-c", "true"})); }},
      {"RunCommandLine, static program", translate(KORAIE_EXIT_AT_ONCE)},
      {"RunCommandLine, /bin/true", translate("/bin/true")},
      {"/bin/sh on a ready batch file", [&] { check(platform::RunShellScript(readyScript)); }},
      {"static program started directly",
       [&] { check(platform::RunProgram(KORAIE_EXIT_AT_ONCE, {KORAIE_EXIT_AT_ONCE})); }},
  };
  for (Row& row : rows) MicrosecondsPerRun(20, row.run);  // warm up
  const int rounds = 5;
  for (int round = 0; round < rounds; ++round) {
    for (Row& row : rows) row.total += MicrosecondsPerRun(runs / rounds, row.run);
  }
  std::filesystem::remove_all(work);
  if (failures) {
    std::printf("%d runs failed\n", failures);
    return 1;
  }
  const double reference = rows[0].total;
  for (const Row& row : rows) {
    std::printf("%-36s %8.1f us per run   ratio %5.2f\n", row.name.c_str(), row.total / rounds,
                row.total / reference);
  }
  return 0;
}
