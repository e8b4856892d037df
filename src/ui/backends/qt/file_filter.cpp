/*
 * Splits a "|"-separated filter text into description and pattern entries and turns them into Qt
 * name filters of the form "Description (p1 p2)".
 */
#include "ui/backends/qt/file_filter.h"

#include "ui/backends/qt/text_conversion.h"

namespace koraie::ui::qt {

namespace {

std::vector<std::string> SplitPatterns(const std::string& text) {
  std::vector<std::string> patterns;
  std::size_t start = 0;
  // The <= lets a trailing ";" or an empty text yield one last empty pattern, which trimming then
  // drops.
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    std::string pattern = text.substr(start, end - start);
    std::size_t first = pattern.find_first_not_of(' ');
    std::size_t last = pattern.find_last_not_of(' ');
    // Blank-only patterns are dropped, so "*.txt ; *.doc" gives "*.txt" and "*.doc".
    if (first != std::string::npos) patterns.push_back(pattern.substr(first, last - first + 1));
    start = end + 1;
  }
  return patterns;
}

}  // namespace

std::vector<FilterEntry> ParseFilter(const std::string& filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < filter.size()) {
    std::size_t end = filter.find('|', start);
    if (end == std::string::npos) end = filter.size();
    parts.push_back(filter.substr(start, end - start));
    start = end + 1;
  }
  std::vector<FilterEntry> entries;
  // Parts pair up as description then pattern. For example "Text|*.txt||" splits into "Text",
  // "*.txt" and "", and the loop stops at the empty third part.
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    // An empty description where a new entry would start ends the list.
    if (parts[i].empty()) break;
    FilterEntry entry;
    entry.description = parts[i];
    // A description with no pattern part after it gets an empty pattern list.
    if (i + 1 < parts.size()) entry.patterns = SplitPatterns(parts[i + 1]);
    entries.push_back(std::move(entry));
  }
  return entries;
}

QStringList NameFilters(const std::vector<FilterEntry>& entries) {
  QStringList filters;
  for (const FilterEntry& entry : entries) {
    QStringList patterns;
    for (const std::string& pattern : entry.patterns) {
      patterns << (pattern == "*.*" ? QStringLiteral("*") : ToQt(pattern));
    }
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    filters << ToQt(entry.description) + QStringLiteral(" (") + patterns.join(QChar(' ')) +
                   QChar(')');
  }
  return filters;
}

}  // namespace koraie::ui::qt
