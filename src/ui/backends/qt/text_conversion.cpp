/*
 * Converts between the program's byte strings and Qt text. Ordinary text maps one byte to one
 * Latin-1 character, and paths go through Qt's local file-name encoding. Line ends and '&'
 * mnemonic markers are adjusted between the form's text and what the widgets show.
 */
#include "ui/backends/qt/text_conversion.h"

#include <QByteArray>
#include <QFile>

namespace koraie::ui::qt {

QString ToQt(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text) {
  // Characters outside Latin-1 have no byte to map to, so they do not come back as they were.
  QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string ToDisplayLines(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a CR directly before an LF is dropped; a lone CR stays.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(text[i]);
  }
  return out;
}

std::string ToFormLines(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Every LF gains a CR, so display text goes back to CRLF; text that already held CRLF would
    // become CR CR LF.
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

std::string StripMnemonics(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An '&' skips to the next character, so "&&" gives "&" and "&File" gives "File"; a trailing
    // '&' is kept.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out.push_back(text[i]);
  }
  return out;
}

QString PathToQt(const std::string& path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathFromQt(const QString& path) {
  QByteArray bytes = QFile::encodeName(path);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace koraie::ui::qt
