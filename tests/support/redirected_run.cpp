/*
 * Runs a program to its end with standard input, output and error tied to files, an empty path
 * meaning the null device, and returns its exit status, or -1 when it could not be run or waited
 * for. On Windows the arguments are joined into one command line quoted for the C runtime and
 * started by CreateProcessW with inheritable handles; elsewhere posix_spawn opens the files on
 * descriptors 0 to 2. The first argument is the child's argv[0]; program is a path, not searched
 * on PATH.
 */
#include "support/redirected_run.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cerrno>
#include <cstdio>

#ifndef _WIN32
extern char** environ;
#endif

namespace koraie::test {

#ifdef _WIN32

namespace {

std::wstring Wide(const std::string& text) {
  const int size = static_cast<int>(text.size());
  // The first call only measures; the second fills a buffer of that length, reading the text in
  // the ANSI code page.
  const int length = ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
  return wide;
}

// The argument as the C runtime splits it back out of a command line.
std::wstring Quoted(const std::wstring& word) {
  // Words without blank, tab or quote pass unchanged; an empty word still becomes "" so it
  // survives as an argument.
  if (!word.empty() && word.find_first_of(L" \t\"") == std::wstring::npos) return word;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : word) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are doubled only before a quote or at the end, where the runtime reads them as
    // escapes; one backslash then a quote become three backslashes and the quote.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L'"';
}

HANDLE OpenStream(const std::string& path, bool write) {
  // Inheritable, so the child started with bInheritHandles TRUE gets it; input needs an existing
  // file, output is created or truncated.
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const std::wstring name = path.empty() ? L"NUL" : Wide(path);
  return ::CreateFileW(name.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

int RunRedirected(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& inputPath, const std::string& outputPath,
                  const std::string& errorPath) {
  std::wstring commandLine;
  for (const std::string& word : arguments) commandLine += (commandLine.empty() ? L"" : L" ") + Quoted(Wide(word));
  HANDLE streams[3] = {OpenStream(inputPath, false), OpenStream(outputPath, true), OpenStream(errorPath, true)};
  int status = -1;
  if (streams[0] != INVALID_HANDLE_VALUE && streams[1] != INVALID_HANDLE_VALUE &&
      streams[2] != INVALID_HANDLE_VALUE) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = streams[0];
    startup.hStdOutput = streams[1];
    startup.hStdError = streams[2];
    PROCESS_INFORMATION process{};
    // Flushes this process's C streams so its buffered output is written before the child's.
    std::fflush(nullptr);
    // commandLine goes in as a writable buffer because CreateProcessW may change it.
    if (::CreateProcessW(Wide(program).c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                         nullptr, &startup, &process)) {
      ::WaitForSingleObject(process.hProcess, INFINITE);
      DWORD code = 0;
      if (::GetExitCodeProcess(process.hProcess, &code)) status = static_cast<int>(code);
      ::CloseHandle(process.hThread);
      ::CloseHandle(process.hProcess);
    }
  }
  for (HANDLE stream : streams) {
    if (stream != INVALID_HANDLE_VALUE) ::CloseHandle(stream);
  }
  return status;
}

#else

int RunRedirected(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& inputPath, const std::string& outputPath,
                  const std::string& errorPath) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  auto path = [](const std::string& name) { return name.empty() ? "/dev/null" : name.c_str(); };
  posix_spawn_file_actions_addopen(&actions, 0, path(inputPath), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, path(outputPath), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, path(errorPath), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  for (const std::string& word : arguments) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  std::fflush(nullptr);
  pid_t child = 0;
  // The child gets this process's environment, including variables the test has set.
  const int started = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  // A wait cut short by a signal is retried; any other error gives -1.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // Death by a signal is reported as 128 plus its number, as shells do: signal 9 gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

#endif

}  // namespace koraie::test
