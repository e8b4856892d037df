/*
 * Turns a batch's results into text: one line per finished file or a progress line rewritten in
 * place, a one-line summary, and a JSON report that pairs each planned item with the result at the
 * same index. Every byte string bound for JSON goes through ReportText, so non-UTF-8 paths and
 * logs still become valid JSON strings. Summary and WriteReport count outcomes in an array of
 * three indexed by the Outcome value, which ties them to the enum order Converted, Failed,
 * Skipped.
 */
#include "batch_report.h"

#include <fstream>

#include "ui/json.h"

namespace koraie::convert {

namespace {

// The length of the UTF-8 sequence at `at`, or 0 when there is none.
std::size_t Utf8SequenceAt(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  if (lead < 0x80) return 1;
  // Lead bytes 0xC0 and 0xC1 could only start an overlong two-byte form, and leads above 0xF4
  // would pass U+10FFFF, so both count as no sequence. For example, "é" as C3 A9 gives length 2.
  if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) length = 2;
  else if ((lead & 0xF0) == 0xE0) length = 3;
  else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) length = 4;
  else return 0;
  // A sequence cut short by the end of the string is rejected, so the loop below never reads past
  // the end.
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

bool IsUtf8(const std::string& text) {
  // One bad sequence makes the whole string non-UTF-8, so ReportText re-reads all of it as
  // Latin-1, not just the bad byte. An empty string counts as UTF-8.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceAt(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

// Always one decimal place; 1.24 seconds gives "1.2 s".
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", seconds);
  return text;
}

}  // namespace

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Converted: return "converted";
    case Outcome::Failed: return "failed";
    case Outcome::Skipped: return "skipped";
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

ui::Json ReportText(const std::string& bytes) {
  return IsUtf8(bytes) ? ui::Json(bytes) : ui::JsonText(bytes);
}

// Drops carriage returns and turns each run of line breaks into one space, then trims trailing
// spaces. For example, "a\r\n\nb\n" becomes "a b". Leading and inner spaces are kept.
std::string OneLine(const std::string& text) {
  std::string line;
  for (const char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      if (!line.empty() && line.back() != ' ') line.push_back(' ');
      continue;
    }
    line.push_back(c);
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

ProgressLines::ProgressLines(std::FILE* stream, bool terminal, std::size_t total)
    : stream_(stream), terminal_(terminal), total_(total), start_(std::chrono::steady_clock::now()) {}

void ProgressLines::Finished(const BatchItem& item, const ItemResult& result) {
  // done_ is counted before the estimate below, so the division there never sees zero.
  ++done_;
  if (result.outcome == Outcome::Failed) ++failed_;
  std::string detail;
  if (result.outcome == Outcome::Converted) detail = " -> " + item.output;
  if (result.outcome == Outcome::Skipped) detail = ": " + OneLine(result.skipReason);
  if (result.outcome == Outcome::Failed) {
    detail = ": result " + std::to_string(result.run.code);
    if (!result.run.statusText.empty()) detail += ", " + OneLine(result.run.statusText);
  }
  // Off a terminal every item gets its own line, flushed at once so a pipe or log sees it while
  // the batch runs.
  if (!terminal_) {
    std::fprintf(stream_, "%s %s%s\n", OutcomeName(result.outcome), item.source.c_str(),
                 detail.c_str());
    std::fflush(stream_);
    return;
  }
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  // Average seconds per finished item times the items left: 3 of 10 done after 6 s gives 2 × 7 =
  // 14 s.
  const double remaining = elapsed / static_cast<double>(done_) * static_cast<double>(total_ - done_);
  // A failure stays on the screen; the progress line is written over.
  if (result.outcome != Outcome::Converted) {
    // "\r\033[K" returns to the line start and clears it, so a skip or failure line replaces the
    // progress line and stays. A converted item only updates the progress line.
    std::fprintf(stream_, "\r\033[K%s %s%s\n", OutcomeName(result.outcome), item.source.c_str(),
                 detail.c_str());
  }
  // No newline at the end, so the next call overwrites this line.
  std::fprintf(stream_, "\r\033[K[%zu/%zu] %zu failed, %s elapsed, %s left  %s", done_, total_,
               failed_, Seconds(elapsed).c_str(), Seconds(remaining).c_str(), item.source.c_str());
  std::fflush(stream_);
}

void ProgressLines::Close() {
  // Clears the unfinished progress line, only when one was drawn.
  if (terminal_ && done_ != 0) std::fprintf(stream_, "\r\033[K");
}

std::string Summary(const std::vector<ItemResult>& results, double seconds) {
  std::size_t counts[3] = {0, 0, 0};
  for (const ItemResult& result : results) ++counts[static_cast<int>(result.outcome)];
  return std::to_string(counts[0]) + " converted, " + std::to_string(counts[1]) + " failed, " +
         std::to_string(counts[2]) + " skipped in " + Seconds(seconds);
}

bool WriteReport(const std::string& path, const std::string& command,
                 const std::vector<BatchItem>& items, const std::vector<ItemResult>& results) {
  ui::Json files = ui::Json::array();
  std::size_t counts[3] = {0, 0, 0};
  // results is indexed with each item's index, so it must hold at least items.size() entries.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const BatchItem& item = items[i];
    const ItemResult& result = results[i];
    ++counts[static_cast<int>(result.outcome)];
    ui::Json entry = {
        {"source", ReportText(item.source)},
        {"kind", item.kind},
        {"output", ReportText(item.output)},
        {"outcome", OutcomeName(result.outcome)},
    };
    // A skipped item never ran, so it carries only the reason; the rest carry exit code, status,
    // command line and log.
    if (result.outcome == Outcome::Skipped) {
      entry["reason"] = ReportText(result.skipReason);
    } else {
      entry["result"] = result.run.code;
      entry["status"] = ReportText(result.run.statusText);
      entry["command"] = ReportText(result.run.commandLine);
      entry["log"] = ReportText(result.resultsText);
    }
    files.push_back(std::move(entry));
  }
  const ui::Json report = {
      {"command", command},
      {"converted", counts[0]},
      {"failed", counts[1]},
      {"skipped", counts[2]},
      {"files", std::move(files)},
  };
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << report.dump(2) << '\n';
  // The stream's state after writing is the result, so a file that cannot be opened gives false.
  return static_cast<bool>(out);
}

}  // namespace koraie::convert
