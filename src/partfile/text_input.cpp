/*
 * TextInput yields bytes one at a time, either from a memory block or from a C stream that is
 * refilled in 4096-byte chunks, with an optional limit on bytes. ReadLineField and ListReader
 * consume it. ListReader::NextValue cuts out the text of the next value, and Integer and Real hand
 * that text to ParseInteger and ParseReal. Finish, which the destructor runs at the latest, passes
 * over the rest of the line, so every list read uses up whole lines.
 */
#include "partfile/text_input.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace koraie::partfile {

// The buffer pointers start null, so the first Peek or Get triggers Refill.
TextInput::TextInput(std::FILE* file) : file_(file) {}

// With no stream, Refill returns false, so the text ends at `data + size`.
TextInput::TextInput(const unsigned char* data, std::size_t size) : next_(data), end_(data + size) {}

bool TextInput::Refill() {
  if (!file_ || failed_) return false;
  std::size_t got = std::fread(buffer_, 1, sizeof buffer_, file_);
  if (got == 0) {
    // A read of zero bytes means either the end of the file or an error; ferror tells them apart,
    // and only an error sets `failed_`.
    if (std::ferror(file_)) failed_ = true;
    return false;
  }
  next_ = buffer_;
  end_ = buffer_ + got;
  return true;
}

// Peek leaves `remaining_` alone, and only Get counts it down; the default, the largest size_t,
// sets no practical limit.
int TextInput::Peek() {
  if (remaining_ == 0 || (next_ == end_ && !Refill())) return kEnd;
  return *next_;
}

int TextInput::Get() {
  if (remaining_ == 0 || (next_ == end_ && !Refill())) return kEnd;
  --remaining_;
  return *next_++;
}

ReadOutcome ReadLineField(TextInput& input, std::size_t width, std::string& field) {
  // Nothing left gives end-of-file, while an empty line ("\n") gives kDone with an all-blank
  // field.
  if (input.Peek() == TextInput::kEnd) return input.Failed() ? ReadOutcome::kReadError : ReadOutcome::kEndOfFile;
  field.assign(width, ' ');
  std::size_t filled = 0;
  for (;;) {
    int c = input.Get();
    if (c == TextInput::kEnd || c == '\n') break;
    // A CR is dropped only when an LF follows it; "ab\r\n" fills "ab", but "a\rb\n" keeps the CR
    // as a character.
    if (c == '\r' && input.Peek() == '\n') continue;
    if (filled < width) field[filled++] = static_cast<char>(c);
  }
  return input.Failed() ? ReadOutcome::kReadError : ReadOutcome::kDone;
}

namespace {

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r'; }
bool IsSeparator(int c) { return IsBlank(c) || c == '\n' || c == ','; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ReadOutcome ListReader::NextValue(std::string& text) {
  if (finished_) return ReadOutcome::kEndOfFile;
  int c = input_.Peek();
  // Line ends before a value are skipped, so one list may run over several lines.
  while (IsBlank(c) || c == '\n') {
    input_.Get();
    c = input_.Peek();
  }
  if (c == TextInput::kEnd) return input_.Failed() ? ReadOutcome::kReadError : ReadOutcome::kEndOfFile;
  // In "1,,2", the first comma ends "1", and the next call meets the second comma here. A comma
  // that opens a line is treated the same way.
  if (c == ',') {  // an empty value
    input_.Get();
    return ReadOutcome::kBadValue;
  }
  text.clear();
  bool tooLong = false;
  while (c != TextInput::kEnd && !IsSeparator(c)) {
    input_.Get();
    // A longer value is still read to its end, so the next value starts correctly; only its first
    // 255 characters are kept.
    if (text.size() < kLongestValue) {
      text.push_back(static_cast<char>(c));
    } else {
      tooLong = true;
    }
    c = input_.Peek();
  }
  // The separator after a value: blanks on the same line, then one comma.
  while (IsBlank(c)) {
    input_.Get();
    c = input_.Peek();
  }
  // The line end after a value is left in place, so Finish stops right at it instead of skipping
  // the next line.
  if (c == ',') input_.Get();
  if (input_.Failed()) return ReadOutcome::kReadError;
  return tooLong ? ReadOutcome::kBadValue : ReadOutcome::kDone;
}

ReadOutcome ListReader::Integer(std::int32_t& value) {
  std::string text;
  ReadOutcome outcome = NextValue(text);
  if (outcome != ReadOutcome::kDone) return outcome;
  return ParseInteger(text, value) ? ReadOutcome::kDone : ReadOutcome::kBadValue;
}

ReadOutcome ListReader::Real(double& value) {
  std::string text;
  ReadOutcome outcome = NextValue(text);
  if (outcome != ReadOutcome::kDone) return outcome;
  return ParseReal(text, value) ? ReadOutcome::kDone : ReadOutcome::kBadValue;
}

void ListReader::Finish() {
  if (finished_) return;
  // `finished_` makes later NextValue calls report end-of-file and turns the destructor's call
  // into a no-op.
  finished_ = true;
  for (int c = input_.Get(); c != TextInput::kEnd && c != '\n'; c = input_.Get()) {
  }
}

bool ParseInteger(const std::string& text, std::int32_t& value) {
  std::size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  if (at == text.size()) return false;
  std::int64_t magnitude = 0;
  for (; at < text.size(); ++at) {
    if (!IsDigit(text[at])) return false;
    magnitude = magnitude * 10 + (text[at] - '0');
    // Capping the magnitude at 2^31 keeps int64 from overflowing on long digit strings.
    // "-2147483648" passes, while "2147483648" is then refused by the max check.
    if (magnitude > std::int64_t{1} << 31) return false;
  }
  std::int64_t result = negative ? -magnitude : magnitude;
  if (result > std::numeric_limits<std::int32_t>::max()) return false;
  value = static_cast<std::int32_t>(result);
  return true;
}

bool ParseReal(const std::string& text, double& value) {
  // Check the form [sign] digits [. digits] [E|D [sign] digits], with at
  // least one mantissa digit, and note the decimal magnitude for underflow.
  std::size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  // `normal` rebuilds the text for std::from_chars, which takes neither a leading '+' nor a 'D'
  // exponent; only '-' is kept, and 'E' or 'D' becomes 'e'.
  std::string normal = negative ? "-" : "";
  std::size_t mantissaDigits = 0;
  // For "0012.5" this counts 2.
  long significantBeforePoint = 0;  // digits before the point from the first non-zero one
  // For ".0005" this counts 3, and for "12.005" it counts 0, since a non-zero digit came first.
  long zerosAfterPoint = 0;         // zeros after the point before the first non-zero digit
  bool seenNonZero = false;
  for (; at < text.size() && IsDigit(text[at]); ++at, ++mantissaDigits) {
    if (text[at] != '0') seenNonZero = true;
    if (seenNonZero) ++significantBeforePoint;
    normal.push_back(text[at]);
  }
  if (at < text.size() && text[at] == '.') {
    normal.push_back('.');
    for (++at; at < text.size() && IsDigit(text[at]); ++at, ++mantissaDigits) {
      if (text[at] != '0') seenNonZero = true;
      if (!seenNonZero) ++zerosAfterPoint;
      normal.push_back(text[at]);
    }
  }
  // Texts such as "." or "+E5" have no mantissa digit.
  if (mantissaDigits == 0) return false;
  long exponent = 0;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e' || text[at] == 'D' || text[at] == 'd')) {
    normal.push_back('e');
    ++at;
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      negativeExponent = text[at] == '-';
      normal.push_back(text[at++]);
    }
    std::size_t exponentDigits = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at, ++exponentDigits) {
      // Growth stops near 10^7, which keeps `long` in range; an exponent that large is out of
      // range either way.
      if (exponent < 1000000) exponent = exponent * 10 + (text[at] - '0');
      normal.push_back(text[at]);
    }
    if (exponentDigits == 0) return false;
    if (negativeExponent) exponent = -exponent;
  }
  if (at != text.size()) return false;
  if (!seenNonZero) {
    // An all-zero mantissa reads as a signed zero whatever its exponent, as in "0.0E999".
    value = negative ? -0.0 : 0.0;
    return true;
  }

  double parsed = 0;
  auto result = std::from_chars(normal.data(), normal.data() + normal.size(), parsed);
  if (result.ptr != normal.data() + normal.size()) return false;
  if (result.ec == std::errc::result_out_of_range) {
    // The estimate is the decimal place of the first significant digit. "123e-400" gives 3 - 400 =
    // -397 and reads as zero, while "0.0001e400" gives -3 + 400 = 397 and is refused.
    long magnitude = (significantBeforePoint > 0 ? significantBeforePoint : -zerosAfterPoint) + exponent;
    if (magnitude > 0) return false;  // too large for a double
    parsed = negative ? -0.0 : 0.0;   // too small: it reads as zero
  } else if (result.ec != std::errc() || !std::isfinite(parsed)) {
    return false;
  }
  value = parsed;
  return true;
}

}  // namespace koraie::partfile
