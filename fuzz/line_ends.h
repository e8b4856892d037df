#pragma once
// The same text with other line ends, for readers that must read "\n" and
// "\r\n" files alike.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace koraie::fuzz {

// The bytes with every "\n" written as "\r\n"; nothing when they hold a
// "\r" already, whose meaning the change could alter.
inline std::optional<std::string> WithCrLf(const uint8_t* data, std::size_t size) {
  std::string text;
  text.reserve(size + size / 8);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\r') return std::nullopt;
    if (data[i] == '\n') text.push_back('\r');
    text.push_back(static_cast<char>(data[i]));
  }
  return text;
}

}  // namespace koraie::fuzz
