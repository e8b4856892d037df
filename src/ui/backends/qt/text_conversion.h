#pragma once
// The library's texts are 8-bit; widgets hold Unicode. Texts are read and
// written as Latin-1, so every byte survives the round trip. Paths handed to
// or taken from the file system use the system's file name encoding instead.
#include <string>

#include <QString>

namespace koraie::ui::qt {

QString ToQt(const std::string& text);
// Characters outside Latin-1 become '?'.
std::string FromQt(const QString& text);

// Line breaks: the library writes "\r\n" (or a lone "\n"); text widgets use "\n".
std::string ToDisplayLines(const std::string& text);
// What a multi-line edit hands back: every line break as "\r\n".
std::string ToFormLines(const std::string& text);

// Static text shows "&x" as an underlined x and "&&" as "&".
std::string StripMnemonics(const std::string& text);

QString PathToQt(const std::string& path);
std::string PathFromQt(const QString& path);

}  // namespace koraie::ui::qt
