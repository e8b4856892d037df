#include "import/iges_part_name.h"

#include <cctype>
#include <cstdio>

#include "naming/fields.h"
#include "platform/files.h"

namespace koraie::import {

namespace {

// Characters read of each line; the rest of a longer line counts as the next
// line, as with a bounded line read.
constexpr std::size_t kLineLimit = 99;
constexpr std::size_t kNameColumns = 72;
constexpr std::size_t kSectionColumn = 72;  // from 0: the 73rd character
constexpr int kStartSectionLine = 3;

// One line of at most kLineLimit characters with its line end; false at the
// end of the file before any character. Text after a NUL byte is not part
// of the line.
bool ReadLine(std::FILE* file, std::string& line) {
  line.clear();
  int c = 0;
  while (line.size() < kLineLimit && (c = std::fgetc(file)) != EOF) {
    line.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  if (line.empty()) return false;
  const std::size_t nul = line.find('\0');
  if (nul != std::string::npos) line.erase(nul);
  return true;
}

// The decimal number at the start of `text` after blanks, as a C reader
// takes it; 0 when there is none.
long NumberAt(const std::string& text, std::size_t from) {
  std::size_t i = from;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    if (value > 100000) return 0;  // far from 3 already; no overflow
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

}  // namespace

std::string IgesPartNameOf(const std::string& path) {
  // A pipe or device put in the file's place is not waited on.
  std::FILE* file = platform::OpenReadStream(path, true);
  if (!file) return std::string();
  std::string line;
  bool third = true;
  for (int i = 0; i < 3 && third; ++i) third = ReadLine(file, line);
  std::fclose(file);
  if (!third) return std::string();

  if (!line.empty()) line.pop_back();  // the line end
  if (line.size() <= kSectionColumn || line[kSectionColumn] != 'S' ||
      NumberAt(line, kSectionColumn + 1) != kStartSectionLine) {
    return std::string();
  }
  line.erase(kNameColumns);
  const std::size_t end = line.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}

}  // namespace koraie::import
