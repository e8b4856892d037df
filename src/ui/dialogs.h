#pragma once
// Message boxes, file dialogs and the wait cursor, through the active backend.
#include <optional>
#include <string>
#include <vector>

namespace koraie::ui {

enum class Icon { None, Stop, Info, Warning, Question };
enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct MessageBoxRequest {
  std::string text;
  std::string caption;
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
};

// The answer a box gets when nobody answers it.
Answer DefaultAnswer(Buttons buttons);

Answer ShowMessage(const MessageBoxRequest& message);
Answer ShowMessage(const std::string& text, const std::string& caption, Icon icon,
                   Buttons buttons = Buttons::Ok);
// The platform's own message box: its caption is the application's name.
Answer ShowMessage(const std::string& text, Icon icon, Buttons buttons = Buttons::Ok);

struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::string folder;  // start folder; empty = the current one
  std::string name;    // initial file name
  std::string filter;  // "Description|pattern|...|" entries
  std::string defaultExtension;
  // Words: "overwriteprompt", "filemustexist", "pathmustexist",
  // "hidereadonly", "nochangedir".
  std::vector<std::string> options;
};

// The chosen path, or nothing when cancelled.
std::optional<std::string> ShowFileDialog(const FileDialogRequest& dialog);

// Shows the wait cursor while it lives.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace koraie::ui
