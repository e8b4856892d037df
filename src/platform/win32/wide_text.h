#pragma once
// Text crosses into the system's wide-character calls here and nowhere else:
// the library's texts are in the system code page.
#include <optional>
#include <string>

namespace koraie::platform::win32 {

// System code page (CP_ACP) to UTF-16 and back. Characters the code page
// cannot hold come back as the system's default character.
std::wstring Widen(const std::string& text);
std::string Narrow(const std::wstring& text);

// UTF-16 to the OEM code page that cmd.exe reads batch files in; nothing
// when a character has no exact equivalent there.
std::optional<std::string> ToOemCodePage(const std::wstring& text);

// errno value for a Win32 error code, so that callers see the same numbers
// as on POSIX.
int ErrnoFromWin32(unsigned long error);

// errno value for GetLastError().
int LastErrno();

}  // namespace koraie::platform::win32
