// Stand-in DXF translator.
//   roduvev tm=ad i="PART" o="DXF" tr=y|n l="LOG" [d=DIRECTIVES]   part to DXF
//   roduvev tm=da i="DXF" o="PART" tr=y|n l="LOG" [d=DIRECTIVES]   DXF to a legible
//                                                  part without name and sheet
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/standin.h"
#include "support/vkt_part.h"

namespace {

// Writes a minimal DXF: a header naming the format version, then an ENTITIES section with one LINE
// per part segment, each value on its own line after its group code.
std::string PartToDxf(const standin::VktPart& part, bool trace, standin::Log& log) {
  std::string dxf = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n";
  dxf += "0\nSECTION\n2\nENTITIES\n";
  for (const standin::Segment& s : part.segments) {
    // Group code 8 puts the line on layer 0; codes 10/20/30 give the start and 11/21/31 the end
    // point, z always 0.0.
    dxf += "0\nLINE\n8\n0\n10\n" + standin::FormatReal(s.x1) + "\n20\n" + standin::FormatReal(s.y1) +
           "\n30\n0.0\n11\n" + standin::FormatReal(s.x2) + "\n21\n" + standin::FormatReal(s.y2) +
           "\n31\n0.0\n";
    // With tr=y each line's start point is logged as it is written.
    if (trace) log.Line("roduvev: LINE " + standin::FormatReal(s.x1) + "," + standin::FormatReal(s.y1));
  }
  dxf += "0\nENDSEC\n0\nEOF\n";
  return dxf;
}

// Group code and value pairs; the LINE entities become part lines.
bool DxfToPart(const std::string& text, standin::VktPart& part, bool trace, standin::Log& log,
               std::string& error) {
  std::vector<std::string> lines = standin::SplitLines(text);
  // A trailing line without a partner is dropped so every code has a value line: 5 lines give 2
  // pairs.
  if (lines.size() % 2 != 0) lines.pop_back();
  std::vector<std::pair<int, std::string>> pairs;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    // The code may have leading blanks or tabs and must be a number followed by the end or a
    // blank; anything after that blank is ignored, and i + 1 in the error is the code's 1-based
    // line number.
    std::size_t first = lines[i].find_first_not_of(" \t");
    std::string code = first == std::string::npos ? "" : lines[i].substr(first);
    char* end = nullptr;
    long value = std::strtol(code.c_str(), &end, 10);
    if (code.empty() || (*end != '\0' && *end != ' ')) {
      error = "bad group code on line " + std::to_string(i + 1);
      return false;
    }
    std::string data = lines[i + 1];
    // Only leading blanks are cut from the value; ParseReal trims coordinates on both sides
    // itself.
    std::size_t start = data.find_first_not_of(' ');
    data = start == std::string::npos ? "" : data.substr(start);
    pairs.emplace_back(static_cast<int>(value), data);
  }
  // The file must start with group 0 SECTION and end with group 0 EOF; nothing between is checked
  // except LINE entities.
  if (pairs.empty() || pairs.front() != std::make_pair(0, std::string("SECTION"))) {
    error = "the file does not begin with a section";
    return false;
  }
  if (pairs.back() != std::make_pair(0, std::string("EOF"))) {
    error = "the file does not end with EOF";
    return false;
  }
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i] != std::make_pair(0, std::string("LINE"))) continue;
    standin::Segment s;
    // Pairs after LINE up to the next group code 0 belong to the entity; codes other than 10, 20,
    // 11 and 21 are passed over.
    for (++i; i < pairs.size() && pairs[i].first != 0; ++i) {
      double* target = nullptr;
      switch (pairs[i].first) {
        case 10: target = &s.x1; break;
        case 20: target = &s.y1; break;
        case 11: target = &s.x2; break;
        case 21: target = &s.y2; break;
        default: break;
      }
      // One coordinate that does not parse fails the whole file.
      if (target && !standin::ParseReal(pairs[i].second, *target)) {
        error = "bad coordinate " + pairs[i].second;
        return false;
      }
    }
    // Steps back onto the code 0 pair that ended the entity so the outer ++i visits it; a LINE
    // right after another LINE would otherwise be missed.
    --i;
    part.segments.push_back(s);
    if (trace) log.Line("roduvev: LINE " + standin::FormatReal(s.x1) + "," + standin::FormatReal(s.y1));
  }
  return true;
}

// tm=ad turns a legible part into DXF, tm=da turns DXF into a new part with empty name and sheet
// 0; both share the argument checks and the final write.
int Convert(const standin::Arguments& args, standin::Log& log) {
  std::string mode = args.Get("tm");
  if ((mode != "ad" && mode != "da") || args.Get("i").empty() || args.Get("o").empty()) {
    log.Line("roduvev: tm=ad or tm=da, input (i=) and output (o=) are required");
    return standin::kUsageError;
  }
  std::string trace = args.Get("tr");
  if (trace != "y" && trace != "n") {
    log.Line("roduvev: tr= must be y or n");
    return standin::kUsageError;
  }
  if (!standin::DirectivesReadable(args, "roduvev", log)) return standin::kInputError;
  std::string output;
  std::string error;
  standin::VktPart part;
  if (mode == "ad") {
    if (!standin::ReadLegiblePartFile(args.Get("i"), part, error)) {
      log.Line("roduvev: cannot read input part: " + error);
      return standin::kInputError;
    }
    output = PartToDxf(part, trace == "y", log);
  } else {
    std::string text;
    if (!standin::ReadWholeFile(args.Get("i"), text)) {
      log.Line("roduvev: cannot read " + args.Get("i"));
      return standin::kInputError;
    }
    part = standin::NewPart("", 0);
    if (!DxfToPart(text, part, trace == "y", log, error)) {
      log.Line("roduvev: not a readable DXF file: " + error);
      return standin::kInputError;
    }
    output = standin::LegiblePartText(part);
  }
  // A failed write removes the output path, so no partial file remains.
  if (!standin::WriteWholeFile(args.Get("o"), output)) {
    std::remove(args.Get("o").c_str());
    log.Line("roduvev: cannot write " + args.Get("o"));
    return standin::kOutputError;
  }
  // The logged count is of part segments, whichever direction ran.
  log.Line("roduvev: tm=" + mode + ", " + std::to_string(part.segments.size()) + " lines");
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return standin::RunStandIn("roduvev", argc, argv, "l", Convert); }
