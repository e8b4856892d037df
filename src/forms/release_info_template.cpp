// Layout of the window of new features, in dialog units: the release list at
// the top, the feature buttons below it 20 units apart, the check box and
// "DISMISS" at the bottom.
#include "forms/release_info_template.h"

#include <vector>

#include "forms/release_info_dialog.h"
#include "ui/template_builders.h"

namespace koraie::forms {

namespace {

constexpr int kWidth = 250;
constexpr int kMargin = 7;
constexpr int kFirstButtonTop = 28;
constexpr int kButtonSpacing = 20;
constexpr int kButtonHeight = 16;

std::vector<ui::ControlTemplate> Controls() {
  using Dialog = ReleaseInfoDialog;
  const int fullWidth = kWidth - 2 * kMargin;
  std::vector<ui::ControlTemplate> controls = {
      ui::DropDownList(Dialog::kReleaseList, {kMargin, kMargin, fullWidth, 100}),
  };
  int top = kFirstButtonTop;
  for (int id : Dialog::kFeatureButtons) {
    controls.push_back(ui::PushButton(id, "", {kMargin, top, fullWidth, kButtonHeight}).Flat());
    top += kButtonSpacing;
  }
  const int bottom = top + 6;
  controls.push_back(
      ui::CheckBox(Dialog::kStartupCheckBox, "Do not show this at startup", {kMargin, bottom + 2, 120, 10}));
  controls.push_back(
      ui::PushButton(Dialog::kDismissButton, "DISMISS", {kWidth - kMargin - 56, bottom, 56, 14}).Default());
  return controls;
}

}  // namespace

const ui::DialogTemplate& ReleaseInfoDialogTemplate() {
  static const ui::DialogTemplate dialog =
      ui::Dialog(kReleaseInfoDialogId, "NEW  KORAVKT FEATURES", kWidth,
                 kFirstButtonTop + 10 * kButtonSpacing + 6 + 14 + kMargin)
          .NoSystemMenu()
          .Controls(Controls());
  return dialog;
}

}  // namespace koraie::forms
