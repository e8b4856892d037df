// koraie-convert: the library's translations from the command line, many
// files at once, with no form.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <io.h>
// Windows spells isatty and fileno with a leading underscore, so these names let the terminal
// check for the progress lines read the same on every platform.
#define KORAIE_ISATTY _isatty
#define KORAIE_FILENO _fileno
#else
#include <unistd.h>
#define KORAIE_ISATTY isatty
#define KORAIE_FILENO fileno
#endif

#include "batch_options.h"
#include "batch_plan.h"
#include "batch_report.h"
#include "batch_run.h"
#include "dry_run.h"
#include "file_info.h"
#include "frame/environment.h"
#include "platform/files.h"
#include "quiet_backend.h"
#include "state/environment_state.h"

namespace koraie::convert {

namespace {

// Set by Ctrl-C (or a termination request): no further run starts. The
// runs under way get Ctrl-C from the terminal themselves, and fail.
volatile std::sig_atomic_t stopRequested = 0;

// The handler for both SIGINT and SIGTERM only sets the sig_atomic_t flag, which is about all a
// signal handler may do portably.
extern "C" void RequestStop(int) { stopRequested = 1; }

bool StopRequested() { return stopRequested != 0; }

// Setup faults found before any item is planned are reported with kUsageError, not with a
// conversion status.
int Fail(const std::string& text) {
  std::fprintf(stderr, "koraie-convert: %s\n", text.c_str());
  return kUsageError;
}

// The order matters: the environment is prepared first so that translatorFolder is filled, and the
// output folder is checked before planning. A dry run returns before the signal handlers are
// installed, so Ctrl-C keeps its default effect there.
int Convert(const BatchOptions& options) {
  frame::PrepareEnvironment(
      [](const std::string& text) { std::fprintf(stderr, "koraie-convert: %s", text.c_str()); });
  if (state::Environment().translatorFolder.empty()) {
    return Fail("KORA_ACN is not set: it names the host installation of the translators");
  }
  if (!platform::IsDirectory(options.outputFolder)) {
    return Fail("the output folder " + options.outputFolder + " is not a folder");
  }
  const auto start = std::chrono::steady_clock::now();
  const std::vector<BatchItem> items = PlanBatch(options);
  // One item with a skip reason is enough: three items with one skipped give kSomeNotConverted for
  // a dry run.
  bool allWillRun = true;
  for (const BatchItem& item : items) allWillRun = allWillRun && item.skipReason.empty();
  if (options.dryRun) {
    ShowCommands(items, stdout);
    return allWillRun ? kAllConverted : kSomeNotConverted;
  }

  // The progress lines are told whether stdout is a terminal, and how many items to expect.
  ProgressLines progress(stdout, KORAIE_ISATTY(KORAIE_FILENO(stdout)) != 0, items.size());
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  const std::vector<ItemResult> results = RunBatch(items, options.jobs, progress, StopRequested);
  progress.Close();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The stop flag is read again here, so a batch cut short by Ctrl-C is marked "interrupted: "
  // before its summary.
  std::printf("%s%s\n", StopRequested() ? "interrupted: " : "", Summary(results, seconds).c_str());
  const char* command = options.command == Command::Export ? "export" : "import";
  // A report that cannot be written returns kSomeNotConverted even when every item converted.
  if (!options.reportPath.empty() && !WriteReport(options.reportPath, command, items, results)) {
    std::fprintf(stderr, "koraie-convert: cannot write the report %s\n", options.reportPath.c_str());
    return kSomeNotConverted;
  }
  // Any outcome other than Converted, including items never started after a stop, makes the status
  // kSomeNotConverted.
  for (const ItemResult& result : results) {
    if (result.outcome != Outcome::Converted) return kSomeNotConverted;
  }
  return kAllConverted;
}

}  // namespace

}  // namespace koraie::convert

int main(int argc, char** argv) {
  using namespace koraie::convert;
  // The quiet backend goes in first, before parsing or converting, so nothing that follows can
  // wait on a form.
  UseQuietBackend();
  BatchOptions options;
  // A status back means the program ends with it; nothing back means options were filled and work
  // goes on.
  if (const std::optional<int> status = ParseCommandLine(argc, argv, options)) return *status;
  if (options.command == Command::Info) return ShowFileInfo(options.inputs, options.json, stdout);
  return Convert(options);
}
