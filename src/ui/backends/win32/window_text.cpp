/*
 * Moves texts between narrow strings and the system's wide-character window texts through Narrow
 * and Widen, and converts lone line feeds into the "\r\n" breaks that multi-line edits need.
 */
#include "ui/backends/win32/window_text.h"

#include "platform/win32/wide_text.h"

namespace koraie::ui::win32 {

std::string WindowText(HWND window) {
  const int length = ::GetWindowTextLengthW(window);
  if (length <= 0) return std::string();
  // One extra character for the terminator GetWindowTextW writes; the string is then cut to the
  // count actually read.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int read = ::GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(read > 0 ? read : 0));
  return platform::win32::Narrow(text);
}

void SetWindowTextIfChanged(HWND window, const std::string& text) {
  // An equal text is not written again, so the control is left as it is.
  if (WindowText(window) == text) return;
  ::SetWindowTextW(window, platform::win32::Widen(text).c_str());
}

std::string ToEditLines(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "\n" that already follows "\r" is kept as it is: "a\nb\r\nc" becomes "a\r\nb\r\nc".
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out.push_back('\r');
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace koraie::ui::win32
