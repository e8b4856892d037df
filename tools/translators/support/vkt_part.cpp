/*
 * Reads and writes the VKT Part in two forms through the VktPart struct: a legible text form, and
 * a binary form that has a 512-byte header. ReadPart loads the whole file and picks the form from
 * the mark in header word 19. It resets the part and hands the bytes to ReadBinaryPart or
 * ReadLegiblePart. Both readers end in ReadEntityLines, so the segments of either form come from
 * the same LINE text. LegiblePartText and BinaryPartBytes go the other way, share EntityLines for
 * that text, and pass the name through CleanPartName.
 */
#include "vkt_part.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include "portable.h"
#include "standin.h"

namespace standin {

namespace {

// kSwappedMark is kByteOrderMark with its four bytes reversed, which is how WordAt sees a header
// written in the other byte order.
constexpr std::uint32_t kByteOrderMark = 0x06A6B2A1u;
constexpr std::uint32_t kSwappedMark = 0xA1B2A606u;
// Size of the binary header and of each body block.
constexpr std::size_t kBlock = 512;
// Number of reals in the legible view block; they are written as 12 rows of 8 and skipped on
// reading.
constexpr int kViewReals = 96;

// Little-endian 32-bit word number index, built from bytes 4*index to 4*index+3, which the caller
// must make sure exist; bytes 01 02 03 04 give 0x04030201.
std::uint32_t WordAt(const std::string& bytes, std::size_t index) {
  std::uint32_t value = 0;
  for (int b = 3; b >= 0; --b) {
    value = (value << 8) | static_cast<unsigned char>(bytes[index * 4 + static_cast<std::size_t>(b)]);
  }
  return value;
}

// Stores the value's bits little-endian at word index, so WordAt on the same index gives back the
// same bits; the string must already be long enough.
void PutWord(std::string& bytes, std::size_t index, std::int32_t signedValue) {
  auto value = static_cast<std::uint32_t>(signedValue);
  for (std::size_t b = 0; b < 4; ++b) {
    bytes[index * 4 + b] = static_cast<char>((value >> (8 * b)) & 0xFF);
  }
}

// Reverses the byte order of a word: 0x11223344 becomes 0x44332211.
std::uint32_t Swapped(std::uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

// One LINE line per segment, in segment order; this text is the tail of the legible form and the
// whole body of the binary form.
std::string EntityLines(const VktPart& part) {
  std::string body;
  for (const Segment& s : part.segments) {
    body += "LINE " + FormatReal(s.x1) + " " + FormatReal(s.y1) + " " + FormatReal(s.x2) + " " +
            FormatReal(s.y2) + "\n";
  }
  return body;
}

// Reads the "LINE ..." lines of a body; other lines are not ours and are
// passed over.
bool ReadEntityLines(const std::vector<std::string>& lines, std::size_t from, VktPart& part,
                     std::string& error) {
  // Error line numbers count from 1 within lines, so for a binary part they count within the body,
  // not the file.
  for (std::size_t i = from; i < lines.size(); ++i) {
    std::istringstream words(lines[i]);
    std::string keyword;
    if (!(words >> keyword) || keyword != "LINE") continue;
    std::string text[4];
    double value[4];
    for (int k = 0; k < 4; ++k) {
      // All four values must be present and parse; words after the fourth are ignored.
      if (!(words >> text[k]) || !ParseReal(text[k], value[k])) {
        error = "bad LINE entity on line " + std::to_string(i + 1);
        return false;
      }
    }
    part.segments.push_back({value[0], value[1], value[2], value[3]});
  }
  return true;
}

bool ReadBinaryPart(const std::string& bytes, VktPart& part, std::string& error) {
  // The only caller passes at least kBlock bytes, so the header is a full 512 bytes and every
  // WordAt below is in range.
  std::string header = bytes.substr(0, kBlock);
  std::uint32_t mark = WordAt(header, 19);
  // Reads header words in the file's byte order: when word 19 holds the swapped mark, each word is
  // reversed before use.
  auto word = [&](std::size_t index) {
    std::uint32_t value = WordAt(header, index);
    return static_cast<std::int32_t>(mark == kSwappedMark ? Swapped(value) : value);
  };
  // The name is the raw 70 bytes with trailing blanks cut; control characters are not cleaned
  // here.
  part.name = header.substr(0, kPartNameWidth);
  while (!part.name.empty() && part.name.back() == ' ') part.name.pop_back();
  part.sheet = word(18);
  // Sheet -1 marks a pattern, which is refused.
  if (part.sheet == -1) {
    error = "the file is a pattern, not a part";
    return false;
  }
  part.date = word(20);
  part.time = word(21);
  part.units = word(26);
  part.standard = word(28);
  part.version = word(29);
  // The body length in word 36 must fit in what follows the header; the subtraction cannot wrap
  // because the file holds at least kBlock bytes. Zero padding past that length is not read, and
  // words 23 and 35 are not checked.
  std::int32_t bodyLength = word(36);
  if (bodyLength < 0 || static_cast<std::size_t>(bodyLength) > bytes.size() - kBlock) {
    error = "body length outside the file";
    return false;
  }
  std::string body = bytes.substr(kBlock, static_cast<std::size_t>(bodyLength));
  return ReadEntityLines(SplitLines(body), 0, part, error);
}

// Free-format integers and reals: blanks, commas and line ends separate them.
class FreeFormatReader {
 public:
  // line is the index in lines where reading starts; the reader keeps a reference to lines, so
  // lines must outlive it.
  FreeFormatReader(const std::vector<std::string>& lines, std::size_t line)
      : lines_(lines), line_(line) {}
  // Returns the next token and leaves column_ just past it; a line with no more tokens moves the
  // reader to the next line at column 0. Blanks, tabs and commas all separate, so "1,,2" gives "1"
  // and then "2".
  bool Next(std::string& token) {
    while (line_ < lines_.size()) {
      const std::string& text = lines_[line_];
      while (column_ < text.size() && (text[column_] == ' ' || text[column_] == ',' ||
                                       text[column_] == '\t')) {
        ++column_;
      }
      if (column_ < text.size()) {
        std::size_t start = column_;
        while (column_ < text.size() && text[column_] != ' ' && text[column_] != ',' &&
               text[column_] != '\t') {
          ++column_;
        }
        token = text.substr(start, column_ - start);
        return true;
      }
      ++line_;
      column_ = 0;
    }
    return false;
  }
  // Fails when no token is left or when the token is not wholly a base-10 integer, such as "12x";
  // in that case value may still hold the leading digits.
  bool NextInteger(long& value) {
    std::string token;
    if (!Next(token)) return false;
    char* end = nullptr;
    value = std::strtol(token.c_str(), &end, 10);
    return *end == '\0';
  }
  bool NextReal(double& value) {
    std::string token;
    return Next(token) && ParseReal(token, value);
  }
  // The line after the one that held the last value.
  std::size_t LineAfter() const { return column_ == 0 ? line_ : line_ + 1; }

 private:
  const std::vector<std::string>& lines_;
  std::size_t line_;
  std::size_t column_ = 0;
};

bool ReadLegiblePart(const std::string& text, VktPart& part, std::string& error) {
  std::vector<std::string> lines = SplitLines(text);
  // The name, the header list and the type line need at least three lines.
  if (lines.size() < 3) {
    error = "not a legible VKT Part (too short)";
    return false;
  }
  part.name = lines[0].substr(0, kPartNameWidth);
  while (!part.name.empty() && part.name.back() == ' ') part.name.pop_back();
  FreeFormatReader list(lines, 1);
  long count = 0;
  // The header list opens with its own count, which must be 11 or at least 13. Values 1 to 13 go
  // into values[1..13], and any further ones are left unread. With a count of 11, values[12] and
  // values[13] stay zero.
  if (!list.NextInteger(count) || !(count == 11 || count >= 13)) {
    error = "not a legible VKT Part (bad header count)";
    return false;
  }
  long values[14] = {};
  long wanted = count > 13 ? 13 : count;
  for (long i = 1; i <= wanted; ++i) {
    if (!list.NextInteger(values[i])) {
      error = "not a legible VKT Part (bad header values)";
      return false;
    }
  }
  // The type line is the one after the last header value read, so the list may run over several
  // lines.
  std::size_t typeLine = list.LineAfter();
  // The test looks at 26 columns padded with blanks. "ASCII PART" must be followed only by blanks
  // up to column 26, and anything after column 26 is ignored.
  std::string type = typeLine < lines.size() ? lines[typeLine].substr(0, 26) : std::string();
  type.resize(26, ' ');
  if (type != std::string("ASCII PART").append(16, ' ')) {
    error = "not a legible VKT Part (type line is not ASCII PART)";
    return false;
  }
  // Positions in the header list as LegiblePartText writes it: 2 sheet, 3 units, 5 standard, 6
  // version, 10 date, 11 time.
  part.sheet = static_cast<int>(values[2]);
  part.units = static_cast<int>(values[3]);
  part.standard = static_cast<int>(values[5]);
  part.version = static_cast<int>(values[6]);
  part.date = static_cast<int>(values[10]);
  part.time = static_cast<int>(values[11]);
  FreeFormatReader body(lines, typeLine + 1);
  long entities = 0;
  // The entity count must be an integer, but the segments come from the LINE lines found later,
  // not from this number.
  if (!body.NextInteger(entities)) {
    error = "legible VKT Part without a body";
    return false;
  }
  for (int i = 0; i < kViewReals; ++i) {
    double ignored = 0;
    if (!body.NextReal(ignored)) {
      error = "legible VKT Part with an incomplete view block";
      return false;
    }
  }
  // Entity lines are searched from the line after the last view real to the end of the text.
  return ReadEntityLines(lines, body.LineAfter(), part, error);
}

}  // namespace

// The date is month*1000000 + day*10000 + four-digit year, so a month below 10 gives a seven-digit
// number. The time is hour*100 + minute, so 9:05 gives 905. All other fields keep the VktPart
// defaults.
VktPart NewPart(const std::string& name, int sheet) {
  VktPart part;
  part.name = CleanPartName(name);
  part.sheet = sheet;
  std::time_t now = std::time(nullptr);
  const std::tm local = portable::LocalTime(now);
  part.date = (local.tm_mon + 1) * 1000000 + local.tm_mday * 10000 + (local.tm_year + 1900);
  part.time = local.tm_hour * 100 + local.tm_min;
  return part;
}

// The name is cut first and then cleaned, so the result is never longer than 70 characters; bytes
// of 0x80 and above are kept, and nothing is padded.
std::string CleanPartName(const std::string& name) {
  std::string clean = name.substr(0, kPartNameWidth);
  for (char& c : clean) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return clean;
}

bool ReadPart(const std::string& path, VktPart& part, bool& binary, std::string& error) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    error = "cannot read " + path;
    return false;
  }
  // A file is binary only when it holds a full header and word 19 holds the mark in either byte
  // order; anything else, including a short file, goes to the legible reader.
  binary = bytes.size() >= kBlock &&
           (WordAt(bytes, 19) == kByteOrderMark || WordAt(bytes, 19) == kSwappedMark);
  // Resetting means fields a reader does not set keep their defaults, and no segments carry over
  // from an earlier use of part.
  part = VktPart();
  return binary ? ReadBinaryPart(bytes, part, error) : ReadLegiblePart(bytes, part, error);
}

std::string LegiblePartText(const VktPart& part) {
  std::ostringstream out;
  out << CleanPartName(part.name) << "\n";
  // Writes count 13 and puts sheet, units, standard, version, date and time at the positions
  // ReadLegiblePart takes; the fixed 1 and the zeros fill the other positions.
  out << "13 1 " << part.sheet << " " << part.units << " 0 " << part.standard << " "
      << part.version << " 0 0 0 " << part.date << " " << part.time << " 0 0\n";
  out << "ASCII PART\n";
  out << part.segments.size() << "\n";
  // Flat positions 0, 5, 10 and so on up to 95 get 1.0: row 1 column 2 is position 10 and gets
  // 1.0, while row 0 column 1 gets 0.0.
  for (int row = 0; row < kViewReals / 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      bool diagonal = (row * 8 + column) % 5 == 0;
      out << (column ? " " : "") << (diagonal ? "1.0" : "0.0");
    }
    out << "\n";
  }
  out << EntityLines(part);
  return out.str();
}

std::string BinaryPartBytes(const VktPart& part) {
  std::string body = EntityLines(part);
  // One header block plus the body rounded up to whole blocks: a 600-byte body gives 1 + 2 = 3
  // blocks, or 1536 bytes, and an empty body gives the header alone.
  std::size_t blocks = 1 + (body.size() + kBlock - 1) / kBlock;
  // Starting from zero bytes makes unwritten header words, bytes 70 and 71, and the body padding
  // all zero.
  std::string bytes(blocks * kBlock, '\0');
  std::string name = CleanPartName(part.name);
  // The name is padded with blanks to its full 70 bytes, which ReadBinaryPart trims again.
  name.resize(kPartNameWidth, ' ');
  bytes.replace(0, kPartNameWidth, name);
  PutWord(bytes, 18, part.sheet);
  // The mark is written little-endian like every other word, so a file written here reads back
  // without swapping.
  PutWord(bytes, 19, static_cast<std::int32_t>(kByteOrderMark));
  PutWord(bytes, 20, part.date);
  PutWord(bytes, 21, part.time);
  // Word 23 holds the total length in blocks, header included.
  PutWord(bytes, 23, static_cast<std::int32_t>(blocks));
  PutWord(bytes, 26, part.units);
  PutWord(bytes, 28, part.standard);
  PutWord(bytes, 29, part.version);
  PutWord(bytes, 35, 0);
  PutWord(bytes, 36, static_cast<std::int32_t>(body.size()));
  bytes.replace(kBlock, body.size(), body);
  return bytes;
}

// ReadPart accepts both forms, so a binary file is read in full and only then refused; part is
// filled even when false is returned.
bool ReadLegiblePartFile(const std::string& path, VktPart& part, std::string& error) {
  bool binary = false;
  if (!ReadPart(path, part, binary, error)) return false;
  if (binary) {
    error = "the input is a binary VKT Part; only legible parts are read";
    return false;
  }
  return true;
}

}  // namespace standin
