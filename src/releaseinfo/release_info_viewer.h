#pragma once
// The viewer of new features: the window over the release notes files, with
// its tables kept in the process-wide release notes record.
#include <cstdint>

#include "forms/release_info_dialog.h"

namespace koraie::releaseinfo {

// Settings store value (in the library's section) that holds "Do not show
// this at startup": 1 checked, 0 not. The viewer only stores it; a host
// reads it to decide whether to show the window when it starts.
inline constexpr char kNoStartupValue[] = "ReleaseInfoNotAtStartup";

class ReleaseInfoViewer : public forms::ReleaseInfoDialog {
 protected:
  void OnInitDialog() override;
  void OnReleaseSelected(std::int64_t release) override;
  void OnFeature(int feature) override;
  void OnStartupChoice(bool doNotShow) override;

 private:
  // Makes the information file of table entry `release` the current one and
  // shows its feature titles.
  void UseRelease(std::size_t release);
  void FillFeatureButtons();
};

}  // namespace koraie::releaseinfo
