#include "standin.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "portable.h"
#include "ui/json.h"

#ifndef _WIN32
extern char** environ;
#endif

namespace standin {

// Every word stays in words_; a word is split at its first '=', so "o=a=b" gives key o and value
// a=b.
Arguments::Arguments(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    words_.push_back(word);
    std::size_t eq = word.find('=');
    // A word without '=' or starting with it, such as "dd" or "=x", is a switch.
    if (eq == std::string::npos || eq == 0) {
      switches_.push_back(word);
    } else {
      std::string key = word.substr(0, eq);
      // Only the first key seen twice is remembered; the later value replaces the earlier one.
      if (values_.count(key) && repeatedKey_.empty()) repeatedKey_ = key;
      values_[key] = word.substr(eq + 1);
    }
  }
}

// A missing key reads as an empty string, the same as key= given empty; Has tells them apart.
std::string Arguments::Get(const std::string& key) const {
  auto found = values_.find(key);
  return found == values_.end() ? std::string() : found->second;
}

bool Arguments::HasSwitch(const std::string& word) const {
  for (const std::string& item : switches_) {
    if (item == word) return true;
  }
  return false;
}

// An exact-case match from getenv wins; otherwise the first entry in environ order whose name has
// the same length and matches ignoring case.
std::optional<std::string> GetEnvAnyCase(const std::string& name) {
  if (const char* exact = std::getenv(name.c_str())) return std::string(exact);
  for (char** entry = environ; entry && *entry; ++entry) {
    const char* eq = std::strchr(*entry, '=');
    if (eq && static_cast<std::size_t>(eq - *entry) == name.size() &&
        portable::EqualIgnoringCase(std::string_view(*entry, name.size()), name)) {
      return std::string(eq + 1);
    }
  }
  return std::nullopt;
}

// The file is opened for appending and closed by the destructor only when opened here; with an
// empty path or a failed open, messages go to stderr, which is never closed.
Log::Log(const std::string& path) {
  if (!path.empty()) file_ = std::fopen(path.c_str(), "ab");
  if (file_) {
    owned_ = true;
  } else {
    file_ = stderr;
  }
}

// Standard output is borrowed, not owned, so the destructor leaves it open.
Log Log::ToStdout() {
  Log log;
  log.file_ = stdout;
  return log;
}

// The source gives up its file and ownership, so only the new Log closes it; Line on the emptied
// source writes nothing.
Log::Log(Log&& other) noexcept : file_(other.file_), owned_(other.owned_) {
  other.file_ = nullptr;
  other.owned_ = false;
}

Log::~Log() {
  if (owned_ && file_) std::fclose(file_);
}

void Log::Line(const std::string& text) {
  if (!file_) return;
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fputc('\n', file_);
  // Flushing after each line keeps the log complete up to the last message even when the program
  // stops right after.
  std::fflush(file_);
}

// Keeps only comma-separated entries whose name before '=' equals program, and the last valid one
// wins: "igesin=status:5,igesin=nooutput" gives kNoOutput for igesin.
FailMode ParseFailMode(const std::string& text, const std::string& program) {
  FailMode result;
  std::stringstream entries(text);
  std::string entry;
  while (std::getline(entries, entry, ',')) {
    std::size_t eq = entry.find('=');
    if (eq == std::string::npos || entry.substr(0, eq) != program) continue;
    std::string mode = entry.substr(eq + 1);
    auto statusAfter = [&mode](const char* prefix, int& status) {
      std::size_t length = std::strlen(prefix);
      // The prefix must be followed by a number filling the rest and lying from 0 to 255, so
      // "status:" and "status:300" are ignored.
      if (mode.compare(0, length, prefix) != 0 || mode.size() == length) return false;
      char* end = nullptr;
      long value = std::strtol(mode.c_str() + length, &end, 10);
      if (*end != '\0' || value < 0 || value > 255) return false;
      status = static_cast<int>(value);
      return true;
    };
    FailMode candidate;
    if (mode == "nooutput") {
      candidate.kind = FailMode::kNoOutput;
    } else if (statusAfter("status:", candidate.status)) {
      candidate.kind = FailMode::kStatus;
    } else if (statusAfter("output-status:", candidate.status)) {
      candidate.kind = FailMode::kOutputStatus;
    } else {
      continue;
    }
    result = candidate;
  }
  return result;
}

namespace {

// Appends one JSON line per run to the file named by KORA_STANDIN_ARGS; with the variable unset or
// empty, or the file not openable, nothing is recorded and the run goes on.
void RecordArguments(const std::string& program, int argc, char** argv) {
  auto target = GetEnvAnyCase("KORA_STANDIN_ARGS");
  if (!target || target->empty()) return;
  std::FILE* file = std::fopen(target->c_str(), "ab");
  if (!file) return;
  std::string line = ArgumentsJsonLine(program, argc, argv);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), file);
  std::fclose(file);
}

}  // namespace

std::string ArgumentsJsonLine(const std::string& program, int argc, char** argv) {
  koraie::ui::Json args = koraie::ui::Json::array();
  for (int i = 1; i < argc; ++i) args.push_back(koraie::ui::JsonText(argv[i]));
  return koraie::ui::JsonLine({{"program", koraie::ui::JsonText(program)}, {"args", std::move(args)}});
}

int RunStandIn(const std::string& program, int argc, char** argv, const std::string& logKey,
               const Conversion& convert, bool keyValueWords) {
  portable::UseBinaryStandardStreams();
  // Recording comes before any check, so a run ended by an injected failure or bad arguments is
  // still recorded.
  RecordArguments(program, argc, argv);
  Arguments args(argc, argv);
  // With logKey empty the log is standard output; otherwise the file named by that argument,
  // falling back to stderr.
  Log log = logKey.empty() ? Log::ToStdout() : Log(args.Get(logKey));

  FailMode fail = ParseFailMode(GetEnvAnyCase("KORA_STANDIN_FAIL").value_or(""), program);
  // status:N and nooutput end the run before convert, so no output file is made; nooutput still
  // reports success.
  if (fail.kind == FailMode::kStatus) {
    log.Line(program + ": failure requested, no output, status " + std::to_string(fail.status));
    return fail.status;
  }
  if (fail.kind == FailMode::kNoOutput) {
    log.Line(program + ": no output requested");
    return 0;
  }
  // Only key=value programs refuse a repeated key; the others parse Words() themselves.
  if (keyValueWords && !args.RepeatedKey().empty()) {
    log.Line(program + ": argument " + args.RepeatedKey() + "= given more than once");
    return kUsageError;
  }
  int status = convert(args, log);
  // output-status:N replaces only a successful status, so a real error of the conversion is still
  // returned.
  if (fail.kind == FailMode::kOutputStatus && status == 0) {
    log.Line(program + ": output written, status " + std::to_string(fail.status) + " requested");
    return fail.status;
  }
  return status;
}

bool ReadWholeFile(const std::string& path, std::string& content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // Only a read error fails; an empty file gives empty content.
  if (in.bad()) return false;
  content = buffer.str();
  return true;
}

bool WriteWholeFile(const std::string& path, const std::string& content) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
  // The file is closed even after a short write; both the write and the close must succeed.
  return std::fclose(file) == 0 && written;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // One '\r' before '\n' is dropped, so "a\r\nb\n" gives "a" and "b"; a final line end adds no
    // empty line and an empty text gives none.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string FormatReal(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", value);
  std::string result = text;
  // Whole numbers get ".0" so the text always reads as a real: 3 becomes "3.0", while "0.5",
  // "1e+20", "inf" and "nan" stay as they are.
  if (result.find_first_of(".eEn") == std::string::npos) result += ".0";
  return result;
}

bool ParseReal(const std::string& text, double& value) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  std::size_t last = text.find_last_not_of(" \t");
  std::string number = text.substr(first, last - first + 1);
  // IGES writes exponents of double precision with D.
  for (char& c : number) {
    // "1.5D2" becomes "1.5E2", which strtod reads as 150.
    if (c == 'D' || c == 'd') c = 'E';
  }
  errno = 0;
  char* end = nullptr;
  value = std::strtod(number.c_str(), &end);
  // Every character must be consumed and the value finite and in range, so "1.5x", "1e999" and
  // "nan" all fail.
  return end && *end == '\0' && errno == 0 && std::isfinite(value);
}

bool DirectivesReadable(const Arguments& args, const std::string& program, Log& log) {
  std::string directives;
  // Only readability is checked and the contents are dropped; without d= this passes, while d=
  // with an empty path fails.
  if (!args.Has("d") || ReadWholeFile(args.Get("d"), directives)) return true;
  log.Line(program + ": cannot read directives file " + args.Get("d"));
  return false;
}

}  // namespace standin
