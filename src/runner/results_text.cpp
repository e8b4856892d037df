#include "runner/results_text.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "runner/translator_runner.h"

namespace koraie::runner {

namespace {

constexpr std::size_t kReadSize = 64 * 1024;

// Copies `size` bytes to `out`, writing each line feed as CR LF unless a
// carriage return stands before it already; `before` is the byte that
// preceded them. `out` has room for twice `size`. Returns the end of what was
// written.
char* CopyWithCrLf(const char* bytes, std::size_t size, char before, char* out) {
  std::size_t start = 0;
  while (const void* found = std::memchr(bytes + start, '\n', size - start)) {
    const std::size_t lineFeed = static_cast<std::size_t>(static_cast<const char*>(found) - bytes);
    const char previous = lineFeed > 0 ? bytes[lineFeed - 1] : before;
    std::memcpy(out, bytes + start, lineFeed - start);
    out += lineFeed - start;
    if (previous != '\r') *out++ = '\r';
    *out++ = '\n';
    start = lineFeed + 1;
  }
  std::memcpy(out, bytes + start, size - start);
  return out + (size - start);
}

// Appends the log block of `path` to `text`, reading no further once `text`
// is longer than `stopAt`. Each byte read adds at least one character, so the
// reads never ask for more than the room left: a huge log costs no more than
// the part of it that can be shown.
void AppendLogBlock(const std::string& path, std::size_t stopAt, std::string& text) {
  int handle = -1;
  if (!platform::IsRegularFile(path) || platform::OpenFileHandle(path, {}, handle) != 0) {
    text += kNoLogBlock;
    return;
  }
  text += kLogBlockHeader;
  // Left uninitialised: every byte used is written first.
  std::unique_ptr<char[]> buffer(new char[kReadSize]);
  std::unique_ptr<char[]> expanded(new char[2 * kReadSize]);
  char previous = '\0';
  bool reachedEnd = false;
  while (text.size() <= stopAt) {
    const std::size_t want = std::min(kReadSize - 1, stopAt - text.size()) + 1;
    std::size_t got = 0;
    // A read error ends the log as the end of the file does.
    if (platform::ReadFileHandle(handle, buffer.get(), want, got) != 0 || got == 0) {
      reachedEnd = true;
      break;
    }
    char* end = CopyWithCrLf(buffer.get(), got, previous, expanded.get());
    text.append(expanded.get(), static_cast<std::size_t>(end - expanded.get()));
    previous = buffer[got - 1];
  }
  platform::CloseFileHandle(handle);
  if (reachedEnd) text += "\r\n";
}

enum class Block { Status, Log, Command };

struct Layout {
  const char* heading;
  std::vector<Block> blocks;
};

const Layout& LayoutFor(int code) {
  static const Layout done{"TRANSLATOR RESULTS", {Block::Status, Block::Log}};
  static const Layout interpreterFailed{"The Command Interpreter failed to execute a command.",
                                        {Block::Log, Block::Command}};
  static const Layout translatorFailed{"TRANSLATOR ERROR OCCURED",
                                       {Block::Log, Block::Command, Block::Status}};
  if (code == kTranslationDone) return done;
  if (code == kInterpreterFailed) return interpreterFailed;
  return translatorFailed;
}

}  // namespace

std::string GatherLogFile(const std::string& path, std::size_t stopAfter) {
  std::string block;
  AppendLogBlock(path, stopAfter, block);
  return block;
}

void CutResultsText(std::string& text) {
  if (text.size() <= kResultsTextLimit) return;
  text.resize(kResultsTextCut);
  text += kResultsTruncatedNotice;
}

TranslationResults AssembleResults(int code, const ResultsSources& sources) {
  const Layout& layout = LayoutFor(code);
  TranslationResults results{layout.heading, std::string()};
  std::string& text = results.text;
  // The most the text can hold before the cut, so it never moves while the
  // log comes in.
  text.reserve(kResultsTextLimit + 2 * kReadSize);
  for (Block block : layout.blocks) {
    if (text.size() > kResultsTextLimit) break;  // past the cut: nothing more is shown
    switch (block) {
      case Block::Status:
        text += sources.statusText;
        break;
      case Block::Log:
        AppendLogBlock(sources.logFilePath, kResultsTextLimit, text);
        break;
      case Block::Command:
        text += sources.commandBlock;
        break;
    }
  }
  CutResultsText(text);
  return results;
}

TranslationResults AssembleResults(const RunOutcome& outcome) {
  // A run's log is reserved, empty, when its name is formed: while nothing
  // has been written to it, there is no log to show.
  platform::FileStatus log;
  const bool logged = platform::GetFileStatus(outcome.files.logFile, log) == 0 && log.size > 0;
  return AssembleResults(outcome.code, {outcome.statusText, logged ? outcome.files.logFile : "",
                                        FormatCommandEcho(outcome.commandLine)});
}

}  // namespace koraie::runner
