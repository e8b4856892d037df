#pragma once
// The environment check at the start of every export: work folder,
// translator folder, start folder and the file-name switches.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "state/environment_state.h"

namespace koraie::frame {

using state::FileNameKeyRange;

// Results of ParseFileNameKey.
enum FileNameKeyStatus : int {
  kKeyValid = 0,
  kKeyNumberOutOfRange = -1,    // a position of 0, above 70, or missing
  kKeyRangeReversed = -2,       // a range that ends before it starts
  kKeyMisplacedCharacter = -3,  // a leading separator or a character not allowed
};

// Shown once per call when FILE_NAME_KEY cannot be used.
inline constexpr char kInvalidFileNameKeyMessage[] =
    "Invalid FILE_NAME_KEY environment variable!\r\n\r\n"
    "The FILE_NAME_KEY will not be used.\r\n";

// Parses a name key such as "1-8;12-20;" into `ranges` (at most
// kMaxKeyRanges, in the order written) and returns a FileNameKeyStatus.
// `ranges` is emptied first and left empty when the key is invalid.
int ParseFileNameKey(std::string_view key, std::vector<FileNameKeyRange>& ranges);

// Receives the text of an error the user must be told about.
using EnvironmentErrorSink = std::function<void(const std::string&)>;

// Refreshes state::Environment() from the process environment; never fails. An
// invalid FILE_NAME_KEY is handed to `reportError` and then ignored.
void PrepareEnvironment(const EnvironmentErrorSink& reportError);

// As above, reporting an invalid key in the error form.
void PrepareEnvironment();

}  // namespace koraie::frame
