#pragma once
// Fixed-width text fields, blank-padded on the right, and the little-endian
// words of a file head. Inside the part file library every text is such a
// field; conversion to ordinary text happens only at the library's edges.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace koraie::partfile {

// Position (from 1) of the last non-blank character among the first `width`
// characters of the field; 0 when they are all blanks or the width is below 1.
int TrimmedLength(std::string_view field, int width);

// The first `width` characters of the field as plain text: cut at the first
// NUL, trailing blanks dropped, every letter lowered when `lower` is set.
std::string ToCString(std::string_view field, std::size_t width, bool lower);

// The field of `width` columns receives min(count, width) bytes of the buffer
// from byte position `start` (counted from 1), then blanks. Bytes outside the
// buffer count as blanks.
void ExtractChars(const unsigned char* buffer, std::size_t bufferSize, int start, int count, std::string& field,
                  std::size_t width);

// True when the field is exactly `word` followed by blanks only.
bool FieldHolds(std::string_view field, std::string_view word);

// The 32-bit word at byte offset 4 * index, read little-endian. The caller
// makes sure the buffer holds it.
inline std::uint32_t WordAt(const unsigned char* buffer, std::size_t index) {
  const unsigned char* p = buffer + 4 * index;
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

inline std::int32_t SignedWordAt(const unsigned char* buffer, std::size_t index) {
  return static_cast<std::int32_t>(WordAt(buffer, index));
}

}  // namespace koraie::partfile
