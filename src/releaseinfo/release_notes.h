#pragma once
// The release notes files: an index of releases and one information file per
// release, with a block of feature titles and one section of text per
// feature. All of them are plain text in the release notes folder.
#include <cstddef>
#include <string>
#include <vector>

namespace koraie::releaseinfo {

// Name of the index file in the release notes folder.
inline constexpr char kIndexFileName[] = "rel_info_files";

inline constexpr std::size_t kMaxReleases = 5;
inline constexpr std::size_t kMaxFeatures = 10;
// Widths of the fields the texts are kept in, the terminating NUL included.
inline constexpr std::size_t kLabelWidth = 20;
inline constexpr std::size_t kFileNameWidth = 256;
inline constexpr std::size_t kTitleWidth = 80;
// Longest piece of a line read at once, the line end included.
inline constexpr std::size_t kIndexPieceLength = 78;
inline constexpr std::size_t kSectionPieceLength = 98;

// Texts shown in place of a feature's text.
inline constexpr char kInfoFileNotOpened[] = "error opening info file!";
inline constexpr char kFeatureNotAvailable[] = "Feature information not available.";

struct ReleaseEntry {
  std::string label;     // at most kLabelWidth - 1 characters
  std::string fileName;  // at most kFileNameWidth - 1 characters
};

struct ReleaseIndex {
  std::vector<ReleaseEntry> entries;  // at most kMaxReleases, in file order
  std::size_t count() const { return entries.size(); }
};

// The folder of the release notes: KORA_IE_RELEASE_NOTES when set, else the
// folder fixed when the library was built.
std::string ReleaseNotesFolder();

// A file of the release notes folder: folder, separator, name.
std::string NotesFilePath(const std::string& folder, const std::string& name);
// The index file of the release notes folder.
std::string IndexFilePath(const std::string& folder);

// The first kMaxReleases entry lines of an index: each line holding a "#" is
// split at its last "#" into label and file name; other lines are skipped.
// An index that cannot be opened has no entries.
ReleaseIndex ReadReleaseIndex(const std::string& path);

// The first kMaxFeatures lines between a line "##TITLES" and a line "##END"
// (or the end of the file); none when the file cannot be opened or holds no
// title block.
std::vector<std::string> ReadFeatureTitles(const std::string& path);

// The text of feature `feature`: the lines after the first line equal to
// "##" and the number, up to a line beginning with "##END", each followed by
// "\r\n". kInfoFileNotOpened when the file cannot be opened,
// kFeatureNotAvailable when the section is missing or has no end.
std::string ReadFeatureText(const std::string& path, int feature);

}  // namespace koraie::releaseinfo
