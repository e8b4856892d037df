#pragma once
// What every stand-in translator shares: key=value arguments, the log file,
// argument recording (KORA_STANDIN_ARGS) and failure injection
// (KORA_STANDIN_FAIL).
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace standin {

// Exit statuses of the stand-ins' own errors. 1 is left to the shell (it
// means the command could not be run at all).
constexpr int kUsageError = 2;
constexpr int kInputError = 3;
constexpr int kOutputError = 4;

// Arguments as the translators take them: a word "key=value" is split at its
// first '='; any other word is a switch. Programs that take their words
// otherwise (zozodav, pathpick) read Words() and let `keyValueWords` be false.
class Arguments {
 public:
  Arguments(int argc, char** argv);
  bool Has(const std::string& key) const { return values_.count(key) != 0; }
  std::string Get(const std::string& key) const;
  bool HasSwitch(const std::string& word) const;
  const std::vector<std::string>& Words() const { return words_; }
  const std::vector<std::string>& Switches() const { return switches_; }
  // A key given more than once (empty when none): a value with quotes of its
  // own can make a caller's command carry a second o= or i=.
  const std::string& RepeatedKey() const { return repeatedKey_; }

 private:
  std::vector<std::string> words_;
  std::vector<std::string> switches_;
  std::map<std::string, std::string> values_;
  std::string repeatedKey_;
};

// Environment lookup as the library does it: exact case first, then any case.
std::optional<std::string> GetEnvAnyCase(const std::string& name);

// Messages for the translator log. An empty path or a file that cannot be
// opened sends them to standard error instead; `toStdout` sends them to
// standard output (the translator whose log is its redirected output).
class Log {
 public:
  explicit Log(const std::string& path);
  static Log ToStdout();
  ~Log();
  Log(Log&& other) noexcept;
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;
  Log& operator=(Log&&) = delete;
  // Writes the text and a line end.
  void Line(const std::string& text);

 private:
  Log() = default;
  std::FILE* file_ = nullptr;
  bool owned_ = false;
};

// A failure asked for through KORA_STANDIN_FAIL.
struct FailMode {
  enum Kind { kNone, kStatus, kNoOutput, kOutputStatus } kind = kNone;
  int status = 0;
};

// The mode for `program` from a "prog=mode[,prog=mode...]" text; modes
// "status:N", "nooutput", "output-status:N". Unknown entries are ignored.
FailMode ParseFailMode(const std::string& text, const std::string& program);

// One JSON line {"program":P,"args":[...]}; bytes above 127 are read as
// Latin-1, so the line is valid UTF-8 whatever the arguments hold.
std::string ArgumentsJsonLine(const std::string& program, int argc, char** argv);

// What a stand-in's conversion reports back.
using Conversion = std::function<int(const Arguments& args, Log& log)>;

// The common frame of a stand-in: records the arguments, opens the log named
// by `logKey` (empty: standard output), applies an injected failure and runs
// `convert`, whose status is the program's.
// A key=value program refuses a repeated key with a usage error.
int RunStandIn(const std::string& program, int argc, char** argv, const std::string& logKey,
               const Conversion& convert, bool keyValueWords = true);

// Reads a whole file; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& content);

// An optional directives file (d=) must be readable when it is given; a
// translator that cannot read it says so in its log and gives up.
bool DirectivesReadable(const Arguments& args, const std::string& program, Log& log);

// Writes a whole file (binary); false on any error.
bool WriteWholeFile(const std::string& path, const std::string& content);

// Splits text into lines without their line ends ("\n" or "\r\n").
std::vector<std::string> SplitLines(const std::string& text);

// Number formatting that reads back exactly enough for the stand-ins.
std::string FormatReal(double value);

// Parses a real number that fills the whole text (blanks around allowed).
bool ParseReal(const std::string& text, double& value);

}  // namespace standin
