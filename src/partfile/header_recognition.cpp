#include "partfile/header_recognition.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "naming/fields.h"
#include "partfile/codes_and_dates.h"
#include "partfile/fixed_fields.h"
#include "partfile/record_files.h"
#include "partfile/text_units.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace koraie::partfile {

namespace {

// The binary kinds are told apart by the first 1128 bytes (282 words); the
// head is read once and every marker is tested in that buffer.
constexpr int kHeadWords = 282;
constexpr std::size_t kHeadBytes = kHeadWords * 4;
// The header lines and the start of the body of a legible file lie well
// within this many bytes; a file that needs more to show them (a first line
// that never ends, endless blank lines) is not read to its end to find out.
constexpr std::size_t kLegibleHeaderReadLimit = 64 * 1024;
constexpr std::size_t kPartHeaderBytes = 512;

constexpr std::uint32_t kDirectoryMark = 0x01DD7293;
constexpr std::uint32_t kDirectoryMarkReversed = 0x9372DD01;
constexpr std::uint32_t kPatternMark = 0x00005555;
constexpr std::uint32_t kByteOrderMark = 0x06A6B2A1;
constexpr std::uint32_t kByteOrderMarkReversed = 0xA1B2A606;
constexpr unsigned char kCgmBinaryMark[8] = {0x49, 0x1C, 0x3D, 0x00, 0x20, 0x4D, 0x45, 0x43};
constexpr unsigned char kCgmCharacterMark[8] = {0x5C, 0x1B, 0x20, 0x30, 0x43, 0x49, 0x58, 0x1B};
constexpr std::uint32_t kTape3Words[7] = {13, 3, 19, 0, 9, 14, 3};
constexpr std::size_t kTape3FirstWord = 172 / 4;
constexpr std::size_t kGpartsMarkOffset = 104;

// Words of the binary part header.
constexpr std::size_t kSheetWord = 18;
constexpr std::size_t kMarkWord = 19;
constexpr std::size_t kDateWord = 20;
constexpr std::size_t kTimeWord = 21;
constexpr std::size_t kLengthWord = 23;
constexpr std::size_t kUnitsWord = 26;
constexpr std::size_t kStandardWord = 28;
constexpr std::size_t kVersionWord = 29;
constexpr std::size_t kLengthInWordsFlag = 35;
constexpr std::size_t kLastHeaderWord = 127;

constexpr std::size_t kFinalComponentWidth = 14;
constexpr std::size_t kFirstLineWidth = 70;
constexpr std::size_t kTypeLineWidth = 26;
constexpr int kMostHeaderIntegers = 13;
constexpr int kBodyReals = 96;

// Form flags of DescriptionLine.
constexpr std::int32_t kBinaryForm = 0;
constexpr std::int32_t kLegibleForm = 1;

// The characters after the last separator as a 14-column field.
std::string FinalNameComponent(std::string_view path) {
  std::size_t slash = platform::LastSeparator(path);
  std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return naming::PadWithBlanks(last, kFinalComponentWidth);
}

void ReverseWordBytes(unsigned char* head, std::size_t first, std::size_t last) {
  for (std::size_t word = first; word <= last; ++word) std::reverse(head + 4 * word, head + 4 * word + 4);
}

std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

void SetKind(RecognitionResult& result, std::string_view code) { result.kind = KindCode(code); }

// Tests the head of a file opened as binary (`size` bytes of it were read).
// Sets the kind or the status when the head decides; otherwise the file is
// read as text.
void RecogniseBinaryHead(unsigned char* head, std::size_t size, RecognitionResult& result) {
  if (size < 4) {
    result.status = kUnreadable;
    return;
  }
  std::uint32_t first = WordAt(head, 0);
  if (first == kDirectoryMark || first == kDirectoryMarkReversed) {
    SetKind(result, "VKT_DIRECTORY");
    result.status = kNotUsable;
    return;
  }
  if (std::memcmp(head, "GUTF", 4) == 0) return SetKind(result, "GUTF");
  if (first == kPatternMark) return SetKind(result, "PATTERN");
  if (size >= 8) {
    if (std::memcmp(head, kCgmBinaryMark, 8) == 0) return SetKind(result, "CGM BINARY");
    if (std::memcmp(head, kCgmCharacterMark, 8) == 0) return SetKind(result, "CGM CHARACTER");
  }
  if (size < kPartHeaderBytes) return;

  std::uint32_t mark = WordAt(head, kMarkWord);
  if (mark == kByteOrderMark || mark == kByteOrderMarkReversed) {
    if (mark == kByteOrderMarkReversed) ReverseWordBytes(head, kSheetWord, kLastHeaderWord);
    std::int32_t sheet = SignedWordAt(head, kSheetWord);
    SetKind(result, sheet == -1 ? "VKT PATTERN" : "VKT PART");
    ExtractChars(head, size, 1, kNameWidth, result.name, kNameWidth);
    result.sheet = sheet;
    std::int64_t length = SignedWordAt(head, kLengthWord);
    if (SignedWordAt(head, kLengthInWordsFlag) != 0) {
      length = length >= 0 ? (length + 127) / 128 : length / 128;  // words to blocks, rounded up
    }
    result.description = DescriptionLine(SignedWordAt(head, kDateWord), SignedWordAt(head, kTimeWord),
                                         ClampToInt32(length), SignedWordAt(head, kUnitsWord),
                                         SignedWordAt(head, kStandardWord), SignedWordAt(head, kVersionWord),
                                         kBinaryForm);
    return;
  }

  bool tape3 = true;
  for (std::size_t i = 0; i < 7; ++i) tape3 = tape3 && WordAt(head, kTape3FirstWord + i) == kTape3Words[i];
  if (tape3) return SetKind(result, "TAPE3");

  if (size < kHeadBytes) return;
  if (std::memcmp(head + kGpartsMarkOffset, "PHD:", 4) == 0) {
    SetKind(result, "GPARTS");
    ExtractChars(head, size, 1, kNameWidth, result.name, kNameWidth);
    result.sheet = SignedWordAt(head, kSheetWord);
  }
}

// Size in bytes of the file, through the record file layer; 0 or the
// system's error number.
int FileSize(const std::string& pathField, std::int64_t& size) {
  FileInfoValues values{};
  int status = GetFileInfo(pathField, static_cast<std::size_t>(TrimmedLength(pathField, kRecognisedPathWidth)),
                           values, 5);
  size = values[4];
  return status;
}

// After a part's or pattern's header lines: one integer, then 96 reals.
bool BodyBeginsAsRequired(TextInput& input) {
  {
    ListReader list(input);
    std::int32_t count;
    if (list.Integer(count) != ReadOutcome::kDone) return false;
  }
  ListReader list(input);
  for (int i = 0; i < kBodyReals; ++i) {
    double value;
    if (list.Real(value) != ReadOutcome::kDone) return false;
  }
  return true;
}

const char* PartTypeKind(const std::string& typeLine) {
  if (FieldHolds(typeLine, "ASCII PART")) return "VKT PART";
  if (FieldHolds(typeLine, "ASCII PATTERN")) return "VKT PATTERN";
  if (FieldHolds(typeLine, "ASCII BREP")) return "VKT BREP DATA";
  return nullptr;
}

const char* TableTypeKind(const std::string& typeLine) {
  for (const char* kind : {"VKT CHARACTER SET", "VKT LEVEL TABLE", "VKT PEN TABLE", "VKT TEMPLATE"}) {
    if (FieldHolds(typeLine, kind)) return kind;
  }
  return nullptr;
}

// Reads the header lines of a legible file open on `input`.
void RecogniseLegibleHeader(TextInput& input, const std::string& pathField, RecognitionResult& result) {
  std::string firstLine;
  if (ReadLineField(input, kFirstLineWidth, firstLine) != ReadOutcome::kDone) {
    result.status = kUnreadable;
    return;
  }
  if (FieldHolds(firstLine, "KORA VKT VARIABLES LIBRARY")) return SetKind(result, "VKT VARIABLE");
  std::size_t cgm = firstLine.find("BEGMF");
  if (cgm != std::string::npos && cgm < 6) return SetKind(result, "CGM CLEAR TEXT");
  if (firstLine.compare(0, 14, "KORA PLOT FILE") == 0) return SetKind(result, "VKT PLOT DATA");

  // A count c, then min(max(c, 1), 13) integers i1 ... in one list.
  std::int32_t count = 0;
  std::int32_t values[kMostHeaderIntegers + 1] = {};
  {
    ListReader list(input);
    if (list.Integer(count) != ReadOutcome::kDone) {
      result.status = kUnreadable;
      return;
    }
    int more = std::min(std::max(count, 1), kMostHeaderIntegers);
    for (int i = 1; i <= more; ++i) {
      if (list.Integer(values[i]) != ReadOutcome::kDone) {
        result.status = kUnreadable;
        return;
      }
    }
  }
  std::string typeLine;
  if (ReadLineField(input, kTypeLineWidth, typeLine) != ReadOutcome::kDone) {
    result.status = kUnreadable;
    return;
  }

  if (count >= 13 || count == 11) {
    const char* kind = PartTypeKind(typeLine);
    if (!kind) {
      result.status = kNotUsable;
      return;
    }
    SetKind(result, kind);
    result.name = firstLine;
    result.sheet = values[2];
    std::int64_t size = 0;
    if (int error = FileSize(pathField, size)) {
      result.status = error;
      return;
    }
    result.description =
        DescriptionLine(values[10], values[11], ClampToInt32(size / 512), values[3], values[5], values[6], kLegibleForm);
    bool partOrPattern = FieldHolds(typeLine, "ASCII PART") || FieldHolds(typeLine, "ASCII PATTERN");
    if (partOrPattern && !BodyBeginsAsRequired(input)) result.status = kBadBody;
  } else if (count == 6) {
    const char* kind = TableTypeKind(typeLine);
    if (!kind) {
      result.status = kNotUsable;
      return;
    }
    SetKind(result, kind);
    result.name = firstLine;
    std::int64_t size = 0;
    if (int error = FileSize(pathField, size)) {
      result.status = error;
      return;
    }
    result.description = naming::PadWithBlanks(
        TableDescriptionLine(values[3], values[4], values[5], values[6], ClampToInt32(size)), kDescriptionWidth);
  } else if (count == 4 || count == 5) {
    SetKind(result, "KPARTA");
    result.name = firstLine;
    result.sheet = values[1];
  } else {
    result.status = kNotUsable;
  }
}

// A device or pipe could block the open or never end a line; it is not a
// file of the host's, and "cannot be read far enough" is what it gets.
bool NamesSpecialFile(const std::string& pathField, bool lower) {
  return platform::IsSpecialFile(ToCString(pathField, pathField.size(), lower));
}

}  // namespace

std::string KindCode(std::string_view code) { return naming::PadWithBlanks(code, kKindWidth); }

RecognitionResult IdentifyPartFile(std::string_view pathField) {
  RecognitionResult result;
  const std::string path = naming::PadWithBlanks(pathField, kRecognisedPathWidth);

  if (FinalNameComponent(path) == naming::PadWithBlanks(".kora_search", kFinalComponentWidth)) {
    SetKind(result, ".kora_search");
    result.status = kNotUsable;
    return result;
  }

  if (NamesSpecialFile(path, IsCaseSensitive(2) == 0)) {
    result.status = kUnreadable;
    return result;
  }

  int unit = 0;
  if (int status = OpenWordFile(unit, path, "BINARY", "READ")) {
    result.status = status;
    return result;
  }
  unsigned char head[kHeadBytes];
  int words = kHeadWords;
  int readStatus = ReadWords(unit, head, sizeof head, words, false, 0);
  if (readStatus == 0 || readStatus == 1) {
    RecogniseBinaryHead(head, static_cast<std::size_t>(words) * 4, result);
  } else {
    result.status = kUnreadable;
  }
  int closeStatus = CloseWordFile(unit, "KEEP");
  if (closeStatus != 0 && result.status == kRecognised) result.status = closeStatus;
  if (result.status != kRecognised || result.kind != KindCode("")) return result;

  // The text phase opens the name as given, which is not the name just read
  // when the record file layer lowers names.
  if (NamesSpecialFile(path, false) ||
      OpenTextUnit(path, Existence::kMustExist, TextForm::kFormatted, kRecognitionUnit) != 0) {
    result.status = kUnreadable;
    return result;
  }
  TextInput& input = *TextUnitInput(kRecognitionUnit);
  input.LimitTo(kLegibleHeaderReadLimit);
  RecogniseLegibleHeader(input, path, result);
  if (CloseTextUnit(kRecognitionUnit, "KEEP") != 0) result.status = kUnreadable;
  return result;
}

}  // namespace koraie::partfile
