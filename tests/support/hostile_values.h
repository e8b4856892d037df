#pragma once
// Values that a shell would act on, for tests that check they reach a
// translator as plain words and run nothing else.
#include <string>
#include <vector>

namespace koraie::test {

// {M} in a value stands for the path of a marker file that a shell acting on
// the value would create.
extern const std::vector<std::string> kHostileValues;

// Whether the file system takes `name` as a file or folder name (Windows
// refuses control characters and <>:"/\|?*, and drops blanks and dots at
// the end): values it refuses cannot be tried as names there.
bool NameAllowedHere(const std::string& name);

// `value` with every {M} replaced by `marker`.
std::string WithMarker(std::string value, const std::string& marker);

}  // namespace koraie::test
