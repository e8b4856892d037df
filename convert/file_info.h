#pragma once
// koraie-convert info: each file as the import browser lists it.
#include <cstdio>
#include <string>
#include <vector>

namespace koraie::convert {

// Writes a row per file (size, type, modified, part) to `out`, as a table
// or as a JSON array; 0 when every file could be read, else 1.
int ShowFileInfo(const std::vector<std::string>& paths, bool json, std::FILE* out);

}  // namespace koraie::convert
