/*
 * Checks a chosen output path against the source file and against existing files. It tells the
 * user why in a message box titled with the application name, and returns whether the option form
 * may close.
 */
#include "translation/destination_checks.h"

#include "platform/files.h"
#include "state/user_settings.h"
#include "ui/dialogs.h"

namespace koraie::translation {

namespace {

constexpr int kMayClose = 0;
constexpr int kStayOpen = 1;

ui::Answer Tell(const char* text, ui::Icon icon, ui::Buttons buttons) {
  return ui::ShowMessage(text, state::ApplicationName(), icon, buttons);
}

}  // namespace

bool DestinationIsSource(const std::string& outputPath, const std::string& sourcePath) {
  return outputPath == sourcePath || platform::SameFile(outputPath, sourcePath);
}

int CheckNewPartDestination(const std::string& outputPath, const std::string& sourcePath) {
  // Existence is tested first, so an output that is the existing source file gets the
  // existing-part message rather than the same-file one.
  if (platform::PathExists(outputPath)) {
    Tell(kExistingPartText, ui::Icon::Stop, ui::Buttons::Ok);
    return kStayOpen;
  }
  if (DestinationIsSource(outputPath, sourcePath)) {
    Tell(kSameFileText, ui::Icon::Stop, ui::Buttons::Ok);
    return kStayOpen;
  }
  return kMayClose;
}

int CheckOverwriteDestination(const std::string& outputPath, const std::string& sourcePath) {
  // Sameness is tested first, so the user is never asked whether to overwrite the very file being
  // read.
  if (DestinationIsSource(outputPath, sourcePath)) {
    Tell(kSameFileText, ui::Icon::Stop, ui::Buttons::Ok);
    return kStayOpen;
  }
  if (platform::PathExists(outputPath)) {
    const ui::Answer answer = Tell(kOverwriteQuestion, ui::Icon::None, ui::Buttons::YesNo);
    // Any answer other than Yes keeps the form open.
    return answer == ui::Answer::Yes ? kMayClose : kStayOpen;
  }
  return kMayClose;
}

}  // namespace koraie::translation
