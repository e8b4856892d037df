#include "platform/process.h"

#include "platform/win32/windows_api.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/win32/wide_text.h"

namespace koraie::platform {

namespace {

// One argument as the C runtime's argument splitter reads it back: in double
// quotes when it is empty or holds blanks, backslashes doubled where they
// come before a double quote.
std::wstring QuotedArgument(const std::wstring& word) {
  if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) return word;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : word) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  quoted += L'"';
  return quoted;
}

bool SameVariableName(const std::wstring& entry, const std::wstring& name) {
  if (entry.size() <= name.size() || entry[name.size()] != L'=') return false;
  const int length = static_cast<int>(name.size());
  return ::CompareStringOrdinal(entry.c_str(), length, name.c_str(), length, TRUE) == CSTR_EQUAL;
}

// The caller's environment block with `variables` set anew (names compared
// without regard to case).
std::wstring EnvironmentBlock(const VariableSettings& variables) {
  std::vector<std::wstring> names;
  for (const auto& variable : variables) names.push_back(win32::Widen(variable.first));
  std::wstring block;
  if (wchar_t* current = ::GetEnvironmentStringsW()) {
    for (const wchar_t* entry = current; *entry; entry += wcslen(entry) + 1) {
      const std::wstring text(entry);
      bool replaced = false;
      for (const std::wstring& name : names) replaced = replaced || SameVariableName(text, name);
      if (!replaced) block += text + L'\0';
    }
    ::FreeEnvironmentStringsW(current);
  }
  for (const auto& [name, value] : variables) {
    block += win32::Widen(name) + L'=' + win32::Widen(value) + L'\0';
  }
  block += L'\0';
  return block;
}

// Closes a handle when it goes.
class OwnedHandle {
 public:
  explicit OwnedHandle(HANDLE handle = nullptr) : handle_(handle) {}
  ~OwnedHandle() {
    if (handle_) ::CloseHandle(handle_);
  }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// Runs `program`; with a limit it is ended when the limit passes first,
// with every process it started when the system lets it join a job.
ScriptRun Run(const std::wstring& program, std::wstring commandLine,
              const std::wstring* environment, TimeLimit limit) {
  std::fflush(nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  DWORD flags = environment ? CREATE_UNICODE_ENVIRONMENT : 0;
  // A limited run starts suspended so that it is in its job before it can
  // start anything.
  if (limit) flags |= CREATE_SUSPENDED;
  void* block = environment ? const_cast<wchar_t*>(environment->c_str()) : nullptr;
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, flags, block,
                        nullptr, &startup, &process)) {
    return {kCannotStart, false};
  }
  OwnedHandle processHandle(process.hProcess);
  OwnedHandle job(limit ? ::CreateJobObjectW(nullptr, nullptr) : nullptr);
  const bool inJob = job.get() && ::AssignProcessToJobObject(job.get(), process.hProcess);
  if (limit) ::ResumeThread(process.hThread);
  ::CloseHandle(process.hThread);

  ScriptRun run;
  const DWORD wait =
      limit ? static_cast<DWORD>(std::clamp<long long>(limit->count(), 0, INFINITE - 1)) : INFINITE;
  DWORD waited = ::WaitForSingleObject(process.hProcess, wait);
  if (waited == WAIT_TIMEOUT) {
    run.timedOut = true;
    if (!inJob || !::TerminateJobObject(job.get(), kCannotStart)) {
      ::TerminateProcess(process.hProcess, kCannotStart);
    }
    waited = ::WaitForSingleObject(process.hProcess, INFINITE);
  }
  DWORD status = kCannotStart;
  if (waited != WAIT_OBJECT_0 || !::GetExitCodeProcess(process.hProcess, &status)) {
    status = kCannotStart;
  }
  run.status = static_cast<int>(status);
  return run;
}

int Run(const std::wstring& program, std::wstring commandLine, const std::wstring* environment) {
  return Run(program, std::move(commandLine), environment, std::nullopt).status;
}

// cmd.exe /d /c ""FILE"": with more than two double quotes cmd takes away
// the outer pair only, so a path with blanks or parentheses stays one word.
ScriptRun RunBatchFile(const std::string& scriptPath, TimeLimit limit) {
  wchar_t system[MAX_PATH + 1] = L"";
  const UINT length = ::GetSystemDirectoryW(system, MAX_PATH + 1);
  if (length == 0 || length > MAX_PATH) return {kCannotStart, false};
  const std::wstring interpreter = std::wstring(system) + L"\\cmd.exe";
  return Run(interpreter, L"cmd.exe /d /c \"\"" + win32::Widen(scriptPath) + L"\"\"", nullptr,
             limit);
}

}  // namespace

int RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  return RunProgram(program, arguments, {});
}

int RunProgram(const std::string& program, const std::vector<std::string>& arguments,
               const VariableSettings& variables) {
  std::wstring commandLine;
  for (const std::string& word : arguments) {
    if (!commandLine.empty()) commandLine += L' ';
    commandLine += QuotedArgument(win32::Widen(word));
  }
  if (variables.empty()) return Run(win32::Widen(program), commandLine, nullptr);
  const std::wstring environment = EnvironmentBlock(variables);
  return Run(win32::Widen(program), commandLine, &environment);
}

int RunShellScript(const std::string& scriptPath) {
  return RunBatchFile(scriptPath, std::nullopt).status;
}

ScriptRun RunShellScript(const std::string& scriptPath, TimeLimit limit) {
  return RunBatchFile(scriptPath, limit);
}

std::optional<std::string> BatchFileText(const std::string& text) {
  return win32::ToOemCodePage(win32::Widen(text));
}

}  // namespace koraie::platform
