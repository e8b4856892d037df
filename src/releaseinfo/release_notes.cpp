/*
 * Finds the release notes folder and reads its plain-text files through NoteLineReader: the index
 * split into labels and file names, the title block of an information file, and one feature's
 * section. Each reader opens its own NoteLineReader, so the calls share no state and may come in
 * any order.
 */
#include "releaseinfo/release_notes.h"

#include <optional>

#include "naming/fields.h"
#include "platform/environment.h"
#include "releaseinfo/note_lines.h"
#include "releaseinfo/release_notes_folder.h"

namespace koraie::releaseinfo {

namespace {

constexpr char kTitlesLine[] = "##TITLES";
constexpr char kEndLine[] = "##END";

// The text as it fits a field of `width` bytes with its terminating NUL.
std::string FitField(const std::string& text, std::size_t width) { return text.substr(0, width - 1); }

}  // namespace

std::string ReleaseNotesFolder() {
  if (std::optional<std::string> folder = platform::GetEnv("KORA_IE_RELEASE_NOTES")) return *folder;
  return BuiltInReleaseNotesFolder();
}

std::string NotesFilePath(const std::string& folder, const std::string& name) {
  return naming::JoinPath(folder, name);
}

std::string IndexFilePath(const std::string& folder) { return NotesFilePath(folder, kIndexFileName); }

ReleaseIndex ReadReleaseIndex(const std::string& path) {
  ReleaseIndex index;
  NoteLineReader lines(path, kIndexPieceLength);
  std::string line;
  while (index.entries.size() < kMaxReleases && lines.Next(line)) {
    // Splitting at the last "#" lets a label hold "#" itself: "v1#2#notes.txt" gives the label
    // "v1#2" and the file "notes.txt".
    const std::size_t mark = line.rfind('#');
    if (mark == std::string::npos) continue;
    // FitField keeps width - 1 characters, so a label keeps at most 19.
    index.entries.push_back(
        {FitField(line.substr(0, mark), kLabelWidth), FitField(line.substr(mark + 1), kFileNameWidth)});
  }
  return index;
}

std::vector<std::string> ReadFeatureTitles(const std::string& path) {
  std::vector<std::string> titles;
  NoteLineReader lines(path, kIndexPieceLength);
  std::string line;
  // Lines before the block are passed over.
  while (lines.Next(line) && line != kTitlesLine) continue;
  // Titles are read in index-length pieces, so an over-long title line arrives as several pieces,
  // each counted as a title.
  while (titles.size() < kMaxFeatures && lines.Next(line) && line != kEndLine) {
    titles.push_back(FitField(line, kTitleWidth));
  }
  return titles;
}

std::string ReadFeatureText(const std::string& path, int feature) {
  NoteLineReader lines(path, kSectionPieceLength);
  if (!lines.IsOpen()) return kInfoFileNotOpened;
  // Feature 3 gives "##3". The line must equal it exactly, so "##3 " with a trailing blank does
  // not match.
  const std::string key = "##" + std::to_string(feature);
  std::string line;
  while (lines.Next(line)) {
    if (line != key) continue;
    std::string text;
    while (lines.Next(line)) {
      // Unlike the title block, only the prefix is compared, so "##END" and "##ENDX" both end the
      // section.
      if (line.compare(0, sizeof kEndLine - 1, kEndLine) == 0) return text;
      text += line;
      // A line longer than a section piece is split, and CR LF is added after each piece too.
      text += "\r\n";
    }
    // The file ran out before an end line. Only the first matching key is tried.
    break;
  }
  return kFeatureNotAvailable;
}

}  // namespace koraie::releaseinfo
