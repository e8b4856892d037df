#pragma once
// Running a program with its standard streams in files, on every platform.
#include <string>
#include <vector>

namespace koraie::test {

// Runs `program` with `arguments` (argv[0] first): standard input from
// `inputPath`, output to `outputPath`, errors to `errorPath`; an empty path
// stands for the null device. Waits and returns the exit status, or -1 when
// the program or a file could not be opened.
int RunRedirected(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& inputPath, const std::string& outputPath,
                  const std::string& errorPath);

}  // namespace koraie::test
