/*
 * Builds host file bytes in memory: binary headers written as 32-bit words, word or byte prefixes
 * zero-padded to a set size, and line-based legible parts and tables. LowerCaseFolder makes a
 * folder and removes it with its contents at the end.
 */
#include "support/part_builders.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

namespace koraie::test {

namespace {

// Writes value at byte offset 4*index, low byte first unless bigEndian; e.g. 7 at index 18 fills
// bytes 72 to 75 with 07 00 00 00, or 00 00 00 07.
void PutWord(std::string& bytes, std::size_t index, std::uint32_t value, bool bigEndian) {
  for (int i = 0; i < 4; ++i) {
    int shift = bigEndian ? 24 - 8 * i : 8 * i;
    bytes[4 * index + i] = static_cast<char>((value >> shift) & 0xFF);
  }
}

}  // namespace

std::string BinaryPart(const BinaryPartHeader& header) {
  // At least 512 bytes so word 35 (bytes 140 to 143) fits, then cut or zero-padded to header.size,
  // so a smaller size truncates the header.
  std::string bytes(std::max<std::size_t>(header.size, 512), '\0');
  std::string name = header.name;
  // The name fills bytes 0 to 69, space-padded or cut to 70, ahead of word 18 at byte 72.
  name.resize(70, ' ');
  std::copy(name.begin(), name.end(), bytes.begin());
  bool big = header.otherByteOrder;
  PutWord(bytes, 18, static_cast<std::uint32_t>(header.sheet), big);
  PutWord(bytes, 19, 0x06A6B2A1, big);
  PutWord(bytes, 20, static_cast<std::uint32_t>(header.date), big);
  PutWord(bytes, 21, static_cast<std::uint32_t>(header.time), big);
  PutWord(bytes, 23, static_cast<std::uint32_t>(header.length), big);
  PutWord(bytes, 26, static_cast<std::uint32_t>(header.units), big);
  PutWord(bytes, 28, static_cast<std::uint32_t>(header.standard), big);
  PutWord(bytes, 29, static_cast<std::uint32_t>(header.version), big);
  PutWord(bytes, 35, header.lengthInWords ? 1 : 0, big);
  bytes.resize(header.size);
  return bytes;
}

std::string WordsFile(const std::vector<std::uint32_t>& words, std::size_t size) {
  std::string bytes(std::max(size, words.size() * 4), '\0');
  for (std::size_t i = 0; i < words.size(); ++i) PutWord(bytes, i, words[i], false);
  bytes.resize(size);
  return bytes;
}

std::string BytesFile(const std::string& head, std::size_t size) {
  std::string bytes = head;
  bytes.resize(size, '\0');
  return bytes;
}

std::string LegiblePart(const LegibleHeader& header) {
  std::string text = header.name + "\n";
  for (std::size_t i = 0; i < header.integers.size(); ++i) {
    // Five integers per line, a comma ending each line but the last, so the 14 defaults give rows
    // of 5, 5 and 4.
    text += (i == 0 ? "" : (i % 5 == 0 ? ",\n" : ", ")) + std::to_string(header.integers[i]);
  }
  text += "\n" + header.type + "\n";
  if (header.body) {
    text += "  96\n";
    // Six reals per line, the sixth ending it, so 96 fill 16 lines; i = 3 writes 3.25E-1.
    for (int i = 0; i < 96; ++i) text += (i % 6 == 0 ? "" : " ") + std::to_string(i) + ".25E-1" + (i % 6 == 5 ? "\n" : "");
    text += "REST OF THE BODY\n";
  }
  return text;
}

std::string LegibleTable(const std::string& name, const std::string& type) {
  return name + "\n6 0 0 1011998 1200 2282003 745\n" + type + "\nTABLE CONTENT\n";
}

std::string LegiblePart(const std::string& name, int sheet, int date, int time,
                        const std::vector<std::string>& lines) {
  std::ostringstream out;
  out << name << "\n13 1 " << sheet << " 1 0 6 312 0 0 0 " << date << " " << time << " 0 0\n";
  out << "ASCII PART\n" << lines.size() << "\n";
  for (int row = 0; row < 12; ++row) out << "0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n";
  for (const std::string& line : lines) out << "LINE " << line << "\n";
  return out.str();
}

LowerCaseFolder::LowerCaseFolder(const std::string& near) : path_(near) {
  // Every path component is lowered, not just the last: /Tmp/Case becomes /tmp/case-lower.
  for (char& c : path_) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  path_ += "-lower";
  std::filesystem::create_directory(path_);
}

LowerCaseFolder::~LowerCaseFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace koraie::test
