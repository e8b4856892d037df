#include "translation/directives.h"

#include <cstdio>

namespace koraie::translation {

std::string DirectivesFor(const Conversion& conversion, const char* standardLines,
                          naming::WorkFileGuard& guard) {
  if (!conversion.directivesPath.empty()) return conversion.directivesPath;
  const std::string path = guard.Name("tvda", ".txt");
  // Created exclusively: a file someone else put under the name is not used.
  if (std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "wx")) {
    std::fputs(standardLines, file);
    std::fclose(file);
  }
  return path;
}

}  // namespace koraie::translation
