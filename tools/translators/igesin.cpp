// Stand-in IGES reader: the line entities (type 110) of a fixed-column IGES
// file become a legible VKT Part with the given name and sheet.
//   igesin logit=no i="IN" o="OUT" name="NAME" sheet=N ds=a|d l="LOG" [d=DIRECTIVES]
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/standin.h"
#include "support/vkt_part.h"

namespace {

constexpr int kAnsiStandard = 6;
constexpr int kDinStandard = 1;

// Records of an IGES file grouped by section letter and kept in file order; ReadLines indexes the
// D and P vectors by the 1-based sequence numbers those sections use.
struct IgesFile {
  std::map<char, std::vector<std::string>> sections;  // data columns 1-72
};

// Sorts every line into iges.sections by the letter in column 73 and rejects the file at the first
// line that is shorter or carries another letter; an empty text fails the section check below.
bool ReadIges(const std::string& text, IgesFile& iges, std::string& error) {
  int lineNumber = 0;
  for (const std::string& line : standin::SplitLines(text)) {
    ++lineNumber;
    if (line.size() < 73 || std::string("SGDPT").find(line[72]) == std::string::npos) {
      error = "line " + std::to_string(lineNumber) + " has no section letter in column 73";
      return false;
    }
    iges.sections[line[72]].push_back(line.substr(0, 72));
  }
  if (iges.sections['S'].empty() || iges.sections['G'].empty() || iges.sections['T'].empty()) {
    error = "start, global or terminate section missing";
    return false;
  }
  // Each directory entry takes two records; operator[] here also inserts an empty 'D' vector, so
  // the at('D') in ReadLines finds one even for a file without a directory section.
  if (iges.sections['D'].size() % 2 != 0) {
    error = "directory section has an odd number of lines";
    return false;
  }
  return true;
}

// Accepts text that is one whole integer with blanks before or after it, so a right-aligned
// 8-column field such as "     110" passes and an all-blank field fails.
bool ParseInteger(const std::string& text, long& value) {
  std::istringstream in(text);
  return static_cast<bool>(in >> value) && (in >> std::ws).eof();
}

// Turns each directory entry of type 110 into a part segment and counts entries of other types in
// skipped; the first malformed entry stops the whole read.
bool ReadLines(const IgesFile& iges, standin::VktPart& part, int& skipped, std::string& error) {
  const std::vector<std::string>& directory = iges.sections.at('D');
  const std::vector<std::string>& parameters = iges.sections.count('P') ? iges.sections.at('P')
                                                                         : std::vector<std::string>();
  for (std::size_t i = 0; i + 1 < directory.size(); i += 2) {
    long type = 0, pointer = 0, count = 0;
    // Fields are 8 columns wide: type and 1-based parameter pointer come from the first record,
    // the parameter line count from columns 25-32 of the second.
    if (!ParseInteger(directory[i].substr(0, 8), type) ||
        !ParseInteger(directory[i].substr(8, 8), pointer) ||
        !ParseInteger(directory[i + 1].substr(24, 8), count)) {
      error = "bad directory entry " + std::to_string(i + 1);
      return false;
    }
    if (type != 110) {
      ++skipped;
      continue;
    }
    // Pointer 3 with count 2 needs parameter records 3 and 4, so pointer - 1 + count = 4 must not
    // exceed the section's size.
    if (pointer < 1 || count < 1 || static_cast<std::size_t>(pointer - 1 + count) > parameters.size()) {
      error = "directory entry " + std::to_string(i + 1) + " points outside the parameter section";
      return false;
    }
    std::string data;
    // Only columns 1-64 of a parameter record hold data; the records of one entity are joined
    // before splitting at commas.
    for (long k = 0; k < count; ++k) data += parameters[static_cast<std::size_t>(pointer - 1 + k)].substr(0, 64);
    // Everything from the record delimiter ';' on is dropped; with no ';' the whole text is kept.
    data = data.substr(0, data.find(';'));
    std::vector<double> values;
    std::stringstream items(data);
    std::string item;
    while (std::getline(items, item, ',')) {
      double value = 0;
      if (!standin::ParseReal(item, value)) {
        error = "bad parameter data of entry " + std::to_string(i + 1);
        return false;
      }
      values.push_back(value);
    }
    // The values are the type, then x1, y1, z1, x2, y2, z2; the z values at indexes 3 and 6 are
    // not kept.
    if (values.size() < 7) {
      error = "line entity " + std::to_string(i + 1) + " has too few parameters";
      return false;
    }
    part.segments.push_back({values[1], values[2], values[4], values[5]});
  }
  return true;
}

// All arguments are checked before any file is touched; the log ends with the counts of read and
// skipped entities.
int Convert(const standin::Arguments& args, standin::Log& log) {
  if (args.Get("i").empty() || args.Get("o").empty() || !args.Has("name")) {
    log.Line("igesin: input (i=), output (o=) and name= are required");
    return standin::kUsageError;
  }
  std::string standard = args.Get("ds");
  if (standard != "a" && standard != "d") {
    log.Line("igesin: ds= must be a or d");
    return standin::kUsageError;
  }
  // A missing sheet= reads as empty text and fails; the range check keeps the later cast to int
  // exact.
  long sheet = 0;
  if (!ParseInteger(args.Get("sheet"), sheet) || sheet < std::numeric_limits<int>::min() ||
      sheet > std::numeric_limits<int>::max()) {
    log.Line("igesin: bad sheet number sheet=" + args.Get("sheet"));
    return standin::kUsageError;
  }
  if (!standin::DirectivesReadable(args, "igesin", log)) return standin::kInputError;
  std::string text;
  if (!standin::ReadWholeFile(args.Get("i"), text)) {
    log.Line("igesin: cannot read " + args.Get("i"));
    return standin::kInputError;
  }
  IgesFile iges;
  standin::VktPart part = standin::NewPart(args.Get("name"), static_cast<int>(sheet));
  part.standard = standard == "a" ? kAnsiStandard : kDinStandard;
  int skipped = 0;
  std::string error;
  if (!ReadIges(text, iges, error) || !ReadLines(iges, part, skipped, error)) {
    log.Line("igesin: not a readable IGES file: " + error);
    return standin::kInputError;
  }
  // A failed write removes whatever o= holds, so no partial part remains.
  if (!standin::WriteWholeFile(args.Get("o"), standin::LegiblePartText(part))) {
    std::remove(args.Get("o").c_str());
    log.Line("igesin: cannot write " + args.Get("o"));
    return standin::kOutputError;
  }
  // logit=no drops only the line naming the input; the counts are always logged.
  if (args.Get("logit") != "no") log.Line("igesin: read " + args.Get("i"));
  log.Line("igesin: " + std::to_string(part.segments.size()) + " line entities read, " +
           std::to_string(skipped) + " other entities skipped");
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return standin::RunStandIn("igesin", argc, argv, "l", Convert); }
