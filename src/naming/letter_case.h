#pragma once
// ASCII letter case: comparisons of names and switches, lower-case file names.
// Bytes above 127 are left as they are.
#include <string>
#include <string_view>

namespace koraie::naming {

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Turns every ASCII capital into its small letter.
void ToLowerAscii(std::string& text);

}  // namespace koraie::naming
