/*
 * Shows the system's open or save dialog for a FileDialogRequest. The request's filter and option
 * words become the native filter string and OFN_ flags. The initial name is copied into a path
 * buffer that the dialog overwrites with the choice, and the dialog functions come from
 * LoadCommonLibraries. The chosen path is narrowed back to the library's text; a cancel or any
 * failure gives nothing.
 */
#include "ui/backends/win32/file_dialog.h"

#include <algorithm>
#include <vector>

#include "platform/win32/wide_text.h"
#include "ui/backends/win32/common_libraries.h"
#include "ui/backends/win32/snapshot.h"

namespace koraie::ui::win32 {

namespace {

struct OptionWord {
  const char* word;
  DWORD flag;
};

// Only these words are recognised, matched exactly; other option words are ignored.
constexpr OptionWord kOptionWords[] = {
    {"overwriteprompt", OFN_OVERWRITEPROMPT}, {"filemustexist", OFN_FILEMUSTEXIST},
    {"pathmustexist", OFN_PATHMUSTEXIST},     {"hidereadonly", OFN_HIDEREADONLY},
    {"nochangedir", OFN_NOCHANGEDIR},
};

// Room for the chosen path, as long as the system's long paths.
constexpr std::size_t kPathRoom = 32768;

}  // namespace

std::wstring DialogFilter(const std::string& filter) {
  std::wstring wide = platform::win32::Widen(filter);
  // For example, "Text|*.txt" becomes "Text\0*.txt" followed by the two closing NULs.
  std::replace(wide.begin(), wide.end(), L'|', L'\0');
  wide.append(2, L'\0');
  return wide;
}

DWORD DialogOptions(const FileDialogRequest& dialog) {
  // OFN_EXPLORER is always set; each matched word adds its flag.
  DWORD flags = OFN_EXPLORER;
  for (const OptionWord& option : kOptionWords) {
    if (std::find(dialog.options.begin(), dialog.options.end(), option.word) != dialog.options.end()) {
      flags |= option.flag;
    }
  }
  return flags;
}

std::optional<std::string> ShowFileChooser(const FileDialogRequest& dialog, HWND owner) {
  const std::wstring title = platform::win32::Widen(dialog.title);
  const std::wstring folder = platform::win32::Widen(dialog.folder);
  const std::wstring filter = DialogFilter(dialog.filter);
  std::wstring extension = platform::win32::Widen(dialog.defaultExtension);
  // The dialog takes the extension without its dot, so ".txt" becomes "txt".
  if (!extension.empty() && extension[0] == L'.') extension.erase(0, 1);
  std::vector<wchar_t> path(kPathRoom, L'\0');
  const std::wstring name = platform::win32::Widen(dialog.name);
  // The name is cut short so at least one NUL stays at the end of the buffer.
  std::copy_n(name.begin(), std::min(name.size(), path.size() - 1), path.begin());

  OPENFILENAMEW request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner;
  // Empty fields are passed as null. The filter is tested on the request, since DialogFilter never
  // returns an empty string.
  request.lpstrFilter = dialog.filter.empty() ? nullptr : filter.c_str();
  request.nFilterIndex = 1;
  request.lpstrFile = path.data();
  request.nMaxFile = static_cast<DWORD>(path.size());
  request.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  request.lpstrTitle = title.empty() ? nullptr : title.c_str();
  request.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  request.Flags = DialogOptions(dialog);

  const CommonLibraries* libraries = LoadCommonLibraries();
  if (!libraries) return std::nullopt;
  // Constructed just before the blocking call, so it spans the whole time the dialog is open.
  SnapshotOfNextDialog snapshot(dialog.save ? "save" : "open");
  const BOOL chosen = dialog.save ? libraries->getSaveFileName(&request)
                                  : libraries->getOpenFileName(&request);
  // A false result covers both a cancel and an error; either gives nothing.
  if (!chosen) return std::nullopt;
  // The buffer holds the chosen path up to its first NUL.
  return platform::win32::Narrow(std::wstring(path.data()));
}

}  // namespace koraie::ui::win32
