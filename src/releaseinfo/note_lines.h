#pragma once
// Line reading shared by the release notes readers. Lines come in pieces of a
// bounded length, the line end counted in the piece: a line longer than the
// piece is read as several lines.
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace koraie::releaseinfo {

class NoteLineReader {
 public:
  // Opens `path` for reading. A folder, a device or a pipe is not opened:
  // reading it could fail or never end.
  NoteLineReader(const std::string& path, std::size_t pieceLength);

  bool IsOpen() const { return file_ != nullptr; }

  // The next piece without its line end; false at the end of the file, on a
  // read error, or when the file is not open. A piece holds at most
  // `pieceLength` bytes, the line end included: "\n", or "\r\n", which counts
  // as one line end like "\n" so that both kinds of file read alike (a "\r"
  // that ends the file ends its line too). The text ends at its first NUL
  // byte, as every text of the library does.
  bool Next(std::string& line);

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
  std::size_t pieceLength_;
};

}  // namespace koraie::releaseinfo
