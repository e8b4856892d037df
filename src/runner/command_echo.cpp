/*
 * Lays out a command line for the results window: a header, the program word alone, then each
 * further word on its own line after two blanks, and a closing blank line.
 */
#include <string>

#include "runner/translator_runner.h"

namespace koraie::runner {

std::string FormatCommandEcho(const std::string& command) {
  std::string block = "********COMMAND********\r\n";

  std::size_t at = command.find(' ');
  if (at == std::string::npos) at = command.size();
  block += command.substr(0, at) + "\r\n";

  while (at < command.size()) {
    if (command[at] == ' ') {
      ++at;
      continue;
    }
    std::size_t start = at;
    while (at < command.size() && command[at] != ' ') {
      if (command[at] == '"') {
        // A quote keeps blanks within one word up to its closing quote. An unclosed quote takes
        // the rest of the line.
        std::size_t close = command.find('"', at + 1);
        at = close == std::string::npos ? command.size() : close + 1;
      } else {
        ++at;
      }
    }
    block += "  " + command.substr(start, at - start) + "\r\n";
  }
  block += "\r\n";
  return block;
}

}  // namespace koraie::runner
