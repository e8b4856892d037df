/*
 * Builds STL inputs for tests: a fixed two-facet ASCII solid, and binary STL bytes laid out as an
 * 80-byte header, a little-endian triangle count and 50-byte triangle records. The count-only
 * overload reuses the vector overload with all-zero triangles.
 */
#include "support/stl_builders.h"

#include <cstring>

namespace koraie::test {

namespace {

void AppendLittleEndian(std::string& bytes, std::uint32_t value) {
  // Lowest byte first whatever the host byte order: 0x01020304 appends bytes 04 03 02 01.
  for (int b = 0; b < 4; ++b) bytes += static_cast<char>((value >> (8 * b)) & 0xFF);
}

}  // namespace

const char kAsciiStlCube[] =
    "solid cube\n"
    " facet normal 0 0 1\n  outer loop\n   vertex 0 0 0\n   vertex 10 0 0\n   vertex 0 20 0\n"
    "  endloop\n endfacet\n"
    " facet normal 0 0 1\n  outer loop\n   vertex 10 0 0\n   vertex 10 20 -5\n   vertex 0 20 3\n"
    "  endloop\n endfacet\n"
    "endsolid cube\n";

std::string BinaryStl(const std::vector<StlTriangle>& triangles, const std::string& header,
                      std::optional<std::uint32_t> declared) {
  // A longer header is cut to its first 80 bytes; resize pads a shorter one with NULs.
  std::string bytes = header.substr(0, 80);
  bytes.resize(80, '\0');
  // `declared` lets a test write a count that disagrees with the records, e.g. 5 with only 2
  // triangles following.
  AppendLittleEndian(bytes, declared.value_or(static_cast<std::uint32_t>(triangles.size())));
  for (const StlTriangle& triangle : triangles) {
    for (int normal = 0; normal < 3; ++normal) AppendLittleEndian(bytes, 0);
    for (float value : triangle) {
      std::uint32_t bits = 0;
      // memcpy takes the float's bit pattern as an integer; 3 normal words plus 9 corners give 48
      // bytes, and the 2 attribute bytes make 50.
      std::memcpy(&bits, &value, sizeof bits);
      AppendLittleEndian(bytes, bits);
    }
    bytes += std::string(2, '\0');
  }
  return bytes;
}

std::string BinaryStl(std::uint32_t count, const std::string& header) {
  return BinaryStl(std::vector<StlTriangle>(count, StlTriangle{}), header);
}

}  // namespace koraie::test
