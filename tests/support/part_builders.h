#pragma once
// Makes the bytes of host files: each kind the recogniser knows, and small
// legible parts that the stand-in translators convert.
#include <cstdint>
#include <string>
#include <vector>

namespace koraie::test {

struct BinaryPartHeader {
  std::string name = "BRACKET";
  std::int32_t sheet = 7;
  std::int32_t date = 12251999;
  std::int32_t time = 1435;
  std::int32_t length = 6;  // blocks, or words when lengthInWords
  bool lengthInWords = false;
  std::int32_t units = 1;
  std::int32_t standard = 1;
  std::int32_t version = 312;
  bool otherByteOrder = false;  // words 18 to 127 written big-endian
  std::size_t size = 512;
};
std::string BinaryPart(const BinaryPartHeader& header);

// `size` bytes starting with the given little-endian words, zeros after.
std::string WordsFile(const std::vector<std::uint32_t>& words, std::size_t size);
// `size` bytes starting with the given bytes, zeros after.
std::string BytesFile(const std::string& head, std::size_t size);

struct LegibleHeader {
  std::string name = "SHAFT";
  std::vector<std::int32_t> integers = {13, 0, 4, 2, 0, 6, 405, 0, 0, 0, 3152005, 912, 0, 0};
  std::string type = "ASCII PART";
  bool body = true;  // one integer and 96 reals after the type line
};
std::string LegiblePart(const LegibleHeader& header);

// A small legible VKT Part as the stand-ins read it: name, sheet, date
// MMDDYYYY, time HHMM and one "LINE x1 y1 x2 y2" body line per entry of
// `lines`.
std::string LegiblePart(const std::string& name, int sheet, int date, int time,
                        const std::vector<std::string>& lines);

// A table file (count 6): two dates and times.
std::string LegibleTable(const std::string& name, const std::string& type);

// A folder beside `near` whose whole path is in lower case, so that lowering
// a name inside it changes only the name; removed at the end.
class LowerCaseFolder {
 public:
  explicit LowerCaseFolder(const std::string& near);
  ~LowerCaseFolder();
  LowerCaseFolder(const LowerCaseFolder&) = delete;
  LowerCaseFolder& operator=(const LowerCaseFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace koraie::test
