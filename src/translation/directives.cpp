#include "translation/directives.h"

#include "platform/files.h"

namespace koraie::translation {

std::string DirectivesFor(const Conversion& conversion, const char* standardLines,
                          naming::WorkFileGuard& guard) {
  if (!conversion.directivesPath.empty()) return conversion.directivesPath;
  const std::string path = guard.Name("tvda", ".txt");
  // Written only into the file naming reserved for it, never through a link.
  if (!path.empty()) platform::WriteReservedFile(path, standardLines);
  return path;
}

}  // namespace koraie::translation
