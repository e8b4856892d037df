/*
 * Writes an uncompressed 8-bit RGB PNG. EncodePng puts filter byte 0 before each row and wraps the
 * rows in a zlib stream of stored deflate blocks. The header, the data and the end chunk are then
 * each framed with a length and a CRC.
 */
#include "ui/backends/win32/png_file.h"

#include <algorithm>
#include <array>

namespace koraie::ui::win32 {

namespace {

// Table-driven CRC-32 over bytes[from..end). The table is built once, on the first call.
std::uint32_t Crc32(const std::string& bytes, std::size_t from) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Register starts all ones and is inverted at the end.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i) {
    crc = table[(crc ^ static_cast<std::uint8_t>(bytes[i])) & 0xFF] ^ (crc >> 8);
  }
  return crc ^ 0xFFFFFFFFu;
}

void BigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void Chunk(std::string& png, const char* type, const std::string& data) {
  BigEndian(png, static_cast<std::uint32_t>(data.size()));
  // The CRC starts at the chunk type, so it covers type and data but not the length.
  const std::size_t start = png.size();
  png += type;
  png += data;
  BigEndian(png, Crc32(png, start));
}

// The zlib stream of `raw` in stored blocks of at most 65535 bytes.
std::string StoredZlib(const std::string& raw) {
  // Each stored block is a final-flag byte, its length in two bytes low first, then that length
  // inverted. 70000 raw bytes give a block of 65535 that is not last, then a last block of 4465.
  std::string out = "\x78\x01";
  std::size_t at = 0;
  do {
    // The do-while makes empty input still give one empty last block.
    const std::size_t size = std::min<std::size_t>(65535, raw.size() - at);
    const bool last = at + size == raw.size();
    // Only the block that reaches the end of `raw` is marked last.
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<char>(size & 0xFF));
    out.push_back(static_cast<char>(size >> 8));
    out.push_back(static_cast<char>(~size & 0xFF));
    out.push_back(static_cast<char>((~size >> 8) & 0xFF));
    out.append(raw, at, size);
    at += size;
  } while (at < raw.size());
  // The Adler-32 of the raw bytes closes the stream, high word first.
  std::uint32_t a = 1, b = 0;  // Adler-32
  for (char c : raw) {
    a = (a + static_cast<std::uint8_t>(c)) % 65521;
    b = (b + a) % 65521;
  }
  BigEndian(out, (b << 16) | a);
  return out;
}

}  // namespace

// rgb must hold height rows of width * 3 bytes, top row first. A 2 by 1 image gives 7 raw bytes:
// the filter byte and 6 colour bytes.
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgb) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  std::string raw;
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Filter type 0 stores the row unchanged.
    raw.push_back(0);  // no filter
    raw.append(reinterpret_cast<const char*>(rgb.data()) + static_cast<std::size_t>(y) * rowBytes,
               rowBytes);
  }
  std::string header;
  BigEndian(header, static_cast<std::uint32_t>(width));
  BigEndian(header, static_cast<std::uint32_t>(height));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
  std::string png = "\x89PNG\r\n\x1a\n";
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", StoredZlib(raw));
  Chunk(png, "IEND", std::string());
  return png;
}

}  // namespace koraie::ui::win32
