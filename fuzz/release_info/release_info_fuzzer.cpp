// The fuzz input becomes a release information file: the viewer reads its
// titles and the texts of a few features. Titles fit their field, texts are
// whole pieces each ended by CR LF, and a CR LF copy reads the same.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_input_file.h"
#include "line_ends.h"
#include "releaseinfo/release_notes.h"

namespace releaseinfo = koraie::releaseinfo;

namespace {

// Features 1, 2 and 10 (whose key starts like that of 1) and numbers no
// title gives, which must read as safely.
constexpr int kFeatures[] = {1, 2, 10, 0, -1, 11};

bool TitlesFit(const std::vector<std::string>& titles) {
  if (titles.size() > releaseinfo::kMaxFeatures) return false;
  for (const std::string& title : titles) {
    if (title.size() > releaseinfo::kIndexPieceLength || title.size() >= releaseinfo::kTitleWidth ||
        title == "##END" || title.find('\n') != std::string::npos || title.find('\0') != std::string::npos) {
      return false;
    }
  }
  return true;
}

// A feature text is one of the two fixed texts, or lines each ended by
// "\r\n", none longer than a piece and none beginning with "##END".
bool TextIsWellFormed(const std::string& text) {
  if (text == releaseinfo::kFeatureNotAvailable) return true;
  if (text.find('\0') != std::string::npos) return false;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) return false;
    const std::string line = text.substr(start, end - start);
    if (line.size() > releaseinfo::kSectionPieceLength || line.rfind("##END", 0) == 0 ||
        line.find('\n') != std::string::npos) {
      return false;
    }
    start = end + 2;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const koraie::fuzz::FuzzInputFolder folder;
  const std::string path = folder.Write("rel_info", data, size);
  if (path.empty()) return 0;

  const std::vector<std::string> titles = releaseinfo::ReadFeatureTitles(path);
  if (!TitlesFit(titles)) __builtin_trap();
  std::vector<std::string> texts;
  for (const int feature : kFeatures) {
    texts.push_back(releaseinfo::ReadFeatureText(path, feature));
    if (!TextIsWellFormed(texts.back())) __builtin_trap();
  }

  if (std::optional<std::string> crlf = koraie::fuzz::WithCrLf(data, size)) {
    const std::string crlfPath = folder.Write("rel_info_crlf", crlf->data(), crlf->size());
    if (crlfPath.empty()) return 0;
    if (releaseinfo::ReadFeatureTitles(crlfPath) != titles) __builtin_trap();
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (releaseinfo::ReadFeatureText(crlfPath, kFeatures[i]) != texts[i]) __builtin_trap();
    }
  }
  return 0;
}
