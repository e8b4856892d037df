#pragma once
// The "Translation Results" window: a heading, the results text, and Save.
#include <functional>
#include <optional>
#include <string>

#include "runner/results_text.h"
#include "ui/form.h"

namespace koraie::forms {

constexpr int kResultsDialogId = 2002;

// Asks the user where to save the results; nothing when cancelled.
using SavePathChooser = std::function<std::optional<std::string>()>;

class ResultsDialog : public ui::Form {
 public:
  static constexpr int kDismissButton = ui::kIdOk;
  static constexpr int kSaveButton = 2055;
  static constexpr int kTextControl = 2054;
  static constexpr int kHeadingControl = 2056;
  static constexpr std::size_t kTextLimit = runner::kResultsTextLimit;
  static constexpr std::size_t kHeadingLimit = 500;

  explicit ResultsDialog(SavePathChooser chooseSavePath);
  std::string resultsText;
  std::string resultsHeading;

 protected:
  // Dismiss closes without reading the fields back: nothing uses them.
  void OnOK() override;
  void DoDataExchange(ui::DataExchange& exchange) override;

 private:
  void Save();
  SavePathChooser chooseSavePath_;
};

// The text of the message shown when the results cannot be saved.
std::string ResultsNotSavedText(const std::string& path, const std::string& reason);

// Shows the results of a translation and returns when the user dismisses
// them.
void ShowTranslationResults(const runner::RunOutcome& outcome, const SavePathChooser& chooseSavePath);

}  // namespace koraie::forms
