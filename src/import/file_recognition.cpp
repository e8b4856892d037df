#include "import/file_recognition.h"

#include <cctype>
#include <optional>

#include "partfile/part_info.h"
#include "platform/files.h"

namespace koraie::import {

namespace {

// A line is read as a C text stream reads it into a 100-byte buffer: at most
// 99 characters, its line end included when it fits.
constexpr std::size_t kLineCharacters = 99;

bool IsBlankOrLineEnd(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool EndsWithNoCase(const std::string& path, std::string_view suffix) {
  if (path.size() < suffix.size()) return false;
  const std::size_t start = path.size() - suffix.size();
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(path[start + i])) != suffix[i]) return false;
  }
  return true;
}

// The lines of a file's first bytes, read in text mode: "\r\n" is one line
// end "\n", as a text stream of the host platform delivers it.
class HeadLines {
 public:
  explicit HeadLines(std::string_view head) : text_(head) {}

  // The next piece of at most 99 characters up to and including a line end;
  // nothing at the end of the bytes.
  std::optional<std::string> Next() {
    if (at_ >= text_.size()) return std::nullopt;
    std::string line;
    while (at_ < text_.size() && line.size() < kLineCharacters) {
      if (TakeLineEnd()) {
        line.push_back('\n');
        break;
      }
      line.push_back(text_[at_++]);
    }
    return line;
  }

  std::size_t Position() const { return at_; }
  void Rewind(std::size_t position) { at_ = position; }

  // Passes over the rest of a line, however long; false when the bytes end
  // before its line end.
  bool SkipLine() {
    while (at_ < text_.size()) {
      if (TakeLineEnd()) return true;
      ++at_;
    }
    return false;
  }

 private:
  bool TakeLineEnd() {
    if (text_[at_] == '\n') {
      ++at_;
      return true;
    }
    if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') {
      at_ += 2;
      return true;
    }
    return false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// One of the two first lines: a line of 1 to 4 characters, its line end
// counted, loses its last character.
std::optional<std::string> NextFirstLine(HeadLines& lines) {
  std::optional<std::string> line = lines.Next();
  if (line && !line->empty() && line->size() <= 4) line->pop_back();
  return line;
}

// The decimal integer that begins `text` after optional white space, as the C
// library reads one; nothing when no digit follows.
std::optional<long long> LeadingInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlankOrLineEnd(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t digits = i;
  long long value = 0;
  constexpr long long kCap = 1'000'000'000'000LL;  // far beyond any number compared here
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    if (value < kCap) value = value * 10 + (text[i] - '0');
  }
  if (i == digits) return std::nullopt;
  return negative ? -value : value;
}

struct SectionMark {
  char letter = 0;
  long long number = 0;
};

// The IGES section letter of column 73 and the sequence number from column
// 74; nothing for a line shorter than 73 characters.
std::optional<SectionMark> SectionOf(const std::string& line) {
  constexpr std::size_t kLetterColumn = 72;
  if (line.size() <= kLetterColumn) return std::nullopt;
  SectionMark mark;
  mark.letter = line[kLetterColumn];
  mark.number = LeadingInteger(std::string_view(line).substr(kLetterColumn + 1)).value_or(0);
  return mark;
}

bool IsIges(const std::string& first, const std::string& second) {
  const std::optional<SectionMark> one = SectionOf(first);
  if (!one || (one->letter != 'S' && one->letter != 'G') || one->number != 1) return false;
  const std::optional<SectionMark> two = SectionOf(second);
  if (!two) return false;
  return (two->letter == one->letter && two->number == 2) ||
         (two->letter == 'G' && two->number == 1);
}

bool IsDxf(const std::string& first, const std::string& second) {
  return LeadingInteger(first) == 0 && second.compare(0, 7, "SECTION") == 0;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlankOrLineEnd(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrLineEnd(text.back())) text.remove_suffix(1);
  return text;
}

// Many DXF writers open the file with comment groups: the group code 999 on
// one line and the comment on the next. Passes over all of them and tries
// the DXF rule on the two lines after; false when there was no comment
// group or the bytes end before two lines follow.
bool IsDxfAfterComments(std::string_view head) {
  HeadLines lines(head);
  bool skipped = false;
  while (true) {
    const std::size_t start = lines.Position();
    const std::optional<std::string> code = lines.Next();
    lines.Rewind(start);
    if (!code || TrimBlanks(*code) != "999") break;
    if (!lines.SkipLine() || !lines.SkipLine()) return false;
    skipped = true;
  }
  if (!skipped) return false;
  const std::optional<std::string> first = NextFirstLine(lines);
  const std::optional<std::string> second = NextFirstLine(lines);
  return first && second && IsDxf(*first, *second);
}

bool IsVda(const std::string& first) {
  const std::size_t equals = first.find('=');
  if (equals == std::string::npos) return false;
  std::string packed;
  for (std::size_t i = equals; i < first.size(); ++i) {
    if (first[i] != ' ') packed.push_back(first[i]);
  }
  return packed.compare(0, 8, "=HEADER/") == 0;
}

// What the first two lines say: a kind, or that the bytes end before the
// second line (nothing), or ImportKind::NotImportable when no line rule holds.
std::optional<ImportKind> KindByFirstLines(std::string_view head) {
  HeadLines lines(head);
  const std::optional<std::string> first = NextFirstLine(lines);
  const std::optional<std::string> second = NextFirstLine(lines);
  if (!first || !second) return std::nullopt;
  if (IsIges(*first, *second)) return ImportKind::Iges;
  if (IsDxf(*first, *second) || IsDxfAfterComments(head)) return ImportKind::Dxf;
  if (IsVda(*first)) return ImportKind::VdaFs;
  return ImportKind::NotImportable;
}

FileType Listed(ListedType code, const char* typeText) { return FileType{code, typeText, std::string()}; }

}  // namespace

FileType FileTypeByExtension(const std::string& path, SatListing satListing) {
  platform::FileStatus status;
  if (platform::GetFileStatus(path, status) != 0) return FileType{};
  return FileTypeOfExistingFile(path, platform::IsSpecialFile(path), satListing);
}

FileType FileTypeOfExistingFile(const std::string& path, bool special, SatListing satListing) {
  if (satListing != SatListing::Hidden && EndsWithNoCase(path, ".sat")) {
    return Listed(ListedType::Sat, "SAT File");
  }
  if (satListing == SatListing::Only) return FileType{};
  if (EndsWithNoCase(path, ".kpr")) {
    FileType type = Listed(ListedType::Part, "KoraVKT Part");
    partfile::PartInfo info;
    if (!special && partfile::GetPartInfo(path, info) == 0) {
      type.partText = info.partName + "/" + info.sheet;
    }
    return type;
  }
  if (EndsWithNoCase(path, ".igs")) return Listed(ListedType::Iges, "IGS File");
  if (EndsWithNoCase(path, ".dxf")) return Listed(ListedType::Dxf, "DXF File");
  if (EndsWithNoCase(path, ".vda")) return Listed(ListedType::Vda, "VDA File");
  return Listed(ListedType::Plain, "File");
}

ImportKind ClassifyLeadingLines(std::string_view head) {
  return KindByFirstLines(head).value_or(ImportKind::NotImportable);
}

ImportKind ClassifyImportFile(const std::string& path) {
  // Only a regular file that can be read is imported: one that vanished,
  // became a folder, a device or a pipe, or lost its read permission since
  // it was listed is refused.
  platform::FileStatus status;
  if (platform::GetFileStatus(path, status) != 0 || !platform::IsRegularFile(path) ||
      !status.readable) {
    return ImportKind::NotImportable;
  }
  if (EndsWithNoCase(path, ".sat")) return ImportKind::Sat;
  std::string head;
  if (platform::ReadFileHead(path, kClassifyReadLimit, head) != 0) return ImportKind::NotImportable;
  const std::optional<ImportKind> kind = KindByFirstLines(head);
  if (!kind) return ImportKind::NotImportable;
  if (*kind != ImportKind::NotImportable) return *kind;
  partfile::PartInfo info;
  return partfile::GetPartInfo(path, info) == 0 ? ImportKind::VktPart : ImportKind::NotImportable;
}

}  // namespace koraie::import
