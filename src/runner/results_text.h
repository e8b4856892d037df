#pragma once
// The text of the results window: the run's status lines, the translator's
// log and, after a failure, the command that was run.
#include <cstddef>
#include <string>

#include "runner/run_outcome.h"

namespace koraie::runner {

// The results window shows at most this many characters. A longer text is
// cut to its first kResultsTextCut characters followed by the notice.
constexpr std::size_t kResultsTextLimit = 200000;
constexpr std::size_t kResultsTextCut = 199800;
constexpr const char kResultsTruncatedNotice[] = "\r\n\r\nTOO MUCH DATA.  Log file truncated!\r\n";

constexpr const char kNoLogBlock[] = "No Translator Log File generated\r\n\r\n";
constexpr const char kLogBlockHeader[] = "********Translator Log********\r\n";

// The log block of the file at `path`: the header, the file's bytes with each
// line feed written as CR LF, and a closing CR LF. A line feed that already
// follows a carriage return is kept as it is, so a log written with CR LF
// line ends does not get a second CR. Lines of any length come through whole;
// every other byte, NUL included, is kept. A path that is missing, a folder,
// a pipe or a device, or that cannot be opened, gives kNoLogBlock.
//
// Reading stops as soon as the block is longer than `stopAfter` characters:
// the result is then the beginning of the block, more than `stopAfter` long.
// A block of at most `stopAfter` characters is always returned whole.
std::string GatherLogFile(const std::string& path, std::size_t stopAfter = std::string::npos);

struct TranslationResults {
  std::string heading;
  std::string text;
};

// What the results of a run are made from.
struct ResultsSources {
  std::string statusText;
  std::string logFilePath;
  std::string commandBlock;  // as FormatCommandEcho makes it
};

// Heading and text for result code `code`, the text cut to the window's
// limit. 0 is a success; 2 an interpreter failure; any other code is shown
// as a translator error, with the log, the command and the status lines.
// The log is read only as far as the cut can show it.
TranslationResults AssembleResults(int code, const ResultsSources& sources);

// The results of a translation: its status lines, its log and its command.
// A log file that is still empty counts as no log: the file is made when
// its name is formed, and nothing was logged into it.
TranslationResults AssembleResults(const RunOutcome& outcome);

// Cuts `text` as the results window needs it.
void CutResultsText(std::string& text);

}  // namespace koraie::runner
