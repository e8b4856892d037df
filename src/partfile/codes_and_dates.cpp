/*
 * Turns the integer words of part and table file headers into fixed-column description text. Each
 * piece is a decimal field from IntegerToText, cut into columns by Columns, and the pieces are
 * joined in a set order, so every line has the same width whatever the values. Unknown units and
 * standard codes become question marks of the same width, so the columns stay aligned.
 */
#include "partfile/codes_and_dates.h"

#include <algorithm>

#include "partfile/fixed_fields.h"

namespace koraie::partfile {

namespace {

// Codes 0 to 10 index this table; 16 and 22 are later aliases of 9 and 10.
constexpr const char* kStandardTexts[] = {"A 73", " DIN", " NFC", " BIS", " SMS", " JIS",
                                          "A 82", "NONE", " CHN", "AM73", "AM82"};

// Columns `first` to `last` (from 1) of a field.
std::string Columns(const std::string& field, std::size_t first, std::size_t last) {
  // Columns count from 1 and include both ends. Callers pass the 8-column fields of IntegerToText,
  // which are always exactly 8 long, so `last` up to 8 stays inside them.
  return field.substr(first - 1, last - first + 1);
}

std::string DateText(std::int32_t value) {
  // Right-aligned to 8 columns, 12312024 gives "12/31/24": columns 1-2, 3-4 and 7-8, with 5-6
  // skipped.
  std::string t = IntegerToText(value, 8, Placement::kRight);
  return Columns(t, 1, 2) + "/" + Columns(t, 3, 4) + "/" + Columns(t, 7, 8);
}

std::string TimeText(std::int32_t value) {
  // Only the last four columns count: 1430 pads to "    1430" and gives "14:30".
  std::string t = IntegerToText(value, 8, Placement::kRight);
  return Columns(t, 5, 6) + ":" + Columns(t, 7, 8);
}

// The last five of eight right-aligned columns.
std::string SizeText(std::int32_t value) { return Columns(IntegerToText(value, 8, Placement::kRight), 4, 8); }

std::string VersionText(std::int32_t value) {
  // Left-aligned, so the first digit comes before the point: 123 gives "1.23".
  std::string v = IntegerToText(value, 8, Placement::kLeft);
  return Columns(v, 1, 1) + "." + Columns(v, 2, 3);
}

}  // namespace

std::string IntegerToText(std::int32_t value, int width, Placement placement) {
  if (width < 1) return std::string();
  std::string text = std::to_string(value);
  // 2147483647 keeps "214748364"; a negative value keeps one more character for its minus sign.
  text.resize(std::min<std::size_t>(text.size(), value < 0 ? 10 : 9));
  std::size_t columns = static_cast<std::size_t>(width);
  if (text.size() >= columns) return text.substr(0, columns);
  std::string blanks(columns - text.size(), ' ');
  // In 5 columns, 123 gives "  123" when placed right and "123  " when placed left.
  return placement == Placement::kRight ? blanks + text : text + blanks;
}

std::string UnitsText(std::int32_t code) {
  switch (code) {
    case 1: return " MET ";
    case 2: return " ENG ";
    case 3: return "FT/IN";
    default: return "?????";
  }
}

std::string StandardText(std::int32_t code) {
  if (code >= 0 && code <= 10) return kStandardTexts[code];
  if (code == 16) return "AM73";
  if (code == 22) return "AM82";
  return "????";
}

std::string DescriptionLine(std::int32_t date, std::int32_t time, std::int32_t blocks, std::int32_t units,
                            std::int32_t standard, std::int32_t version, std::int32_t formFlag) {
  // Kilobytes of 512-byte blocks: half the count, rounded toward zero (done
  // without the byte count, which would not fit 32 bits for large files).
  const char* form = formFlag == 0 ? "B" : formFlag == 1 ? "A" : "?";
  // The pieces are 8, 5, 5, 5, 4, 4 and 1 columns wide, which makes the 32 columns.
  return DateText(date) + TimeText(time) + SizeText(blocks / 2) + UnitsText(units) + StandardText(standard) +
         VersionText(version) + form;
}

std::string TableDescriptionLine(std::int32_t firstDate, std::int32_t firstTime, std::int32_t secondDate,
                                 std::int32_t secondTime, std::int32_t sizeInBytes) {
  // The pieces are 8, 5, 8, 5 and 5 columns wide, which makes the 31 columns.
  return DateText(firstDate) + TimeText(firstTime) + DateText(secondDate) + TimeText(secondTime) +
         SizeText(sizeInBytes);
}

std::string DateWithCentury(std::string_view date) {
  std::string input(date.substr(0, std::min<std::size_t>(date.size(), 8)));
  // A shorter date is blank-padded to 8 so that column 7 always exists. "01/02/75" gives
  // "01/02/1975", and "01/02/05" gives "01/02/2005".
  input.resize(8, ' ');
  unsigned char tens = static_cast<unsigned char>(input[6]);
  const char* century = tens >= static_cast<unsigned char>('6') ? "19" : "20";
  return input.substr(0, 6) + century + input.substr(6, 2);
}

}  // namespace koraie::partfile
