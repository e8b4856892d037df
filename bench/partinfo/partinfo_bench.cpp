// Runs GetPartInfo over a folder of 10,000 generated files of every kind and
// prints the files per second of the best of several passes.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "partfile/part_info.h"
#include "platform/files.h"
#include "support/part_builders.h"

namespace {

using koraie::test::BinaryPart;
using koraie::test::BinaryPartHeader;
using koraie::test::LegibleHeader;
using koraie::test::LegiblePart;

// Returns ten contents, written to the files in turn, so six in ten files are VKT parts or
// patterns and the rest are other kinds. The binary parts declare 40000 bytes; one is in the other
// byte order, and one has sheet -1 for a pattern. The legible part is padded with 20000 blanks; a
// legible pattern, a pen table, a bytes file and plain text complete the set.
std::vector<std::string> Contents() {
  BinaryPartHeader binary;
  binary.size = 40000;
  BinaryPartHeader otherOrder = binary;
  otherOrder.otherByteOrder = true;
  BinaryPartHeader pattern = binary;
  pattern.sheet = -1;
  LegibleHeader legible;
  std::string legiblePart = LegiblePart(legible) + std::string(20000, ' ') + "\n";
  legible.type = "ASCII PATTERN";
  std::string legiblePattern = LegiblePart(legible);
  // The eight bytes are given with an explicit length because they hold a zero byte, which would
  // end a plain C string early; the file is padded to 4096 bytes.
  std::string cgm = koraie::test::BytesFile(std::string("\x49\x1C\x3D\x00\x20\x4D\x45\x43", 8), 4096);
  // Parts are the common case in a folder of parts; the other kinds are mixed in.
  return {BinaryPart(binary),
          BinaryPart(binary),
          BinaryPart(otherOrder),
          legiblePart,
          legiblePart,
          BinaryPart(pattern),
          legiblePattern,
          koraie::test::LegibleTable("PENS", "VKT PEN TABLE"),
          cgm,
          "hello\n1 2\nworld\n"};
}

}  // namespace

int main() {
  const int kFiles = 10000;
  std::string folder = koraie::platform::MakeTemporaryFolder("koraie-bench-");
  if (folder.empty()) {
    std::fprintf(stderr, "no temporary folder\n");
    return 1;
  }
  std::vector<std::string> contents = Contents();
  std::vector<std::string> paths;
  for (int i = 0; i < kFiles; ++i) {
    // Every file gets the .kpr extension whatever its content, so GetPartInfo must tell the kind
    // from the bytes: file 13 holds contents[3], the padded legible part.
    paths.push_back(folder + "/file" + std::to_string(i) + ".kpr");
    std::ofstream(paths.back(), std::ios::binary) << contents[i % contents.size()];
  }

  double best = 0;
  int parts = 0;
  for (int pass = 0; pass < 5; ++pass) {
    // The count is reset on each pass, so the printed number of parts comes from the last pass.
    parts = 0;
    auto start = std::chrono::steady_clock::now();
    for (const std::string& path : paths) {
      koraie::partfile::PartInfo info;
      // Only a status of zero counts the file as a VKT part; any other status just skips it.
      if (koraie::partfile::GetPartInfo(path, info) == 0) ++parts;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The rate is a rate per second, so the best pass is the highest value, not the lowest time.
    best = std::max(best, kFiles / seconds);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::printf("GetPartInfo: %d files (%d VKT Parts), best of 5 passes: %.0f files/second\n", kFiles, parts, best);
  return 0;
}
