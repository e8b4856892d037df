#pragma once
// The per-call environment: work folder, translator folder, start folder and
// the file-name switches, refreshed by PrepareEnvironment at every export.
#include <string>
#include <vector>

#include "platform/paths.h"

namespace koraie::state {

// Width of a part name as a part file stores it; name key positions run
// from 1 to this width.
constexpr int kPartNameWidth = 70;

// 1-based, inclusive character positions of the 70-character part name.
struct FileNameKeyRange {
  int start = 0;
  int end = 0;
};

constexpr std::size_t kMaxKeyRanges = 24;
constexpr std::size_t kStartFolderLimit = 256;

// nameLengthLimit: names with a time key fit in 31 characters; the plain
// sheet suffix lifts the limit to 85.
constexpr int kShortNameLengthLimit = 31;
constexpr int kPlainSuffixNameLengthLimit = 85;

struct EnvironmentState {
  std::string workFolder = platform::kDefaultWorkFolder;
  std::string translatorFolder;
  std::string startFolder;
  int nameKeyActive = 0;
  int noHashCode = 0;
  int nameLengthLimit = kShortNameLengthLimit;
  std::vector<FileNameKeyRange> fileNameKey;  // at most kMaxKeyRanges
  // This user's private folder inside a work folder that others may write
  // to; where the library's own files go then (empty until one is needed).
  std::string privateWorkFolder;
};

// The one process-wide record.
EnvironmentState& Environment();

// The work folder from the environment: tmp, else temp, used exactly as set;
// with neither set the folder stays as it was.
void RefreshWorkFolder(EnvironmentState& env);

}  // namespace koraie::state
