#pragma once
// The one-line descriptions of part and table files built from the integer
// values of their headers, and the two-digit year widened to four digits.
#include <cstdint>
#include <string>
#include <string_view>

namespace koraie::partfile {

enum class Placement { kRight, kLeft };

// `value` in decimal as a field of `width` columns. The text keeps at most 9
// characters (10 for a negative value); a text longer than the field keeps
// its first `width` characters.
std::string IntegerToText(std::int32_t value, int width, Placement placement);

// 5-column text of a units code, "?????" for an unknown code.
std::string UnitsText(std::int32_t code);
// 4-column text of a drafting standard code, "????" for an unknown code.
std::string StandardText(std::int32_t code);

// The 32-column line: date xx/xx/yy, time HH:MM, size in kilobytes, units,
// standard, version d.dd and the form letter ("B" for flag 0, "A" for 1).
std::string DescriptionLine(std::int32_t date, std::int32_t time, std::int32_t blocks, std::int32_t units,
                            std::int32_t standard, std::int32_t version, std::int32_t formFlag);

// The 31-column line of table files: two date and time pairs and the last
// five characters of the size in bytes.
std::string TableDescriptionLine(std::int32_t firstDate, std::int32_t firstTime, std::int32_t secondDate,
                                 std::int32_t secondTime, std::int32_t sizeInBytes);

// xx/xx/yy (8 columns) as xx/xx/ccyy (10 columns): years from 60 belong to
// the 1900s, the others (and a blank tens digit) to the 2000s.
std::string DateWithCentury(std::string_view date);

}  // namespace koraie::partfile
