#pragma once
// Tells what kind of host file a path names from the file's leading bytes or
// header lines, and reads the name, sheet and description of parts,
// patterns, breps and tables.
#include <cstdint>
#include <string>
#include <string_view>

namespace koraie::partfile {

constexpr std::size_t kKindWidth = 20;
constexpr std::size_t kNameWidth = 70;
constexpr std::size_t kDescriptionWidth = 32;
constexpr std::size_t kRecognisedPathWidth = 256;
// The text unit the recogniser reads legible files under.
constexpr int kRecognitionUnit = 25;

// Statuses of a recognition besides the system's error numbers.
constexpr int kRecognised = 0;
constexpr int kUnreadable = -1;
constexpr int kNotUsable = -2;
constexpr int kBadBody = -3;

struct RecognitionResult {
  std::string kind = std::string(kKindWidth, ' ');         // blank-padded kind code, all blanks when unknown
  std::string name = std::string(kNameWidth, ' ');         // part name, blank-padded
  std::int32_t sheet = 0;
  std::string description = std::string(kDescriptionWidth, ' ');
  std::int32_t status = 0;
};

// A kind code padded to the width of the kind field, for comparisons.
std::string KindCode(std::string_view code);

// Recognises the file named by the first 256 characters of the path field
// (trailing blanks dropped).
RecognitionResult IdentifyPartFile(std::string_view pathField);

}  // namespace koraie::partfile
