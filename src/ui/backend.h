#pragma once
// What a toolkit backend provides to the dialog layer.
#include <memory>
#include <optional>
#include <string>

#include "ui/dialogs.h"

namespace koraie::ui {

class Form;

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* Name() const = 0;

  // Shows an initialised form and runs its modal loop until form.Ended().
  // Sets `exhausted` when the form was ended because nobody could answer.
  virtual void RunModal(Form& form, bool& exhausted) = 0;
  virtual Answer ShowMessage(const MessageBoxRequest& message, bool& exhausted) = 0;
  virtual std::optional<std::string> ShowFileDialog(const FileDialogRequest& dialog,
                                                    bool& exhausted) = 0;
  virtual void SetWaitCursor(bool on) = 0;
};

// The backend chosen by KORA_IE_UI (see backend_choice.cpp); made at first
// use and made again when the variables that choose it change.
Backend& ActiveBackend();

// Installs a backend for the rest of the process (tests); nullptr returns to
// the choice by environment.
void OverrideBackend(std::unique_ptr<Backend> backend);

// The optional Qt backend exists when the build defines KORAIE_HAVE_QT; its
// code provides this factory.
std::unique_ptr<Backend> MakeQtBackend();

// The native backend of the Windows build; null when no window can be shown.
std::unique_ptr<Backend> MakeWin32Backend();

}  // namespace koraie::ui
