// The eleven entry points. Each runs inside the export frame and keeps to
// the frame's work: the environment check, the host's arguments in, the
// results out into the host's buffers. The rest belongs to the subsystem
// it hands the call to.
#include <cstring>
#include <optional>
#include <string>

#include "export/export_driver.h"
#include "forms/folder_dialog.h"
#include "forms/message_forms.h"
#include "frame/entry_frame.h"
#include "frame/environment.h"
#include "import/import_driver.h"
#include "import/stl_import.h"
#include "koraie/koraie.h"
#include "naming/fields.h"
#include "releaseinfo/release_info_viewer.h"
#include "selection/file_selection.h"
#include "selection/folder_selection.h"
#include "state/environment_state.h"
#include "state/translation_settings.h"
#include "ui/dialogs.h"

namespace {

using koraie::frame::PrepareEnvironment;
using koraie::frame::RunEntryPoint;

// A null host pointer reads as empty text.
std::string Text(const char* text) { return text ? std::string(text) : std::string(); }

// Outputs that the host passed as null are skipped.
void SetResult(int* result, int value) {
  if (result) *result = value;
}

// Copies text into a host buffer of `room` bytes, always NUL-terminated.
void CopyOut(const std::string& text, char* buffer, std::size_t room) {
  // A null buffer or zero room writes nothing; otherwise the text is cut to room - 1 bytes, so
  // with room 4, "abcdef" becomes "abc" plus NUL.
  if (!buffer || room == 0) return;
  std::size_t length = text.size() < room - 1 ? text.size() : room - 1;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

// Copies a path into a host buffer that has, by the export's contract, room
// for a full path.
void CopyOutWhole(const std::string& text, char* buffer) {
  if (!buffer) return;
  // Copies size + 1 bytes, NUL included, with no length check, so the buffer must hold the whole
  // path.
  std::memcpy(buffer, text.c_str(), text.size() + 1);
}

// The host's text in a buffer of `room` bytes: up to its NUL, never past the
// buffer's end.
std::string HostText(const char* buffer, std::size_t room) {
  if (!buffer) return std::string();
  // If no NUL is found in the first room bytes, all of them are taken; with room 8 and "ab"
  // followed by a NUL, the text is "ab".
  const void* end = std::memchr(buffer, '\0', room);
  return std::string(buffer, end ? static_cast<const char*>(end) - buffer : room);
}

// The part name buffer holds a part file's whole name field.
static_assert(KORAIE_PART_NAME_SIZE == koraie::state::kPartNameWidth + 1);
// The import exports write paths up to the platform's path length into the
// host's buffers.
constexpr std::size_t kImportPathRoom = 4096;

std::string WithForwardSlashes(std::string path) {
  // Works on the by-value copy and returns it, so the caller's string is left as it was.
  koraie::naming::ToForwardSlashes(path);
  return path;
}

std::optional<std::string> ChooseImportFolder(const std::string& current) {
  return koraie::selection::ChooseFolderFor(koraie::selection::FolderPurpose::Import, current);
}

koraie::import::ImportResult BrowseForImport(koraie::import::ImportCall call, const char* folder,
                                             int satSwitch) {
  // Refreshes the environment first, so the browser works from the current environment state.
  PrepareEnvironment();
  return koraie::import::RunImportBrowser(call, Text(folder), satSwitch, ChooseImportFolder);
}

// The part made or named for the host: name, path, sheet and form.
void WritePartResult(const koraie::import::ImportResult& imported, char* partName, char* partPath,
                     int* sheet, int* asciiFlag) {
  CopyOut(imported.partName, partName, KORAIE_PART_NAME_SIZE);
  // The path is written with forward slashes and cut to its buffer's room, like the name.
  CopyOut(WithForwardSlashes(imported.path), partPath, kImportPathRoom);
  SetResult(sheet, imported.sheet);
  // Only an output format of 'A' reports 1; every other letter reports 0.
  SetResult(asciiFlag, imported.choices.outputFormat == 'A' ? 1 : 0);
}

}  // namespace

extern "C" {

void ImportPart(char* partFolder, char* partName, char* partPath, int* sheet, int* asciiFlag,
                int* result) {
  // If the body throws, the frame reports the failure and result keeps whatever the host left
  // there.
  RunEntryPoint("ImportPart", [&] {
    using koraie::import::BrowseOutcome;
    const koraie::import::ImportResult imported =
        BrowseForImport(koraie::import::ImportCall::Part, partFolder, 0);
    // On cancel none of the part buffers are touched; every other outcome is reported as done.
    if (imported.outcome == BrowseOutcome::Cancelled) {
      SetResult(result, KORAIE_RESULT_CANCELLED);
      return;
    }
    WritePartResult(imported, partName, partPath, sheet, asciiFlag);
    SetResult(result, KORAIE_RESULT_DONE);
  });
}

void ImportPartWSat(char* partFolder, char* partName, char* partPath, int* sheet, int* asciiFlag,
                    int* satSwitch, int* satStandard, int* result) {
  RunEntryPoint("ImportPartWSat", [&] {
    using koraie::import::BrowseOutcome;
    const koraie::import::ImportResult imported = BrowseForImport(
        koraie::import::ImportCall::PartWithSat, partFolder, satSwitch ? *satSwitch : 0);
    if (imported.outcome == BrowseOutcome::Cancelled) {
      SetResult(result, KORAIE_RESULT_CANCELLED);
      return;
    }
    const bool sat = imported.outcome == BrowseOutcome::SatChosen;
    WritePartResult(imported, partName, partPath, sheet, asciiFlag);
    SetResult(satSwitch, imported.choices.satUnits);
    SetResult(satStandard, imported.choices.satDraftingStandard);
    // Only SatChosen gives the SAT result code; any other outcome that is not a cancel gives done.
    SetResult(result, sat ? KORAIE_RESULT_SAT_CHOSEN : KORAIE_RESULT_DONE);
  });
}

void ImportSatFile(char* folder, char* satPath, int* result) {
  RunEntryPoint("ImportSatFile", [&] {
    using koraie::import::BrowseOutcome;
    const koraie::import::ImportResult imported =
        BrowseForImport(koraie::import::ImportCall::SatFile, folder, 0);
    // Any outcome other than a SAT choice is reported as cancelled, and satPath is left alone.
    if (imported.outcome != BrowseOutcome::SatChosen) {
      SetResult(result, KORAIE_RESULT_CANCELLED);
      return;
    }
    CopyOut(WithForwardSlashes(imported.path), satPath, kImportPathRoom);
    SetResult(result, KORAIE_RESULT_SAT_CHOSEN);
  });
}

void ImportStlFile(char* stlPath, int* result) {
  RunEntryPoint("ImportStlFile", [&] {
    PrepareEnvironment();
    std::optional<std::string> plx = koraie::import::ImportStl(Text(stlPath));
    // A path longer than the host's buffer holds is not cut into the name
    // of another file.
    if (plx && plx->size() >= KORAIE_PATH_SIZE) {
      // The check uses >=, so a path with no room left for the NUL is refused: if the size were
      // 260, 259 characters would fit and 260 would not.
      koraie::ui::ShowMessage(koraie::forms::PathTooLongText(*plx, KORAIE_PATH_SIZE - 1),
                              koraie::ui::Icon::Stop);
      plx.reset();
    }
    if (plx) CopyOut(*plx, stlPath, KORAIE_PATH_SIZE);
    // A failed import and a refused long path both report failure, and stlPath then keeps its
    // input.
    SetResult(result, plx ? KORAIE_RESULT_MADE : KORAIE_RESULT_FAILED);
  });
}

void ExportPart(const int* exportType, char* defaultFolder, char* sourcePath, int* result) {
  RunEntryPoint("ExportPart", [&] {
    PrepareEnvironment();
    // A null exportType is passed on as kind 0.
    const int kind = exportType ? *exportType : 0;
    SetResult(result, koraie::exporting::ExportPart(kind, Text(defaultFolder), Text(sourcePath)));
  });
}

void ExportSatPart(char* defaultFolder, char* partName, int sheet, int binaryFlag, char* outPath,
                   int* satVersion, int* result) {
  RunEntryPoint("ExportSatPart", [&] {
    PrepareEnvironment();
    const std::optional<koraie::exporting::SatChoice> choice = koraie::exporting::ExportSatPart(
        Text(defaultFolder), Text(partName), sheet, binaryFlag);
    if (!choice) {
      SetResult(result, KORAIE_RESULT_CANCELLED);
      return;
    }
    // The SAT path is copied out whole, unlike the size-limited copies in the import exports.
    CopyOutWhole(choice->path, outPath);
    if (satVersion) *satVersion = choice->version;
    SetResult(result, KORAIE_RESULT_SAT_CHOSEN);
  });
}

void GetExportPath(char* baseFolder, char* outPath) {
  RunEntryPoint("GetExportPath",
                [&] { CopyOutWhole(koraie::exporting::GetExportPath(Text(baseFolder)), outPath); });
}

void SelectFile(char* title, char* pattern, int mustExist, char* outPath, int* result) {
  RunEntryPoint("SelectFile", [&] {
    const std::optional<std::string> chosen =
        koraie::selection::ChooseFileForHost(Text(title), Text(pattern), mustExist != 0,
                                             KORAIE_PATH_SIZE - 1, [] { PrepareEnvironment(); });
    if (chosen) CopyOut(*chosen, outPath, KORAIE_PATH_SIZE);
    SetResult(result, chosen ? KORAIE_RESULT_CHOSEN : KORAIE_RESULT_CANCELLED);
  });
}

// The two middle arguments are ignored; folder is both the starting folder read in and the buffer
// the choice is written back to.
void SelectFolder(char* title, char* /*unused1*/, char* /*unused2*/, char* folder, int* result) {
  RunEntryPoint("SelectFolder", [&] {
    PrepareEnvironment();
    const std::optional<std::string> chosen =
        koraie::selection::ChooseFolderForHost(Text(title), HostText(folder, KORAIE_PATH_SIZE));
    if (chosen) CopyOut(*chosen, folder, KORAIE_PATH_SIZE);
    SetResult(result, chosen ? KORAIE_RESULT_CHOSEN : KORAIE_RESULT_CANCELLED);
  });
}

int SavePrompt(char* title, char* message, char* label, char* value) {
  // Starts as quit, so a body that throws still returns an answer.
  int answer = KORAIE_PROMPT_QUIT;
  RunEntryPoint("SavePrompt", [&] {
    const koraie::forms::SavePromptAnswer prompt =
        koraie::forms::AskToSave({Text(title), Text(message), Text(label), Text(value)});
    // The value buffer is overwritten with the prompt's value, cut to KORAIE_PROMPT_VALUE_SIZE - 1
    // characters.
    CopyOut(prompt.value, value, KORAIE_PROMPT_VALUE_SIZE);
    answer = prompt.filePressed ? KORAIE_PROMPT_FILE : KORAIE_PROMPT_QUIT;
  });
  return answer;
}

void ReleaseInfo(void) {
  RunEntryPoint("ReleaseInfo", [] {
    // The viewer is a local, so it is destroyed when the modal loop ends, before the frame
    // restores the resource context.
    koraie::releaseinfo::ReleaseInfoViewer viewer;
    PrepareEnvironment();
    viewer.DoModal();
  });
}

}  // extern "C"
