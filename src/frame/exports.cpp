// The eleven entry points. Each runs inside the export frame; the ones whose
// work is not built yet prepare the environment where they will and report
// "cancelled" to the host.
#include <cstring>
#include <string>

#include "forms/message_forms.h"
#include "frame/environment.h"
#include "frame/export_frame.h"
#include "koraie/koraie.h"
#include "ui/template.h"

namespace {

using koraie::frame::PrepareEnvironment;
using koraie::frame::RunExport;

std::string Text(const char* text) { return text ? std::string(text) : std::string(); }

void SetResult(int* result, int value) {
  if (result) *result = value;
}

// Copies text into a host buffer of `room` bytes, always NUL-terminated.
void CopyOut(const std::string& text, char* buffer, std::size_t room) {
  if (!buffer || room == 0) return;
  std::size_t length = text.size() < room - 1 ? text.size() : room - 1;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

constexpr std::size_t kSavePromptValueRoom = 9;

}  // namespace

extern "C" {

void ImportPart(char*, char*, char*, int*, int*, int* result) {
  RunExport("ImportPart", [&] {
    PrepareEnvironment();
    SetResult(result, -1);
  });
}

void ImportPartWSat(char*, char*, char*, int*, int*, int*, int*, int* result) {
  RunExport("ImportPartWSat", [&] {
    PrepareEnvironment();
    SetResult(result, -1);
  });
}

void ImportSatFile(char*, char*, int* result) {
  RunExport("ImportSatFile", [&] {
    PrepareEnvironment();
    SetResult(result, -1);
  });
}

void ImportStlFile(char*, int* result) {
  RunExport("ImportStlFile", [&] {
    PrepareEnvironment();
    SetResult(result, -1);
  });
}

void ExportPart(const int*, char*, char*, int* result) {
  RunExport("ExportPart", [&] {
    PrepareEnvironment();
    SetResult(result, -1);
  });
}

void ExportSatPart(char*, char*, int, int, char*, int*, int* result) {
  RunExport("ExportSatPart", [&] {
    PrepareEnvironment();
    SetResult(result, -1);
  });
}

void GetExportPath(char*, char*) {
  RunExport("GetExportPath", [] {});
}

void SelectFile(char*, char*, int, char*, int* result) {
  RunExport("SelectFile", [&] {
    // Only the platform's own file dialog prepares the environment; the
    // external selector of version 5 does without.
    if (koraie::frame::PlatformMajorVersion() != 5) PrepareEnvironment();
    SetResult(result, -1);
  });
}

void SelectFolder(char*, char*, char*, char*, int* result) {
  RunExport("SelectFolder", [&] {
    PrepareEnvironment();
    SetResult(result, -1);
  });
}

int SavePrompt(char* title, char* message, char* label, char* value) {
  int pressedFile = 0;
  RunExport("SavePrompt", [&] {
    koraie::forms::SavePromptDialog dialog;
    koraie::forms::SavePromptTitle() = Text(title);
    dialog.message = Text(message);
    dialog.label = Text(label);
    dialog.value = Text(value);
    const int result = dialog.DoModal();
    CopyOut(dialog.value, value, kSavePromptValueRoom);
    pressedFile = result == koraie::ui::kResultOk ? 1 : 0;
  });
  return pressedFile;
}

void ReleaseInfo(void) {
  RunExport("ReleaseInfo", [] { PrepareEnvironment(); });
}

}  // extern "C"
