#include "forms/source_description.h"

#include <cstdlib>

namespace koraie::forms {

std::string SourceDescription(const partfile::PartInfo& info) {
  return " Part Name: \n   " + info.partName + "\n Sheet = " + info.sheet +
         "\n Format = " + info.format + "\n Date = " + info.date + "\n Time = " + info.time + "\n";
}

std::string SatSourceDescription(const std::string& partName, int sheet, int binaryFlag) {
  return " Part Name = " + partName + "\n Sheet = " + std::to_string(sheet) +
         "\n Format = " + (binaryFlag != 0 ? "Binary" : "ASCII") + "\n";
}

std::string FileNameDescription(const char* word, const std::string& fileName) {
  return std::string(" ") + word + " File Name:\n   " + fileName + "\n";
}

int SheetNumberOf(const std::string& text) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || end == text.c_str() || *end != '\0') return 0;
  return static_cast<int>(value);
}

}  // namespace koraie::forms
