#pragma once
// A PNG file without a compression library: 8-bit RGB rows in zlib "stored"
// blocks, which every reader accepts.
#include <cstdint>
#include <string>
#include <vector>

namespace koraie::ui::win32 {

// `rgb` holds height rows of width pixels, 3 bytes each, top row first.
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace koraie::ui::win32
