// Stand-in VKT Part converter: copies a part between the legible and binary
// forms, optionally with a new name and sheet.
//   zorero t=XtY i="IN" o="OUT" [pn="NAME" sn=N] ml="LOG" e="ERRORS"
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/standin.h"
#include "support/vkt_part.h"

namespace {

// Accepts only a whole decimal number from -2147483647 to 2147483647. strtol allows leading
// blanks, so " 7" passes, while "7a" fails. On failure, sheet keeps its old value.
bool ParseSheet(const std::string& text, int& sheet) {
  if (text.empty()) return false;
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || value < -2147483647L || value > 2147483647L) return false;
  sheet = static_cast<int>(value);
  return true;
}

int Convert(const standin::Arguments& args, standin::Log& log) {
  // Errors go to the error file as well as to the log.
  standin::Log errors(args.Get("e"));
  auto fail = [&](int status, const std::string& text) {
    log.Line("zorero: " + text);
    errors.Line("zorero: " + text);
    return status;
  };
  // The code is written as from-letter, t, to-letter, with a for legible and b for binary: atb
  // turns a legible part into a binary one, and ata rewrites a legible part.
  const std::string code = args.Get("t");
  if (code.size() != 3 || code[1] != 't' || (code[0] != 'a' && code[0] != 'b') ||
      (code[2] != 'a' && code[2] != 'b')) {
    return fail(standin::kUsageError, "bad conversion code t=" + code);
  }
  if (args.Get("i").empty() || args.Get("o").empty()) {
    return fail(standin::kUsageError, "input (i=) and output (o=) are required");
  }
  standin::VktPart part;
  bool binary = false;
  std::string error;
  if (!standin::ReadPart(args.Get("i"), part, binary, error)) {
    return fail(standin::kInputError, "cannot read input part: " + error);
  }
  // ReadPart detects the form from the file itself, and that form must match the first letter of
  // the code.
  if (binary != (code[0] == 'b')) {
    return fail(standin::kInputError, std::string("input is not a ") +
                                          (code[0] == 'b' ? "binary" : "legible") + " VKT Part");
  }
  // A new name is cleaned and cut to 70 characters; sn is checked before anything is written.
  if (args.Has("pn")) part.name = standin::CleanPartName(args.Get("pn"));
  if (args.Has("sn") && !ParseSheet(args.Get("sn"), part.sheet)) {
    return fail(standin::kUsageError, "bad sheet number sn=" + args.Get("sn"));
  }
  std::string content =
      code[2] == 'b' ? standin::BinaryPartBytes(part) : standin::LegiblePartText(part);
  if (!standin::WriteWholeFile(args.Get("o"), content)) {
    // A partly written output is removed so that no broken part is left behind.
    std::remove(args.Get("o").c_str());
    return fail(standin::kOutputError, "cannot write " + args.Get("o"));
  }
  log.Line("zorero: " + code + " " + std::to_string(part.segments.size()) +
           " entities, part \"" + part.name + "\" sheet " + std::to_string(part.sheet));
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return standin::RunStandIn("zorero", argc, argv, "ml", Convert); }
