// The results text: headings, block order, the log block and the cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "runner/results_text.h"
#include "runner/translator_runner.h"
#include "runner_fixture.h"

namespace koraie::test {
namespace {

using runner::AssembleResults;
using runner::GatherLogFile;
using runner::ResultsSources;

const std::string kHeader = "********Translator Log********\r\n";
const std::string kNoLog = "No Translator Log File generated\r\n\r\n";
const std::string kNotice = "\r\n\r\nTOO MUCH DATA.  Log file truncated!\r\n";

// The log block as the rules describe it, read in pieces of at most 99
// characters that end at a line feed or at the limit, with nothing left out.
std::string ReferenceLogBlock(const std::optional<std::string>& log) {
  if (!log) return kNoLog;
  std::string block = kHeader;
  std::size_t at = 0;
  bool carriageReturnBefore = false;
  while (at < log->size()) {
    std::string piece;
    while (piece.size() < 99 && at < log->size()) {
      piece += (*log)[at++];
      if (piece.back() == '\n') break;
    }
    if (piece.back() == '\n') {
      const bool endsInCrLf = piece.size() > 1 ? piece[piece.size() - 2] == '\r' : carriageReturnBefore;
      if (!endsInCrLf) piece.insert(piece.size() - 1, "\r");
    }
    carriageReturnBefore = piece.back() == '\r';
    block += piece;
  }
  return block + "\r\n";
}

// Heading and text by the table, the whole log read, then cut.
runner::TranslationResults ReferenceResults(int code, const std::string& status,
                                            const std::optional<std::string>& log,
                                            const std::string& command) {
  const std::string logBlock = ReferenceLogBlock(log);
  runner::TranslationResults results;
  if (code == 0) {
    results = {"TRANSLATOR RESULTS", status + logBlock};
  } else if (code == 2) {
    results = {"The Command Interpreter failed to execute a command.", logBlock + command};
  } else {
    results = {"TRANSLATOR ERROR OCCURED", logBlock + command + status};
  }
  if (results.text.size() > 200000) results.text = results.text.substr(0, 199800) + kNotice;
  return results;
}

// Log lines as translators write them: short and long lines, blank lines, a
// few with CR LF ends and stray carriage returns.
std::string RealisticLog(std::size_t size) {
  std::string log;
  unsigned seed = 12345;
  auto next = [&seed](unsigned range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  for (int line = 1; log.size() < size; ++line) {
    switch (next(8)) {
      case 0:
        log += "\n";
        break;
      case 1:
        log += "  entity " + std::to_string(line) + " skipped: " + std::string(150 + next(200), 'x') + "\n";
        break;
      case 2:
        log += "Converting record " + std::to_string(line) + "\r\n";
        break;
      case 3:
        log += "progress " + std::to_string(next(100)) + "%\r";
        break;
      default:
        log += "Record " + std::to_string(line) + " of type " + std::to_string(next(500)) +
               " translated, " + std::string(next(60), '.') + " ok\n";
    }
  }
  log.resize(size);
  return log;
}

class ResultsTextTest : public RunnerTest {
 protected:
  std::string LogPath() const { return folder.File("log"); }
  void WriteLog(const std::string& content) { WriteFile(LogPath(), content); }
  // Checks what the results of `code` are against the reference.
  void ExpectAsReference(int code, const std::string& status, const std::optional<std::string>& log,
                         const std::string& command) {
    const runner::TranslationResults expected = ReferenceResults(code, status, log, command);
    const runner::TranslationResults actual =
        AssembleResults(code, ResultsSources{status, LogPath(), command});
    EXPECT_EQ(actual.heading, expected.heading);
    ASSERT_EQ(actual.text.size(), expected.text.size());
    EXPECT_TRUE(actual.text == expected.text);  // no 200 kB diff in the output
  }
};

TEST_F(ResultsTextTest, HeadingsAndBlockOrderFromTheOutcome) {
  WriteLog("Reading part\nDone\n");
  runner::RunOutcome outcome;
  outcome.statusText = "Translator returned status = 4.....\r\n\r\n";
  outcome.commandLine = "/acn/bin/igesout i=\"/w/my part\" o=/w/out.igs";
  outcome.files = {LogPath(), folder.File("err")};
  const std::string status = outcome.statusText;
  const std::string log = kHeader + "Reading part\r\nDone\r\n\r\n";
  const std::string command =
      "********COMMAND********\r\n/acn/bin/igesout\r\n  i=\"/w/my part\"\r\n  o=/w/out.igs\r\n\r\n";
  struct Case {
    int code;
    std::string heading;
    std::string text;
  };
  const Case cases[] = {
      {0, "TRANSLATOR RESULTS", status + log},
      {2, "The Command Interpreter failed to execute a command.", log + command},
      {3, "TRANSLATOR ERROR OCCURED", log + command + status},
      {7, "TRANSLATOR ERROR OCCURED", log + command + status},  // not made by any routine
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    outcome.code = c.code;
    const runner::TranslationResults results = AssembleResults(outcome);
    EXPECT_EQ(results.heading, c.heading);
    EXPECT_EQ(results.text, c.text);
  }
}

TEST_F(ResultsTextTest, SuccessWithoutLogShowsTheStatusAndTheNoLogLine) {
  runner::RunOutcome outcome;
  outcome.statusText = "IGES File generated.......\r\nLocation = /w/out.igs\r\n\r\n";
  outcome.files = {LogPath(), ""};
  const runner::TranslationResults results = AssembleResults(outcome);
  EXPECT_EQ(results.text, outcome.statusText + kNoLog);
  EXPECT_EQ(GatherLogFile(LogPath()), kNoLog);

  // A run's log is made empty when its name is formed: while nothing was
  // written to it, an interpreter failure still shows no log.
  WriteLog("");
  outcome.code = 2;
  outcome.commandLine = "/acn/bin/missing i=/w/a.prt";
  EXPECT_EQ(AssembleResults(outcome).text.rfind(kNoLog, 0), 0u);
  WriteLog("not found\n");
  EXPECT_EQ(AssembleResults(outcome).text.rfind(kHeader + "not found\r\n", 0), 0u);
}

TEST_F(ResultsTextTest, FoldersPipesAndDevicesAreNoLog) {
  const std::string pipe = folder.File("pipe");
  KORAIE_SKIP_ON_WINDOWS("pipes in the file system and /dev/zero");
  ASSERT_TRUE(MakeFifo(pipe));
  for (const std::string& path : {folder.path(), pipe, std::string("/dev/zero"), std::string()}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(GatherLogFile(path), kNoLog);
  }
}

TEST_F(ResultsTextTest, LogBlocks) {
  const std::string line150(150, 'L');
  const std::string at98(98, 'a');
  struct Case {
    const char* name;
    std::string log;
    std::string body;  // between the header and the closing CR LF
  };
  const Case cases[] = {
      {"empty file", "", ""},
      {"line feeds", "one\ntwo\n\n", "one\r\ntwo\r\n\r\n"},
      {"no line end at the end", "one\ntwo", "one\r\ntwo"},
      {"long line whole", line150 + "\nnext\n", line150 + "\r\nnext\r\n"},
      {"line feed as 100th character", std::string(99, 'n') + "\n", std::string(99, 'n') + "\r\n"},
      {"CR LF kept", "one\r\ntwo\r\n", "one\r\ntwo\r\n"},
      {"CR LF across a piece limit", at98 + "x\r\nz\n", at98 + "x\r\nz\r\n"},
      {"lone CR kept", "50%\r100%\rdone\n", "50%\r100%\rdone\r\n"},
      {"CR CR LF keeps its first CR", "a\r\r\n", "a\r\r\n"},
      {"percent and NUL bytes kept", std::string("100% %s\0x\n", 10), std::string("100% %s\0x\r\n", 11)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteLog(c.log);
    const std::string block = GatherLogFile(LogPath());
    EXPECT_EQ(block, kHeader + c.body + "\r\n");
    EXPECT_EQ(block, ReferenceLogBlock(c.log));
  }
}

// A log whose results text is `total` characters long, for code 0 with
// `status`: one line without line feeds.
std::string LogForTotal(std::size_t total, const std::string& status) {
  return std::string(total - status.size() - kHeader.size() - 2, 'x');
}

TEST_F(ResultsTextTest, CutStartsOneCharacterPastTheLimit) {
  const std::string status = "DXF File generated.......\r\nLocation = /w/a.dxf\r\n\r\n";
  for (std::size_t total : {199999u, 200000u}) {
    WriteLog(LogForTotal(total, status));
    const std::string text = AssembleResults(0, {status, LogPath(), ""}).text;
    EXPECT_EQ(text.size(), total);
    EXPECT_EQ(text.substr(text.size() - 3), "x\r\n");
  }
  WriteLog(LogForTotal(200001, status));
  const std::string text = AssembleResults(0, {status, LogPath(), ""}).text;
  EXPECT_EQ(text, status + kHeader + std::string(199800 - status.size() - kHeader.size(), 'x') + kNotice);
  EXPECT_EQ(text.size(), 199800 + kNotice.size());
}

TEST_F(ResultsTextTest, StatusPastTheLimitLeavesNoRoomForTheLog) {
  WriteLog("never read\n");
  const std::string status(200100, 's');
  const std::string text = AssembleResults(0, {status, LogPath(), ""}).text;
  EXPECT_EQ(text, std::string(199800, 's') + kNotice);
}

// Around the limit the log's line feeds decide the length; the cut must give
// what reading the whole log gives, for every code and on both sides.
TEST_F(ResultsTextTest, EqualsReadingEverythingAroundTheLimit) {
  const std::string source = RealisticLog(400000);
  const std::string status = "IGES File not generated.......\r\n\r\n";
  const std::string command = "********COMMAND********\r\n/acn/bin/igesin\r\n  i=/w/a.igs\r\n\r\n";
  for (int code : {0, 2, 3}) {
    SCOPED_TRACE(code);
    // The longest log prefix whose reference text is shown whole.
    std::size_t low = 0;
    std::size_t high = source.size();
    while (low < high) {
      const std::size_t middle = (low + high + 1) / 2;
      const std::string text = ReferenceResults(code, status, source.substr(0, middle), command).text;
      if (text.find(kNotice) == std::string::npos) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    bool sawWhole = false;
    bool sawCut = false;
    for (std::size_t size : {low - 100, low - 1, low, low + 1, low + 2, low + 101}) {
      SCOPED_TRACE(size);
      const std::string log = source.substr(0, size);
      WriteLog(log);
      ExpectAsReference(code, status, log, command);
      const std::string expected = ReferenceResults(code, status, log, command).text;
      const bool cut = expected.size() > kNotice.size() &&
                       expected.compare(expected.size() - kNotice.size(), kNotice.size(), kNotice) == 0;
      (cut ? sawCut : sawWhole) = true;
    }
    EXPECT_TRUE(sawWhole);
    EXPECT_TRUE(sawCut);
  }
}

TEST_F(ResultsTextTest, HugeLogEqualsReadingEverything) {
  const std::string log = RealisticLog(6 * 1000 * 1000);
  WriteLog(log);
  for (int code : {0, 2, 3}) {
    SCOPED_TRACE(code);
    ExpectAsReference(code, "status\r\n\r\n", log, "********COMMAND********\r\n/p\r\n\r\n");
  }
}

// Reading stops soon after the block passes the point asked for, and what
// was read is the block's true beginning.
TEST_F(ResultsTextTest, GatheringStopsPastTheRequestedLength) {
  const std::string log = RealisticLog(2 * 1000 * 1000);
  WriteLog(log);
  const std::string whole = ReferenceLogBlock(log);
  for (std::size_t stopAfter : {0u, 31u, 32u, 1000u, 150000u}) {
    SCOPED_TRACE(stopAfter);
    const std::string block = GatherLogFile(LogPath(), stopAfter);
    EXPECT_GT(block.size(), stopAfter);
    EXPECT_LE(block.size(), std::max(kHeader.size(), 2 * stopAfter + 2));
    EXPECT_EQ(whole.compare(0, block.size(), block), 0);
  }
  // A block that fits is whole.
  EXPECT_EQ(GatherLogFile(LogPath(), whole.size()), whole);
}

}  // namespace
}  // namespace koraie::test
