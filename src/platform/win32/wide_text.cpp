/*
 * Converts text between the system ANSI code page, the OEM code page and UTF-16, each by asking
 * for the needed length first and then converting into a buffer of that size. A failed conversion
 * yields empty text rather than an error. Win32 error codes are mapped to the errno numbers used
 * on POSIX.
 */
#include "platform/win32/wide_text.h"

#include "platform/win32/windows_api.h"

#include <cerrno>

namespace koraie::platform::win32 {

std::wstring Widen(const std::string& text) {
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  // A call with no buffer returns the needed length, or zero on failure, which leaves the result
  // empty.
  const int length = ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
  return wide;
}

namespace {

std::string ToCodePage(unsigned codePage, const std::wstring& text, BOOL* lossy) {
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  const int length = ::WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, lossy);
  std::string narrow(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) {
    ::WideCharToMultiByte(codePage, 0, text.data(), size, narrow.data(), length, nullptr, lossy);
  }
  return narrow;
}

}  // namespace

std::string Narrow(const std::wstring& text) { return ToCodePage(CP_ACP, text, nullptr); }

std::optional<std::string> ToOemCodePage(const std::wstring& text) {
  BOOL lossy = FALSE;
  std::string oem = ToCodePage(CP_OEMCP, text, &lossy);
  // One character replaced by the default character refuses the whole text, so a batch file is
  // never written with altered characters.
  if (lossy) return std::nullopt;
  return oem;
}

int ErrnoFromWin32(unsigned long error) {
  switch (error) {
    case ERROR_SUCCESS: return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT: return EACCES;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS: return EEXIST;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_DIR_NOT_EMPTY: return ENOTEMPTY;
    case ERROR_INVALID_HANDLE: return EBADF;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_INVALID_PARAMETER: return EINVAL;
    case ERROR_CANT_RESOLVE_FILENAME: return ELOOP;
    // Any code not listed becomes EIO, a generic input/output failure.
    default: return EIO;
  }
}

// Must be called straight after the failing call, before another system call can change the last
// error.
int LastErrno() { return ErrnoFromWin32(::GetLastError()); }

}  // namespace koraie::platform::win32
