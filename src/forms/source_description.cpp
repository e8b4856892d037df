/*
 * Formats the multi-line "From" texts, each line starting with a space and ending with a newline.
 */
#include "forms/source_description.h"

namespace koraie::forms {

std::string SourceDescription(const partfile::PartInfo& info) {
  // Fields are joined as given, so an empty field leaves its label with nothing after it.
  return " Part Name: \n   " + info.partName + "\n Sheet = " + info.sheet +
         "\n Format = " + info.format + "\n Date = " + info.date + "\n Time = " + info.time + "\n";
}

std::string SatSourceDescription(const std::string& partName, int sheet, int binaryFlag) {
  // Any nonzero binaryFlag reads as Binary, and zero reads as ASCII.
  return " Part Name = " + partName + "\n Sheet = " + std::to_string(sheet) +
         "\n Format = " + (binaryFlag != 0 ? "Binary" : "ASCII") + "\n";
}

std::string FileNameDescription(const char* word, const std::string& fileName) {
  return std::string(" ") + word + " File Name:\n   " + fileName + "\n";
}

}  // namespace koraie::forms
