#pragma once
// Readable texts for the system error numbers that platform calls return.
#include <string>

namespace koraie::platform {

// The system's description of `errorNumber`, such as "Permission denied".
std::string ErrorText(int errorNumber);

}  // namespace koraie::platform
