#pragma once
// The window of new features: a list of releases, one button per feature
// title of the selected release, and "Do not show this at startup". What the
// entries mean and where they come from is the viewer's business: it derives
// from this form and answers the three notifications.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

namespace koraie::forms {

constexpr int kReleaseInfoDialogId = 2008;

class ReleaseInfoDialog : public ui::Form {
 public:
  static constexpr int kDismissButton = ui::kIdOk;
  static constexpr int kStartupCheckBox = 2053;
  static constexpr int kReleaseList = 2076;
  // Feature buttons 1 to 10, top to bottom.
  static constexpr std::array<int, 10> kFeatureButtons = {2059, 2061, 2063, 2065, 2067,
                                                          2069, 2071, 2073, 2074, 2075};

  ReleaseInfoDialog();

 protected:
  // Fills the release list, each label with its position as item data, and
  // selects the first entry.
  void SetReleases(const std::vector<std::string>& labels);
  // Shows a button with each title, top down, and hides the others.
  void ShowFeatureTitles(const std::vector<std::string>& titles);

  // The release with item data `release` was selected in the list.
  virtual void OnReleaseSelected(std::int64_t release) = 0;
  // Feature button `feature` (1 to 10) was clicked.
  virtual void OnFeature(int feature) = 0;
  // "Do not show this at startup" was switched.
  virtual void OnStartupChoice(bool doNotShow) = 0;
};

}  // namespace koraie::forms
