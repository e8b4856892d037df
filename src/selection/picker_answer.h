#pragma once
// The answer file of the external selector.
#include <optional>
#include <string>
#include <string_view>

namespace koraie::selection {

constexpr const char* kAnswerFileName = "##VKT_TEMP_FILE_FOR_DIR##";

// The most of an answer file that is read: more than any path that fits.
constexpr std::size_t kAnswerReadLimit = 4096;

// The chosen path in an answer file's bytes: the first line, up to the first
// line feed (a carriage return before it belongs to the line end) or NUL.
std::string PickerAnswerLine(std::string_view bytes);

// The answer in the file at `path`, read only when it is a plain file of this
// user (never through a link, never a pipe); nothing otherwise.
std::optional<std::string> ReadPickerAnswer(const std::string& path);

}  // namespace koraie::selection
