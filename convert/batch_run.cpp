/*
 * Runs planned items on worker threads that each take the next index from a shared atomic counter.
 * Each item is claimed by exactly one thread, and its result goes into its own slot of a vector
 * sized up front. The calling thread works as one of the workers. Finished reports are serialized
 * through a mutex. Each run gets fresh work file names from a guard that deletes them when its
 * scope ends.
 */
#include "batch_run.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "naming/work_files.h"
#include "platform/files.h"
#include "runner/results_text.h"

namespace koraie::convert {

namespace {

ItemResult Run(const BatchItem& item) {
  ItemResult result;
  const auto start = std::chrono::steady_clock::now();
  {
    naming::WorkFileGuard workFiles;
    // A copy, so naming this run's files leaves the shared plan item untouched.
    translation::Conversion conversion = item.conversion;
    conversion.runFiles = translation::NameRunFiles(workFiles);
    result.run = item.format->translate(conversion);
    // The log is read before the guard deletes it.
    result.resultsText = runner::AssembleResults(result.run).text;
  }
  // A translator that said it succeeded but wrote nothing has failed too.
  const bool written = platform::PathExists(item.output);
  // Converted needs both the done code and an output file on disk.
  result.outcome =
      result.run.code == runner::kTranslationDone && written ? Outcome::Converted : Outcome::Failed;
  // A failed run's output is removed only if no file was there before the batch.
  if (result.outcome == Outcome::Failed && written && !item.outputExisted) {
    platform::RemoveFile(item.output);
  }
  result.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

}  // namespace

std::vector<ItemResult> RunBatch(const std::vector<BatchItem>& items, unsigned jobs,
                                 Progress& progress, StopRequested stop) {
  std::vector<ItemResult> results(items.size());
  std::atomic<std::size_t> next{0};
  std::mutex reporting;
  auto work = [&] {
    // next++ is an atomic fetch-and-add, so no two threads get the same index. A thread stops once
    // an index reaches the end.
    for (std::size_t index = next++; index < items.size(); index = next++) {
      const BatchItem& item = items[index];
      ItemResult& result = results[index];
      // A planned skip comes first, then the stop check before each item, so runs under way finish
      // and no new one starts.
      if (!item.skipReason.empty()) {
        result.skipReason = item.skipReason;
      } else if (stop()) {
        result.skipReason = kInterruptedText;
      } else {
        result = Run(item);
      }
      std::lock_guard<std::mutex> lock(reporting);
      progress.Finished(item, result);
    }
  };
  // The private work folder is made once, before the runs race for it.
  naming::WorkFileFolder();
  std::vector<std::thread> threads;
  // Zero jobs counts as one, and there are never more workers than items. Eight jobs over 3 items
  // gives two new threads plus the caller. With no items, nothing runs.
  const std::size_t count = std::min<std::size_t>(jobs == 0 ? 1 : jobs, items.size());
  for (std::size_t i = 1; i < count; ++i) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
  return results;
}

}  // namespace koraie::convert
