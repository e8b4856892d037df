#pragma once
// The VKT Part as the stand-ins read and write it, in its two forms.
//
// Legible form:
//   line 1      the name (at most 70 characters)
//   line 2      13 and thirteen integers: kind, sheet, units, 0, drafting
//               standard, version x 100, 0, 0, 0, date (MMDDYYYY), time (HHMM),
//               0, 0
//   line 3      "ASCII PART"
//   then        one integer (the entity count) and 96 reals (the view block)
//   then        one "LINE x1 y1 x2 y2" line per entity
//
// Binary form: a 512-byte header of little-endian 32-bit words (name in bytes
// 0-69, sheet word 18, byte-order mark word 19, date 20, time 21, length in
// 512-byte blocks word 23, units 26, standard 28, version 29, body length in
// bytes word 36), then the entity lines as text, padded with zero bytes to a
// whole number of blocks. Headers written in the other byte order are read too.
#include <string>
#include <vector>

namespace standin {

struct Segment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct VktPart {
  std::string name;
  int sheet = 1;
  int units = 1;
  int standard = 6;
  int version = 312;
  int date = 0;  // MMDDYYYY
  int time = 0;  // HHMM
  std::vector<Segment> segments;
};

constexpr std::size_t kPartNameWidth = 70;

// A new part stamped with the current local date and time.
VktPart NewPart(const std::string& name, int sheet);

// Reads either form; on failure false and a reason in `error`.
bool ReadPart(const std::string& path, VktPart& part, bool& binary, std::string& error);

// Reads a legible part, the only form the exchange translators take; a
// binary part is refused with a reason in `error`.
bool ReadLegiblePartFile(const std::string& path, VktPart& part, std::string& error);

std::string LegiblePartText(const VktPart& part);
std::string BinaryPartBytes(const VktPart& part);

// A name as it can stand in a part: line ends and other control characters
// become blanks, and it is cut to 70 characters.
std::string CleanPartName(const std::string& name);

}  // namespace standin
