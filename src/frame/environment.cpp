#include "frame/environment.h"

#include <algorithm>
#include <optional>

#include "forms/message_forms.h"
#include "naming/fields.h"
#include "naming/letter_case.h"
#include "platform/environment.h"

namespace koraie::frame {

namespace {

int Refuse(std::vector<FileNameKeyRange>& ranges, FileNameKeyStatus status) {
  ranges.clear();
  return status;
}

// The start folder holds at most kStartFolderLimit characters. A longer
// current directory is not cut (a cut path names another folder, or none);
// the start folder is left empty instead, which the selection dialogs treat
// as "no preference" and start in the current directory anyway.
std::string StartFolderFrom(std::string currentDirectory) {
  if (currentDirectory.size() > state::kStartFolderLimit) return std::string();
  return currentDirectory;
}

void RefreshTranslatorFolder(state::EnvironmentState& env) {
  if (auto installation = platform::GetEnv("kora_acn")) {
    env.translatorFolder = naming::JoinPath(*installation, "bin");
  }
}

bool PlainSuffixRequested() {
  std::optional<std::string> value = platform::GetEnv("KORA_NO_HASH_CODE");
  return value &&
         (naming::EqualsIgnoringCase(*value, "TRUE") || naming::EqualsIgnoringCase(*value, "YES"));
}

}  // namespace

// Numbers joined by "-" form a range, ";" ends a range or a single position.
// A "-" straight after a range's end ("1-8-12;") leaves the range before it
// without an end; such a range selects nothing, so it is dropped and the new
// range takes its place in the list (8-12 here, not 1-8 plus 8-12, which
// would repeat position 8 and guess at what the user meant).
int ParseFileNameKey(std::string_view key, std::vector<FileNameKeyRange>& ranges) {
  ranges.clear();
  const std::size_t lastNonBlank = key.find_last_not_of(' ');
  std::string text(lastNonBlank == std::string_view::npos ? std::string_view()
                                                          : key.substr(0, lastNonBlank + 1));
  if (text.empty() || text.back() != ';') text.push_back(';');

  int number = 0;
  bool rangeOpen = false;  // a "-" was seen since the last ";"
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      // Anything above the width is refused at the next separator; holding
      // the number just above it keeps long digit runs from overflowing.
      number = std::min(number * 10 + (c - '0'), state::kPartNameWidth + 1);
      continue;
    }
    if ((c != '-' && c != ';') || i == 0) return Refuse(ranges, kKeyMisplacedCharacter);
    if (number == 0 || number > state::kPartNameWidth) return Refuse(ranges, kKeyNumberOutOfRange);
    if (c == '-') {
      if (rangeOpen) {
        ranges.back().start = number;
      } else {
        if (ranges.size() == state::kMaxKeyRanges) return kKeyValid;
        ranges.push_back({number, 0});
        rangeOpen = true;
      }
    } else if (rangeOpen) {
      if (number < ranges.back().start) return Refuse(ranges, kKeyRangeReversed);
      ranges.back().end = number;
      rangeOpen = false;
    } else {
      if (ranges.size() == state::kMaxKeyRanges) return kKeyValid;
      ranges.push_back({number, number});
    }
    number = 0;
  }
  return kKeyValid;
}

void PrepareEnvironment(const EnvironmentErrorSink& reportError) {
  state::EnvironmentState& env = state::Environment();
  state::RefreshWorkFolder(env);
  RefreshTranslatorFolder(env);
  env.startFolder = StartFolderFrom(platform::CurrentDirectory());

  env.nameKeyActive = 0;
  env.noHashCode = 0;
  env.nameLengthLimit = state::kShortNameLengthLimit;

  if (std::optional<std::string> key = platform::GetEnv("FILE_NAME_KEY")) {
    std::vector<FileNameKeyRange> ranges;
    if (ParseFileNameKey(*key, ranges) == kKeyValid) {
      env.fileNameKey = std::move(ranges);
      env.nameKeyActive = 1;
      env.nameLengthLimit = state::kShortNameLengthLimit;
    } else if (reportError) {
      reportError(kInvalidFileNameKeyMessage);
    }
  }

  if (PlainSuffixRequested()) {
    env.noHashCode = 1;
    env.nameLengthLimit = state::kPlainSuffixNameLengthLimit;
  }
}

void PrepareEnvironment() { PrepareEnvironment(forms::ShowErrorDialog); }

}  // namespace koraie::frame
