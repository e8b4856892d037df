#pragma once
// Reading text as the host's legible files are read: line by line into fixed
// fields, or as free-format lists of integers and real numbers. Values are
// separated by blanks, tabs, a comma, or line ends; each list read starts on
// a fresh line and skips the rest of the line that holds its last value.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace koraie::partfile {

// Bytes of a text, from an open C stream (not owned) or from memory.
class TextInput {
 public:
  static constexpr int kEnd = -1;

  explicit TextInput(std::FILE* file);
  TextInput(const unsigned char* data, std::size_t size);
  TextInput(const TextInput&) = delete;
  TextInput& operator=(const TextInput&) = delete;

  int Peek();
  int Get();
  // From now on at most `bytes` more are read: past them the text ends.
  void LimitTo(std::size_t bytes) { remaining_ = bytes; }
  // A read error ended the text early.
  bool Failed() const { return failed_; }

 private:
  bool Refill();

  std::FILE* file_ = nullptr;
  const unsigned char* next_ = nullptr;
  const unsigned char* end_ = nullptr;
  bool failed_ = false;
  std::size_t remaining_ = static_cast<std::size_t>(-1);
  unsigned char buffer_[4096];
};

enum class ReadOutcome { kDone, kEndOfFile, kBadValue, kReadError };

// The next line into a field of `width` columns: blank-padded when shorter,
// cut when longer (the rest of the line is passed over). A line may end with
// "\n" or "\r\n"; the last line needs no line end.
ReadOutcome ReadLineField(TextInput& input, std::size_t width, std::string& field);

// One free-format list read. Values are optionally signed decimal integers,
// or reals with optional fraction and exponent (E or D). Two commas with
// nothing but blanks between them (an empty value), a slash, repeat counts
// and anything else that is not a number are bad values; so are integers
// outside 32 bits, reals too large for a double and values longer than
// kLongestValue characters. Destroying the reader skips the rest of the line.
class ListReader {
 public:
  static constexpr std::size_t kLongestValue = 255;

  explicit ListReader(TextInput& input) : input_(input) {}
  ~ListReader() { Finish(); }
  ListReader(const ListReader&) = delete;
  ListReader& operator=(const ListReader&) = delete;

  ReadOutcome Integer(std::int32_t& value);
  ReadOutcome Real(double& value);
  // Skips the rest of the current line; later reads give kEndOfFile.
  void Finish();

 private:
  ReadOutcome NextValue(std::string& text);

  TextInput& input_;
  bool finished_ = false;
};

// Converters of one value's text, as the list reader uses them.
bool ParseInteger(const std::string& text, std::int32_t& value);
bool ParseReal(const std::string& text, double& value);

}  // namespace koraie::partfile
