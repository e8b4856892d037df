// An answers file made of the fuzz input drives a form, a message box and a
// file dialog through the script backend.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "forms/message_forms.h"
#include "ui/backend.h"
#include "ui/dialogs.h"

namespace {

// The file is made once per process by mkstemp and reused for every input; its descriptor is
// closed at once and only the name is kept.
std::string AnswersPath() {
  static const std::string path = [] {
    char pattern[] = "/tmp/koraie-fuzz-answers-XXXXXX";
    int fd = ::mkstemp(pattern);
    if (fd >= 0) std::fclose(::fdopen(fd, "w"));
    return std::string(pattern);
  }();
  return path;
}

}  // namespace

// Each input overwrites the answers file. The environment then names the script backend and that
// file, and no backend override is passed. After that a save prompt, a message box, a file dialog
// and an error dialog run one after another.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = AnswersPath();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  ::setenv("KORA_IE_UI", "script", 1);
  ::setenv("KORA_IE_SCRIPT", path.c_str(), 1);
  ::unsetenv("KORA_IE_TRANSCRIPT");
  koraie::ui::OverrideBackend(nullptr);

  koraie::forms::SavePromptDialog prompt;
  prompt.title = "Fuzz";
  prompt.message = "message";
  prompt.value = "12";
  prompt.DoModal();
  koraie::ui::ShowMessage("text", "caption", koraie::ui::Icon::Question,
                          koraie::ui::Buttons::YesNo);
  koraie::ui::ShowFileDialog(koraie::ui::FileDialogRequest{});
  koraie::forms::ShowErrorDialog("error");
  return 0;
}
