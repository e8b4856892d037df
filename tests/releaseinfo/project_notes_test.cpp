// The project's own release notes, read as the viewer reads them: every
// release listed has its information file, every title its text, and
// nothing is cut or split by the readers' limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "releaseinfo/release_notes.h"
#include "support/test_support.h"

namespace koraie::releaseinfo {
namespace {

// Plain ASCII lines ended by a line feed, each short enough to be read
// as one piece.
void ExpectPlainLines(const std::string& path) {
  const std::string content = koraie::test::ReadFile(path);
  ASSERT_FALSE(content.empty()) << path;
  EXPECT_EQ(content.back(), '\n') << path;
  std::size_t lineLength = 0;
  int lineNumber = 1;
  for (const char c : content) {
    if (c == '\n') {
      EXPECT_LT(lineLength, kIndexPieceLength) << path << ":" << lineNumber;
      lineLength = 0;
      ++lineNumber;
      continue;
    }
    ++lineLength;
    EXPECT_TRUE(c >= ' ' && c <= '~') << path << ":" << lineNumber << " holds byte " << int(c);
  }
}

TEST(ProjectNotes, ReadAsTheViewerReadsThem) {
  koraie::test::EnvGuard env;
  env.Unset("KORA_IE_RELEASE_NOTES");
  const std::string folder = ReleaseNotesFolder();
  const std::string indexPath = IndexFilePath(folder);
  ExpectPlainLines(indexPath);

  const ReleaseIndex index = ReadReleaseIndex(indexPath);
  ASSERT_GE(index.count(), 2u);
  // The newest release comes first, the first one last.
  EXPECT_EQ(index.entries.back().label.rfind("0.1", 0), 0u) << index.entries.back().label;
  for (const std::string& line : koraie::test::ReadLines(indexPath)) {
    const std::size_t mark = line.rfind('#');
    if (mark != std::string::npos) {
      EXPECT_LE(mark, kLabelWidth - 1) << "label cut: " << line;
    }
  }

  for (const ReleaseEntry& release : index.entries) {
    SCOPED_TRACE(release.label);
    const std::string infoPath = NotesFilePath(folder, release.fileName);
    ExpectPlainLines(infoPath);
    const std::vector<std::string> titles = ReadFeatureTitles(infoPath);
    ASSERT_FALSE(titles.empty());
    ASSERT_LE(titles.size(), kMaxFeatures);
    for (std::size_t n = 1; n <= titles.size(); ++n) {
      const std::string text = ReadFeatureText(infoPath, static_cast<int>(n));
      EXPECT_FALSE(titles[n - 1].empty()) << "feature " << n;
      EXPECT_NE(text, kFeatureNotAvailable) << titles[n - 1];
      EXPECT_NE(text, kInfoFileNotOpened) << titles[n - 1];
      EXPECT_FALSE(text.empty()) << titles[n - 1];
    }
    // No section is left without a title to open it.
    EXPECT_EQ(ReadFeatureText(infoPath, static_cast<int>(titles.size()) + 1), kFeatureNotAvailable);
  }
}

}  // namespace
}  // namespace koraie::releaseinfo
