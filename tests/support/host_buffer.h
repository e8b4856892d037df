#pragma once
// A host's text buffer of 260 bytes for a path, followed by guard bytes that
// the library must never write.
#include <cstring>
#include <string>

namespace koraie::test {

struct HostBuffer {
  static constexpr std::size_t kRoom = 260;

  explicit HostBuffer(const std::string& start = "") {
    std::memset(bytes, '#', sizeof bytes);
    std::memcpy(bytes, start.c_str(), start.size() + 1);
  }
  std::string Text() const { return std::string(bytes); }
  bool GuardIntact() const {
    for (std::size_t i = kRoom; i < sizeof bytes; ++i) {
      if (bytes[i] != '#') return false;
    }
    return true;
  }
  char bytes[kRoom + 40];
};

}  // namespace koraie::test
