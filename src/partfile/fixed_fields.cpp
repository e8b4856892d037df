/*
 * Measures, copies and compares blank-padded fixed-width fields. Every function first limits
 * itself to `width` characters and accepts a field shorter than that.
 */
#include "partfile/fixed_fields.h"

#include <algorithm>

namespace koraie::partfile {

int TrimmedLength(std::string_view field, int width) {
  if (width < 1) return 0;
  // With width 3, "AB  " is seen as "AB " and gives 2.
  std::string_view view = field.substr(0, std::min(field.size(), static_cast<std::size_t>(width)));
  std::size_t last = view.find_last_not_of(' ');
  return last == std::string_view::npos ? 0 : static_cast<int>(last + 1);
}

std::string ToCString(std::string_view field, std::size_t width, bool lower) {
  std::string_view view = field.substr(0, std::min(field.size(), width));
  // Without a NUL, find gives npos and substr keeps the whole view.
  view = view.substr(0, view.find('\0'));
  std::size_t last = view.find_last_not_of(' ');
  std::string text(last == std::string_view::npos ? std::string_view() : view.substr(0, last + 1));
  if (lower) {
    for (char& c : text) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return text;
}

void ExtractChars(const unsigned char* buffer, std::size_t bufferSize, int start, int count, std::string& field,
                  std::size_t width) {
  // The field is blanked first, so a start or count below 1 leaves `width` blanks.
  field.assign(width, ' ');
  if (start < 1 || count < 1) return;
  std::size_t from = static_cast<std::size_t>(start) - 1;
  std::size_t take = std::min(static_cast<std::size_t>(count), width);
  // Start 3, count 4 and width 6 on the 4-byte buffer "WXYZ" copy "YZ" and give "YZ    ".
  for (std::size_t i = 0; i < take && from + i < bufferSize; ++i) {
    field[i] = static_cast<char>(buffer[from + i]);
  }
}

bool FieldHolds(std::string_view field, std::string_view word) {
  if (field.size() < word.size() || field.substr(0, word.size()) != word) return false;
  // "PART  " holds "PART", but "PARTS " does not.
  return field.find_first_not_of(' ', word.size()) == std::string_view::npos;
}

}  // namespace koraie::partfile
