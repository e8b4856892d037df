#pragma once
// A host's text buffer for a path, as the header sizes it, followed by guard
// bytes that the library must never write.
#include <cstring>
#include <string>

#include "koraie/koraie.h"

namespace koraie::test {

struct HostBuffer {
  static constexpr std::size_t kRoom = KORAIE_PATH_SIZE;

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
