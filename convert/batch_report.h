#pragma once
// What a batch tells about itself: a line per finished file (or a progress
// line on a terminal), a summary, and the JSON report.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "batch_plan.h"
#include "batch_run.h"
#include "ui/json.h"

namespace koraie::convert {

const char* OutcomeName(Outcome outcome);

// A byte string as a JSON string: kept when it is UTF-8, else each byte
// read as Latin-1, as the transcript reads the library's bytes.
ui::Json ReportText(const std::string& bytes);

// The reason or status of one result on one line.
std::string OneLine(const std::string& text);

// Shows each finished file on `stream`: on a terminal one line kept up to
// date in place, else a line per file.
class ProgressLines : public Progress {
 public:
  ProgressLines(std::FILE* stream, bool terminal, std::size_t total);
  void Finished(const BatchItem& item, const ItemResult& result) override;
  // Ends the line kept in place.
  void Close();

 private:
  std::FILE* stream_;
  bool terminal_;
  std::size_t total_;
  std::size_t done_ = 0;
  std::size_t failed_ = 0;
  std::chrono::steady_clock::time_point start_;
};

// "3 converted, 1 failed, 2 skipped in 1.2 s".
std::string Summary(const std::vector<ItemResult>& results, double seconds);

// Writes the report of the batch to `path`; false when it cannot be written.
bool WriteReport(const std::string& path, const std::string& command,
                 const std::vector<BatchItem>& items, const std::vector<ItemResult>& results);

}  // namespace koraie::convert
