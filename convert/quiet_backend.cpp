/*
 * Replaces the dialog layer's backend with one that answers nothing. Each modal form ends as
 * cancelled, a message box gets the default answer for its buttons, and a file dialog returns no
 * path. Every call sets exhausted, and the wait cursor does nothing.
 */
#include "quiet_backend.h"

#include <memory>

#include "ui/backend.h"
#include "ui/form.h"
#include "ui/template.h"

namespace koraie::convert {

namespace {

// Forms and boxes end as if nobody answered; the converter raises none.
class QuietBackend : public ui::Backend {
 public:
  const char* Name() const override { return "quiet"; }
  void RunModal(ui::Form& form, bool& exhausted) override {
    exhausted = true;
    form.EndDialog(ui::kResultCancel);
  }
  ui::Answer ShowMessage(const ui::MessageBoxRequest& message, bool& exhausted) override {
    exhausted = true;
    return ui::DefaultAnswer(message.buttons);
  }
  std::optional<std::string> ShowFileDialog(const ui::FileDialogRequest&, bool& exhausted) override {
    exhausted = true;
    return std::nullopt;
  }
  void SetWaitCursor(bool) override {}
};

}  // namespace

void UseQuietBackend() { ui::OverrideBackend(std::make_unique<QuietBackend>()); }

}  // namespace koraie::convert
