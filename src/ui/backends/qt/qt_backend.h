#pragma once
// The Qt Widgets backend: forms as dialogs laid out from their templates,
// message boxes, the (non-native) open and save dialogs and the wait cursor.
#include "ui/backend.h"

namespace koraie::ui::qt {

class QtBackend : public Backend {
 public:
  const char* Name() const override { return "qt"; }
  void RunModal(Form& form, bool& exhausted) override;
  Answer ShowMessage(const MessageBoxRequest& message, bool& exhausted) override;
  std::optional<std::string> ShowFileDialog(const FileDialogRequest& dialog,
                                            bool& exhausted) override;
  void SetWaitCursor(bool on) override;

 private:
  int waitDepth_ = 0;  // wait cursors we set and have not taken back
};

}  // namespace koraie::ui::qt
