#pragma once
// STL files for tests: a small ASCII solid and binary files built to order.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace koraie::test {

// Two facets of an ASCII solid "cube".
extern const char kAsciiStlCube[];

using StlTriangle = std::array<float, 9>;  // three corners, x y z each

// A binary STL: the 80-byte header (`header`, NUL-padded), the triangle
// count (`declared`, else the number of triangles) and one 50-byte record per
// triangle (a zero normal, the corners, a zero attribute).
std::string BinaryStl(const std::vector<StlTriangle>& triangles, const std::string& header = "",
                      std::optional<std::uint32_t> declared = std::nullopt);

// The same with `count` triangles whose corners are all zero.
std::string BinaryStl(std::uint32_t count, const std::string& header = "");

}  // namespace koraie::test
