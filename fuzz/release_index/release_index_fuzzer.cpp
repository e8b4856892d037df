// The fuzz input becomes a release index that the viewer reads. Every entry
// must fit its fields, and the index must read the same with CR LF line ends.
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_input_file.h"
#include "line_ends.h"
#include "releaseinfo/release_notes.h"

namespace releaseinfo = koraie::releaseinfo;

namespace {

// The size must be strictly below the width, so a width of 10 allows at most 9 characters.
bool FitsItsField(const std::string& text, std::size_t width) {
  return text.size() < width && text.find('\n') == std::string::npos && text.find('\0') == std::string::npos;
}

// Only the count and each entry's label and fileName are compared, pairwise and in order.
bool SameIndex(const releaseinfo::ReleaseIndex& a, const releaseinfo::ReleaseIndex& b) {
  if (a.count() != b.count()) return false;
  for (std::size_t i = 0; i < a.count(); ++i) {
    if (a.entries[i].label != b.entries[i].label || a.entries[i].fileName != b.entries[i].fileName) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const koraie::fuzz::FuzzInputFolder folder;
  const std::string path = folder.Write(releaseinfo::kIndexFileName, data, size);
  if (path.empty()) return 0;

  const releaseinfo::ReleaseIndex index = releaseinfo::ReadReleaseIndex(path);
  // The reader may not hold more than kMaxReleases entries. Each entry must fit its fields, and no
  // file name may contain '#'.
  if (index.count() > releaseinfo::kMaxReleases) __builtin_trap();
  for (const releaseinfo::ReleaseEntry& entry : index.entries) {
    if (!FitsItsField(entry.label, releaseinfo::kLabelWidth) ||
        !FitsItsField(entry.fileName, releaseinfo::kFileNameWidth) ||
        entry.fileName.find('#') != std::string::npos) {
      __builtin_trap();
    }
  }

  // WithCrLf gives nothing for an input that already holds a CR, and then no comparison is made. A
  // copy that could not be written is skipped as well.
  if (std::optional<std::string> crlf = koraie::fuzz::WithCrLf(data, size)) {
    const std::string crlfPath = folder.Write("rel_info_files_crlf", crlf->data(), crlf->size());
    if (!crlfPath.empty() && !SameIndex(index, releaseinfo::ReadReleaseIndex(crlfPath))) __builtin_trap();
  }
  return 0;
}
