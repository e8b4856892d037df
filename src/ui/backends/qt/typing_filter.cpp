#include "ui/backends/qt/typing_filter.h"

#include <algorithm>

namespace koraie::ui::qt {

TypedEdit FilterTyping(const std::string& before, const std::string& after, std::size_t cursor,
                       std::size_t limit,
                       const std::function<std::string(const std::string&)>& filter) {
  cursor = std::min(cursor, after.size());
  // Typing leaves the text after the caret alone, so the untouched end is taken
  // first, up to the caret; the inserted stretch then ends at the caret,
  // also when a letter is typed next to an equal one.
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t suffix = 0;
  while (suffix < shorter && suffix < after.size() - cursor &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  std::size_t prefix = 0;
  while (prefix < shorter - suffix && prefix < cursor && before[prefix] == after[prefix]) {
    ++prefix;
  }
  std::string inserted = filter(after.substr(prefix, after.size() - prefix - suffix));
  const std::size_t kept = prefix + suffix;
  if (limit > 0) {
    // What was there may stay even when over the limit; new text only fits
    // up to the limit.
    std::size_t room = limit > kept ? limit - kept : 0;
    if (inserted.size() > room) inserted.resize(room);
  }
  TypedEdit result;
  result.text = after.substr(0, prefix) + inserted + after.substr(after.size() - suffix);
  result.cursor = prefix + inserted.size();
  return result;
}

}  // namespace koraie::ui::qt
