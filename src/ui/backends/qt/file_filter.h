#pragma once
// The filter text of the file dialogs: "Description|pattern|Description|
// pattern|" entries, ended by an extra "|" or by the end of the text. A
// pattern holds one or more wildcards separated by ";".
#include <string>
#include <vector>

#include <QStringList>

namespace koraie::ui::qt {

struct FilterEntry {
  std::string description;
  std::vector<std::string> patterns;  // empty: the entry's pattern was empty
};

std::vector<FilterEntry> ParseFilter(const std::string& filter);

// Name filters for a file dialog, "Description (patterns)". "*.*" matches
// every file, as it does for the classic dialogs; an empty pattern shows
// every file as well.
QStringList NameFilters(const std::vector<FilterEntry>& entries);

}  // namespace koraie::ui::qt
