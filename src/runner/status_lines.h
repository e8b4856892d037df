#pragma once
// The status lines a translation leaves for the results window.
#include <string>
#include <string_view>

namespace koraie::runner {

// "<word> File generated.......\r\nLocation = <path>\r\n\r\n"
std::string GeneratedStatus(std::string_view word, const std::string& path);

// "<word> File not generated.......\r\n\r\n"
std::string NotGeneratedStatus(std::string_view word);

}  // namespace koraie::runner
