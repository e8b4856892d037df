#pragma once
// The per-call environment: work folder, translator folder, start folder and
// the file-name switches, refreshed by PrepareEnvironment at every export.
#include <string>
#include <vector>

namespace koraie::frame {

// 1-based, inclusive character positions of the 70-character part name.
struct FileNameKeyRange {
  int start = 0;
  int end = 0;
};

constexpr std::size_t kMaxKeyRanges = 24;
constexpr std::size_t kStartFolderLimit = 256;

struct EnvironmentState {
  std::string workFolder = "/tmp";
  std::string translatorFolder;
  std::string startFolder;
  int nameKeyActive = 0;
  int noHashCode = 0;
  int nameLengthLimit = 31;
  std::vector<FileNameKeyRange> fileNameKey;  // at most kMaxKeyRanges
};

// The one process-wide record.
EnvironmentState& Environment();

// Back to the values at library load (tests).
void ResetEnvironment();

}  // namespace koraie::frame
