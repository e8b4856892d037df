/*
 * Joins a conversion's output path and names the two work files that its translator runs log into.
 */
#include "translation/conversion.h"

#include <vector>

#include "naming/fields.h"

namespace koraie::translation {

std::string OutputPath(const Conversion& conversion) {
  return naming::JoinPath(conversion.destinationFolder, conversion.outputFileName);
}

runner::RunFiles NameRunFiles(naming::WorkFileGuard& workFiles) {
  const std::vector<std::string> paths = workFiles.Name({{"terr", ""}, {"tlog", ""}});
  // The paths come back in the order they were asked for, so paths[1] is the "tlog" file and
  // paths[0] the "terr" file.
  return runner::RunFiles{paths[1], paths[0]};
}

}  // namespace koraie::translation
