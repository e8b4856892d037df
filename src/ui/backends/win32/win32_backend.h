#pragma once
// The native dialog backend of the Windows build: forms as system dialogs
// built from their templates, the system's message boxes and file dialogs.
#include "ui/backend.h"
#include "ui/backends/win32/system_ui.h"

namespace koraie::ui::win32 {

class Win32Backend : public Backend {
 public:
  const char* Name() const override { return "win32"; }
  void RunModal(Form& form, bool& exhausted) override;
  Answer ShowMessage(const MessageBoxRequest& message, bool& exhausted) override;
  std::optional<std::string> ShowFileDialog(const FileDialogRequest& dialog,
                                            bool& exhausted) override;
  // Nested waits show the wait cursor until the outermost ends, which
  // brings back the cursor from before.
  void SetWaitCursor(bool on) override;

 private:
  int waitDepth_ = 0;
  HCURSOR cursorBeforeWait_ = nullptr;
};

}  // namespace koraie::ui::win32
