/*
 * Saves a window's picture as a PNG in the folder named by KORA_IE_SNAPSHOTS, or does nothing when
 * the variable is empty or unset.
 */
#include "ui/backends/qt/snapshot.h"

#include <map>

#include <QPixmap>
#include <QWidget>

#include "platform/environment.h"
#include "platform/files.h"
#include "ui/backends/qt/text_conversion.h"
#include "ui/transcript.h"

namespace koraie::ui::qt {

std::string SaveSnapshot(QWidget& window, const std::string& name) {
  const std::string folder = platform::GetEnv("KORA_IE_SNAPSHOTS").value_or("");
  if (folder.empty()) return "";
  // The counters last for the whole process, keyed by folder and name, so numbering continues; the
  // loop also skips numbers whose files already exist.
  static std::map<std::string, int> counters;
  int& counter = counters[folder + '\n' + name];
  std::string path;
  do {
    path = folder + "/" + name + "-" + std::to_string(++counter) + ".png";
  } while (platform::PathExists(path));
  if (!window.grab().save(PathToQt(path), "PNG")) {
    ActiveTranscript().Error("cannot write the snapshot " + path);
    return "";
  }
  return path;
}

}  // namespace koraie::ui::qt
