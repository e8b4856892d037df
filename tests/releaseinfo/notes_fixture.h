#pragma once
// Files and folders the release notes readers are pointed at in the tests.
#include <cstddef>
#include <string>

#include "platform/files.h"
#include "support/test_support.h"

namespace koraie::releaseinfo::test {

using koraie::test::TempFolder;

// The bytes of a literal up to its terminating NUL, NUL bytes inside kept.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

// Writes `content` as the file `name` of the folder; returns its path.
inline std::string WriteNotes(const TempFolder& folder, const std::string& name, const std::string& content) {
  const std::string path = folder.File(name);
  koraie::test::WriteFile(path, content);
  return path;
}

// Paths that exist but are no readable text file, and one that does not
// exist. Reading a fifo without a writer would never end; on Windows the
// special file is a device.
struct UnreadablePaths {
  explicit UnreadablePaths(const TempFolder& folder)
      : missing(folder.File("missing")),
        directory(folder.File("folder")),
        fifo(koraie::test::MakeSpecialFile(folder)) {
    platform::MakeFolder(directory);
  }
  // Both special paths were made, so a test on them can tell them apart
  // from the missing one.
  bool Made() const { return platform::IsDirectory(directory) && platform::IsSpecialFile(fifo); }
  std::string missing;
  std::string directory;
  std::string fifo;
};

}  // namespace koraie::releaseinfo::test
