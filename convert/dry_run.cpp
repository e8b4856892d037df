#include "dry_run.h"

#include "batch_report.h"
#include "naming/work_files.h"

namespace koraie::convert {

namespace {

// The names the work files of a run would get now; forming a name reserves
// its file, so the guard removes them again before anything else happens.
WorkNames NamesOfNow() {
  naming::WorkFileGuard workFiles;
  const std::vector<std::string> paths =
      workFiles.Name({{"tlog", ""}, {"terr", ""}, {"tempprt", ""}, {"tlog2", ""}, {"tvda", ".txt"}});
  return WorkNames{paths[0], paths[1], paths[2], paths[3], paths[4]};
}

}  // namespace

void ShowCommands(const std::vector<BatchItem>& items, std::FILE* out) {
  const WorkNames names = NamesOfNow();
  for (const BatchItem& item : items) {
    if (!item.skipReason.empty()) {
      std::fprintf(out, "# skipped %s: %s\n", item.source.c_str(), OneLine(item.skipReason).c_str());
      continue;
    }
    std::fprintf(out, "# %s -> %s\n", item.source.c_str(), item.output.c_str());
    for (const runner::CommandText& command : item.format->commands(item.conversion, names)) {
      if (!command.Problem().empty()) {
        std::fprintf(out, "# refused, %s: ", command.Problem().c_str());
      }
      std::fprintf(out, "%s\n", command.Text().c_str());
    }
  }
}

}  // namespace koraie::convert
