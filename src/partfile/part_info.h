#pragma once
// What the export and import drivers learn about a VKT Part file before
// converting it: name, sheet, form, date and time.
#include <string>
#include <string_view>

namespace koraie::partfile {

struct PartInfo {
  std::string partName;  // at most 70 characters
  std::string sheet;     // decimal text, at most 4 characters
  std::string format;    // "ASCII " for a legible part, "Binary" for a binary one
  std::string date;      // xx/xx/ccyy, at most 10 characters
  std::string time;      // HH:MM
};

// A sheet text as a decimal number; 0 when it is empty or not a number.
int SheetNumberOf(const std::string& text);

// Fills `info` and returns 0 for a VKT Part; any other status leaves `info`
// as it was: -1 another known kind or an unreadable file, -2 a file not to be
// used, -3 a legible part with a bad body, 23 no free record file slot, other
// positive values the system's error number (2 for a missing file).
int GetPartInfo(const std::string& path, PartInfo& info);

// The fixed-width fields behind GetPartInfo, blank-padded.
struct PartHeaderFields {
  std::string name = std::string(70, ' ');
  std::string sheet = std::string(4, ' ');
  std::string date = std::string(10, ' ');
  std::string time = std::string(5, ' ');
  std::string form = std::string(1, ' ');  // "A" legible, "B" binary
};

constexpr std::size_t kPartInfoPathWidth = 512;

// Reads the header of the part named by a 512-column path field; status as
// for GetPartInfo. The fields are filled only for status 0.
int ReadPartHeader(std::string_view pathField, PartHeaderFields& fields);

}  // namespace koraie::partfile
