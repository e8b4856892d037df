#include "standin_harness.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/process.h"
#include "portable.h"
#include "support/redirected_run.h"
#include "support/test_support.h"

namespace koraie::test {

namespace {

// Reads one JSON string at `at` (which is at its opening quote); the writer
// turns Latin-1 bytes into UTF-8, which is undone here.
bool ReadJsonString(const std::string& line, std::size_t& at, std::string& out) {
  // Precondition: `at` points at the opening quote. On success `at` ends just past the closing
  // quote.
  if (at >= line.size() || line[at] != '"') return false;
  out.clear();
  for (++at; at < line.size(); ++at) {
    unsigned char c = static_cast<unsigned char>(line[at]);
    if (c == '"') {
      ++at;
      return true;
    }
    if (c == '\\') {
      // A backslash at the very end of the line is malformed.
      if (++at >= line.size()) return false;
      switch (line[at]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          // Four hex digits must follow the u, so at+4 must still be inside the line.
          if (at + 4 >= line.size()) return false;
          unsigned long code = std::stoul(line.substr(at + 1, 4), nullptr, 16);
          if (code > 0xFF) return false;
          out += static_cast<char>(code);
          // This leaves `at` on the last hex digit, and the loop's ++at steps past it.
          at += 4;
          break;
        }
        default: return false;
      }
    } else if ((c & 0xE0) == 0xC0 && at + 1 < line.size()) {
      unsigned char next = static_cast<unsigned char>(line[++at]);
      unsigned code = ((c & 0x1Fu) << 6) | (next & 0x3Fu);
      if (code > 0xFF) return false;
      out += static_cast<char>(code);
    } else if (c >= 0x80 || c < 0x20) {
      return false;
    } else {
      out += static_cast<char>(c);
    }
  }
  // The line ended without a closing quote.
  return false;
}

bool Expect(const std::string& line, std::size_t& at, const std::string& text) {
  // Advances `at` only on a match, so a failed check leaves the position unchanged.
  if (line.compare(at, text.size(), text) != 0) return false;
  at += text.size();
  return true;
}

bool ParseRecord(const std::string& line, RecordedRun& run) {
  std::size_t at = 0;
  if (!Expect(line, at, "{\"program\":") || !ReadJsonString(line, at, run.program) ||
      !Expect(line, at, ",\"args\":[")) {
    return false;
  }
  // An empty args array is allowed, and the record must end the line.
  if (Expect(line, at, "]}")) return at == line.size();
  for (;;) {
    std::string arg;
    if (!ReadJsonString(line, at, arg)) return false;
    run.args.push_back(arg);
    if (Expect(line, at, "]}")) return at == line.size();
    if (!Expect(line, at, ",")) return false;
  }
}

}  // namespace

std::vector<RecordedRun> ReadRecordedRuns(const std::string& path) {
  std::vector<RecordedRun> runs;
  for (const std::string& line : ReadLines(path)) {
    RecordedRun run;
    // A malformed line fails the test but is still appended, so the size checks still count it.
    EXPECT_TRUE(ParseRecord(line, run)) << "not a run record: " << line;
    runs.push_back(run);
  }
  return runs;
}

std::string StandInPath(const std::string& program) {
  return HostTree() + (program == "zozodav" ? "/vkt/" : "/bin/") + program + portable::kProgramSuffix;
}

int RunStandIn(const std::string& program, const std::vector<std::string>& args) {
  // argv[0] is the bare program name, not the full path.
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), args.begin(), args.end());
  return platform::RunProgram(StandInPath(program), argv);
}

int RunStandInToFile(const std::string& program, const std::vector<std::string>& args,
                     const std::string& outputPath) {
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), args.begin(), args.end());
  // Per the header, the empty input path means standard input comes from the null device.
  return RunRedirected(StandInPath(program), argv, "", outputPath, "");
}

}  // namespace koraie::test
