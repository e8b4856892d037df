/*
 * Connects the release window's controls to three pure virtual handlers that a deriving viewer
 * supplies, and gives that viewer helpers to fill the list and label the feature buttons.
 */
#include "forms/release_info_dialog.h"

#include "forms/release_info_template.h"

namespace koraie::forms {

ReleaseInfoDialog::ReleaseInfoDialog() : ui::Form(ReleaseInfoDialogTemplate()) {
  for (std::size_t i = 0; i < kFeatureButtons.size(); ++i) {
    // Button index 0 reports feature 1, so the handlers get 1-to-10 numbering.
    const int feature = static_cast<int>(i) + 1;
    On(kFeatureButtons[i], ui::Notify::Clicked, [this, feature](const ui::Event&) {
      OnFeature(feature);
    });
  }
  On(kReleaseList, ui::Notify::SelectionChanged, [this](const ui::Event&) {
    const int selected = SelectedItem(kReleaseList);
    // A negative index means nothing is selected and is not passed on.
    if (selected >= 0) OnReleaseSelected(ItemData(kReleaseList, selected));
  });
  On(kStartupCheckBox, ui::Notify::Clicked,
     [this](const ui::Event&) { OnStartupChoice(IsChecked(kStartupCheckBox)); });
}

void ReleaseInfoDialog::SetReleases(const std::vector<std::string>& labels) {
  ClearItems(kReleaseList);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    AddItem(kReleaseList, labels[i], static_cast<std::int64_t>(i));
  }
  SelectItem(kReleaseList, 0);
}

void ReleaseInfoDialog::ShowFeatureTitles(const std::vector<std::string>& titles) {
  for (std::size_t i = 0; i < kFeatureButtons.size(); ++i) {
    // With 3 titles, buttons 1 to 3 are shown and the other seven hidden; titles past the tenth
    // are ignored.
    const bool shown = i < titles.size();
    if (shown) SetText(kFeatureButtons[i], titles[i]);
    Show(kFeatureButtons[i], shown);
  }
}

}  // namespace koraie::forms
