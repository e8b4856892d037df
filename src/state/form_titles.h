#pragma once
// Window titles that a form takes from shared state when it opens.
#include <string>

namespace koraie::state {

// The save prompt's title, set by SavePrompt before the form opens.
std::string& SavePromptTitle();

}  // namespace koraie::state
