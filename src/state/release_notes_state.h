#pragma once
// The release notes viewer's tables. They keep their last content between
// calls, as fixed tables with a count: an opening that finds no index still
// knows the first release's file name from an earlier opening.
#include <array>
#include <cstddef>
#include <string>

namespace koraie::state {

constexpr std::size_t kMaxReleases = 5;
constexpr std::size_t kMaxFeatureTitles = 10;

struct ReleaseEntry {
  std::string label;
  std::string fileName;  // the release's information file, in the notes folder
};

struct ReleaseNotesState {
  std::array<ReleaseEntry, kMaxReleases> releases;
  std::size_t releaseCount = 0;
  std::array<std::string, kMaxFeatureTitles> titles;  // of the current release
  std::size_t titleCount = 0;
  std::string currentInformationFile;  // full path of the current release's file
};

// The one process-wide record.
ReleaseNotesState& ReleaseNotes();

}  // namespace koraie::state
