// vkthost: calls one export of the import/export library the way the host
// does - the library is loaded by path at run time, never linked.
//
//   vkthost [--library PATH] EXPORT ARGS...   call EXPORT, print its results
//   vkthost list                              the exports and their arguments
//   vkthost demo                              a guided demonstration
//
// After a call every out and in/out parameter is printed as one "name=value"
// line in parameter order, then "return=N" for an export with a result.
// Exit status: 0 done, 1 the library or export could not be used (or wrote
// past a buffer), 2 bad command line.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "call_frame.h"
#include "demo.h"
#include "export_table.h"
#include "portable.h"

namespace vkthost {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Serves both the list output and the hint after a usage error: the name, then name:form for each
// parameter in order, and " -> int" only for SavePrompt.
std::string Signature(const ExportEntry& entry) {
  std::string line = entry.name;
  for (const Parameter& parameter : entry.parameters) {
    line += std::string(" ") + parameter.name + ":" + FormOf(parameter);
  }
  if (entry.returnsInt) line += " -> int";
  return line;
}

void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               "usage: vkthost [--library PATH] EXPORT ARGS...\n"
               "       vkthost list | demo | help\n"
               "EXPORT takes one argument for each parameter that is not out-only (see\n"
               "'vkthost list'); out and in/out parameters are printed afterwards as\n"
               "name=value lines, with \\\\ \\n \\r \\t \\xHH escapes.\n"
               "The library is PATH, else $KORAIE_LIBRARY, else %s\n",
               KORAIE_DEFAULT_LIBRARY);
}

int UsageError(const std::string& problem) {
  std::fprintf(stderr, "vkthost: %s\n", problem.c_str());
  PrintUsage(stderr);
  return kExitUsage;
}

std::string LibraryPath(const std::string& fromCommandLine) {
  // The --library option comes first, then a non-empty KORAIE_LIBRARY, then the built-in default;
  // an empty variable counts as unset.
  if (!fromCommandLine.empty()) return fromCommandLine;
  const char* fromEnvironment = std::getenv("KORAIE_LIBRARY");
  if (fromEnvironment && *fromEnvironment) return fromEnvironment;
  return KORAIE_DEFAULT_LIBRARY;
}

int CallExport(const ExportEntry& entry, const std::vector<std::string>& arguments,
               const std::string& libraryPath) {
  CallFrame frame(entry.parameters);
  // Arguments are checked before the library is loaded, so a wrong count or value exits with
  // status 2 and never touches the library.
  if (std::optional<std::string> problem = frame.Load(arguments)) {
    return UsageError(std::string(entry.name) + ": " + *problem + "\n  " + Signature(entry));
  }
  portable::Library library(libraryPath);
  if (!library.loaded()) {
    std::fprintf(stderr, "vkthost: cannot load %s: %s\n", libraryPath.c_str(), library.problem().c_str());
    return kExitFailure;
  }
  void* address = library.Symbol(entry.name);
  // A library that lacks this export is a failure (1), not a usage error.
  if (!address) {
    std::fprintf(stderr, "vkthost: %s has no export %s\n", libraryPath.c_str(), entry.name);
    return kExitFailure;
  }
  const std::optional<int> returned = entry.call(address, frame);
  // The report is printed even when a buffer overran, so the values stay visible; the overrun then
  // only turns the status to 1.
  std::string report = frame.Report();
  if (returned) report += "return=" + std::to_string(*returned) + "\n";
  std::fputs(report.c_str(), stdout);
  std::fflush(stdout);

  int status = 0;
  for (const std::string& name : frame.Overruns()) {
    std::fprintf(stderr, "vkthost: %s wrote past the end of %s\n", entry.name, name.c_str());
    status = kExitFailure;
  }
  return status;
}

int Run(const std::vector<std::string>& words) {
  std::size_t next = 0;
  std::string libraryOption;
  // Leading words that start with "--" are options, except --help, which falls through as a
  // command. Options may repeat, and the last --library wins; a lone "--" is an unknown option.
  while (next < words.size() && words[next].rfind("--", 0) == 0 && words[next] != "--help") {
    const std::string& word = words[next++];
    if (word == "--library") {
      if (next == words.size() || words[next].empty()) return UsageError("--library needs a path");
      libraryOption = words[next++];
    } else if (word.rfind("--library=", 0) == 0) {
      // Skips the ten characters of "--library=", so "--library=lib" leaves "lib".
      libraryOption = word.substr(10);
      if (libraryOption.empty()) return UsageError("--library needs a path");
    } else {
      return UsageError("unknown option " + word);
    }
  }
  // A command line of options alone, or of nothing, names no export.
  if (next == words.size()) return UsageError("no export named");
  const std::string& command = words[next++];
  const std::vector<std::string> arguments(words.begin() + static_cast<std::ptrdiff_t>(next),
                                           words.end());

  if (command == "help" || command == "--help" || command == "-h") {
    PrintUsage(stdout);
    return 0;
  }
  if (command == "list") {
    if (!arguments.empty()) return UsageError("list takes no arguments");
    for (const ExportEntry& entry : Exports()) std::printf("%s\n", Signature(entry).c_str());
    return 0;
  }
  if (command == "demo") {
    if (!arguments.empty()) return UsageError("demo takes no arguments");
    const std::string libraryPath = LibraryPath(libraryOption);
    // Every demo step goes through CallExport with the same path, so each step loads the library
    // again; an unknown name returns 1 without a message.
    return RunDemo(libraryPath, [&libraryPath](const std::string& name,
                                               const std::vector<std::string>& values) {
      const ExportEntry* entry = FindExport(name);
      return entry ? CallExport(*entry, values, libraryPath) : kExitFailure;
    });
  }
  const ExportEntry* entry = FindExport(command);
  if (!entry) return UsageError("unknown export " + command);
  return CallExport(*entry, arguments, LibraryPath(libraryOption));
}

}  // namespace
}  // namespace vkthost

int main(int argc, char** argv) {
  portable::UseBinaryStandardStreams();
  // argv[0] is left out, so Run sees only the words after the program name.
  return vkthost::Run(std::vector<std::string>(argv + 1, argv + argc));
}
