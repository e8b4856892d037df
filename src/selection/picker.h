#pragma once
// Running the external selector `pathpick` and reading its answer.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace koraie::selection {

constexpr const char* kMissingAcnText = "Environment KORA_ACN is not set!";

// Runs $KORA_ACN/bin/pathpick with `switches` (each one argument, such as
// "/s dir") and returns the first line of its answer, read from the folder
// of the library's own files in the work folder of the environment record. Nothing when KORA_ACN is unset (after the message
// that says so), when the selector cannot run or exits non-zero, when it
// left no answer, or when the answer is longer than `maxLength` (after a
// message: a cut path would name another file).
std::optional<std::string> RunPicker(const std::vector<std::string>& switches, std::size_t maxLength);

}  // namespace koraie::selection
