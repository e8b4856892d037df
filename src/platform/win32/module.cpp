#include "platform/module.h"

#include "platform/win32/windows_api.h"

#include <cstdlib>

#include "platform/environment.h"
#include "platform/win32/wide_text.h"

namespace koraie::platform {

std::string OwnBinaryPath() {
  HMODULE module = nullptr;
  if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&OwnBinaryPath), &module)) {
    return std::string();
  }
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    const DWORD length = ::GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::string();
    if (length < path.size()) {
      path.resize(length);
      return win32::Narrow(path);
    }
    path.resize(path.size() * 2);
  }
}

namespace {

// The system's own major version, asked of ntdll: the documented version
// call answers what the program's manifest claims instead.
int SystemMajorVersion() {
  using VersionCall = LONG(WINAPI*)(OSVERSIONINFOW*);
  HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  FARPROC procedure = ntdll ? ::GetProcAddress(ntdll, "RtlGetVersion") : nullptr;
  if (!procedure) return 6;
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (reinterpret_cast<VersionCall>(reinterpret_cast<void*>(procedure))(&info) != 0) return 6;
  return static_cast<int>(info.dwMajorVersion);
}

}  // namespace

// KORA_PLATFORM_VERSION still stands in for the system's version, so that
// every way of choosing files can be tried on one machine.
int MajorVersion() {
  auto text = GetEnv("KORA_PLATFORM_VERSION");
  if (!text || text->empty()) return SystemMajorVersion();
  char* end = nullptr;
  long value = std::strtol(text->c_str(), &end, 10);
  if (*end != '\0' || value < -100000 || value > 100000) return SystemMajorVersion();
  return static_cast<int>(value);
}

// A console, not any character device: the runtime's terminal check also
// says yes for the NUL device, which input is often redirected from.
bool StdinIsTerminal() {
  DWORD mode = 0;
  return ::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

// Windows are made on the process's desktop; where none can be shown (a
// service, or wine without an X display) making one fails at once.
bool DisplayAvailable() {
  HWND probe = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr);
  if (!probe) return false;
  ::DestroyWindow(probe);
  return true;
}

}  // namespace koraie::platform
