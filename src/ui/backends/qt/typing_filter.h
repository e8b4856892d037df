#pragma once
// Applies an edit's typing rules to one keystroke or paste: only the stretch
// the user inserted is filtered, and a typing limit refuses what does not
// fit, as the classic edit does. Text the program put in beyond the limit
// stays until the user removes it.
#include <cstddef>
#include <functional>
#include <string>

namespace koraie::ui::qt {

struct TypedEdit {
  std::string text;
  std::size_t cursor = 0;
};

// `before` is the text before the edit, `after` the text the widget now
// holds with its caret at `cursor`. `filter` turns inserted text into what
// may be typed; `limit` 0 means none.
TypedEdit FilterTyping(const std::string& before, const std::string& after, std::size_t cursor,
                       std::size_t limit,
                       const std::function<std::string(const std::string&)>& filter);

}  // namespace koraie::ui::qt
