/*
 * Checks an export's output file name before its option form may close. Each check shows a stop
 * message or a yes/no question, titled with the application name, and returns 0 to let the form
 * close or 1 to keep it open.
 */
#include "export/destination_checks.h"

#include "export/export_paths.h"
#include "platform/files.h"
#include "state/user_settings.h"
#include "ui/dialogs.h"

namespace koraie::exporting {

namespace {

constexpr int kMayClose = 0;
constexpr int kStayOpen = 1;

ui::Answer Tell(const char* text, ui::Icon icon, ui::Buttons buttons) {
  return ui::ShowMessage(text, state::ApplicationName(), icon, buttons);
}

}  // namespace

bool DestinationIsSource(const std::string& fileName) {
  const std::string source = SourcePath();
  const std::string destination = DestinationPath(fileName);
  return destination == source || platform::SameFile(destination, source);
}

int CheckNewPartDestination(const std::string& fileName) {
  // Existence is tested first, so a destination that is the existing source gets the existing-part
  // message, not the same-file one.
  if (platform::PathExists(DestinationPath(fileName))) {
    Tell(kExistingPartText, ui::Icon::Stop, ui::Buttons::Ok);
    return kStayOpen;
  }
  if (DestinationIsSource(fileName)) {
    Tell(kSameFileText, ui::Icon::Stop, ui::Buttons::Ok);
    return kStayOpen;
  }
  return kMayClose;
}

int CheckOverwriteDestination(const std::string& fileName) {
  // The same-file test comes first, so the user is never asked whether to overwrite the source
  // itself.
  if (DestinationIsSource(fileName)) {
    Tell(kSameFileText, ui::Icon::Stop, ui::Buttons::Ok);
    return kStayOpen;
  }
  if (platform::PathExists(DestinationPath(fileName))) {
    const ui::Answer answer = Tell(kOverwriteQuestion, ui::Icon::None, ui::Buttons::YesNo);
    return answer == ui::Answer::Yes ? kMayClose : kStayOpen;
  }
  return kMayClose;
}

}  // namespace koraie::exporting
