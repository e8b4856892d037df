// The fuzz input becomes a translator log that the results text is made from.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "runner/results_text.h"

namespace {

// One file, rewritten for every input, in a folder removed at exit.
struct FuzzFile {
  FuzzFile() : folder(koraie::platform::MakeTemporaryFolder("koraie-fuzz-")), path(folder + "/tlog") {}
  ~FuzzFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string folder;
  std::string path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace koraie::runner;
  static FuzzFile file;
  std::FILE* out = std::fopen(file.path.c_str(), "wb");
  if (!out) return 0;
  if (size > 0) std::fwrite(data, 1, size, out);
  std::fclose(out);

  const std::string whole = GatherLogFile(file.path);
  const std::string header = kLogBlockHeader;
  if (whole.compare(0, header.size(), header) != 0 || whole.size() < header.size() + size + 2 ||
      whole.compare(whole.size() - 2, 2, "\r\n") != 0) {
    __builtin_trap();
  }
  // Every line feed of the block has its carriage return.
  for (std::size_t at = whole.find('\n'); at != std::string::npos; at = whole.find('\n', at + 1)) {
    if (whole[at - 1] != '\r') __builtin_trap();
  }
  // Stopping early gives the block's beginning.
  const std::size_t stopAfter = size / 2 + header.size();
  const std::string part = GatherLogFile(file.path, stopAfter);
  if (whole.compare(0, part.size(), part) != 0 || (part.size() <= stopAfter && part != whole)) {
    __builtin_trap();
  }
  for (int code : {0, 2, 3}) {
    const TranslationResults results = AssembleResults(code, {"status\r\n", file.path, "command\r\n"});
    if (results.text.size() > kResultsTextLimit || results.heading.empty()) __builtin_trap();
  }
  return 0;
}
