#include "forms/results_dialog.h"

#include <utility>

#include "forms/results_template.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "ui/data_exchange.h"
#include "ui/dialogs.h"

namespace koraie::forms {

ResultsDialog::ResultsDialog(SavePathChooser chooseSavePath)
    : ui::Form(ResultsDialogTemplate()), chooseSavePath_(std::move(chooseSavePath)) {
  On(kSaveButton, ui::Notify::Clicked, [this](const ui::Event&) { Save(); });
}

void ResultsDialog::OnOK() { EndDialog(ui::kResultOk); }

void ResultsDialog::DoDataExchange(ui::DataExchange& exchange) {
  exchange.Text(kTextControl, resultsText, kTextLimit);
  exchange.Text(kHeadingControl, resultsHeading, kHeadingLimit);
}

std::string ResultsNotSavedText(const std::string& path, const std::string& reason) {
  return "The translation results could not be saved as\n" + path + "\n" + reason + ".";
}

// Writes the text as shown, CR LF pairs and all, over whatever the file held.
// A failure is told: the log is deleted after this window, so a save that
// silently did nothing would lose it.
void ResultsDialog::Save() {
  if (!chooseSavePath_) return;
  const std::optional<std::string> path = chooseSavePath_();
  if (!path || path->empty()) return;
  const int error = platform::WriteFileContent(*path, Text(kTextControl));
  if (error != 0) {
    ui::ShowMessage(ResultsNotSavedText(*path, platform::ErrorText(error)), Title(), ui::Icon::Stop,
                    ui::Buttons::Ok);
  }
}

void ShowTranslationResults(const runner::RunOutcome& outcome, const SavePathChooser& chooseSavePath) {
  runner::TranslationResults results = runner::AssembleResults(outcome);
  ResultsDialog dialog(chooseSavePath);
  dialog.resultsHeading = std::move(results.heading);
  dialog.resultsText = std::move(results.text);
  dialog.DoModal();
}

}  // namespace koraie::forms
