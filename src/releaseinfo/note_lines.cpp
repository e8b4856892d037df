#include "releaseinfo/note_lines.h"

#include "platform/files.h"

namespace koraie::releaseinfo {

NoteLineReader::NoteLineReader(const std::string& path, std::size_t pieceLength) : pieceLength_(pieceLength) {
  if (path.empty()) return;
  // Never waits on a pipe or device, not even one put in the file's place.
  file_.reset(platform::OpenReadStream(path));
}

bool NoteLineReader::Next(std::string& line) {
  line.clear();
  if (!file_ || pieceLength_ == 0) return false;
  std::FILE* file = file_.get();
  bool lineEnd = false;
  // The piece has room for the line end as long as it holds fewer bytes than
  // its length; a full piece leaves the line end for the next one.
  while (line.size() < pieceLength_) {
    const int c = std::getc(file);
    if (c == EOF) break;
    if (c == '\n') {
      lineEnd = true;
      break;
    }
    if (c == '\r') {
      const int next = std::getc(file);
      if (next == '\n' || next == EOF) {
        lineEnd = true;
        break;
      }
      std::ungetc(next, file);
    }
    line.push_back(static_cast<char>(c));
  }
  if (line.empty() && !lineEnd) return false;
  const std::size_t nul = line.find('\0');
  if (nul != std::string::npos) line.resize(nul);
  return true;
}

}  // namespace koraie::releaseinfo
