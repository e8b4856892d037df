/*
 * Keeps text files open for reading under unit numbers the caller chooses, in a map where each
 * entry owns its C stream and the TextInput that reads it. OpenTextUnit first makes or checks the
 * file by the Existence rule, then opens a stream under the unit, closing any earlier file under
 * that number. TextUnitInput hands out the reader, and CloseTextUnit closes the stream, removes
 * the entry and may delete the file.
 */
#include "partfile/text_units.h"

#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "partfile/fixed_fields.h"
#include "platform/files.h"

namespace koraie::partfile {

namespace {

struct TextUnit {
  std::FILE* file = nullptr;
  std::unique_ptr<TextInput> input;
  std::string path;
  TextForm form = TextForm::kFormatted;
};

std::map<int, TextUnit>& Units() {
  // The map is built on first use, as a function-local static.
  static std::map<int, TextUnit> units;
  return units;
}

// Makes an empty file; 0 or the system's error number.
int CreateEmpty(const std::string& name) {
  // errno is cleared so that a failure which does not set it reports EIO.
  errno = 0;
  std::FILE* made = std::fopen(name.c_str(), "wb");
  if (!made) return errno ? errno : EIO;
  if (std::fclose(made) != 0) return errno ? errno : EIO;
  return 0;
}

}  // namespace

int OpenTextUnit(std::string_view pathField, Existence existence, TextForm form, int unit) {
  // A negative unit is refused before any file is made.
  if (unit < 0) return -4;
  std::string name = ToCString(pathField, pathField.size(), false);
  switch (existence) {
    case Existence::kMustExist:
      break;
    case Existence::kCreateWhenMissing:
      if (!platform::PathExists(name)) {
        if (int error = CreateEmpty(name)) return error;
      }
      break;
    case Existence::kReplace:
      if (int error = CreateEmpty(name)) return error;
      break;
    case Existence::kCreateNew:
      if (platform::PathExists(name)) return -3;
      if (int error = CreateEmpty(name)) return error;
      break;
  }
  // Checked after any creation, so a folder is refused with -4 under every rule.
  if (platform::IsDirectory(name)) return -4;
  // Closing the earlier file destroys its TextInput, so a pointer obtained from TextUnitInput for
  // that unit must not be used afterwards.
  if (TextUnitInput(unit)) CloseTextUnit(unit, "KEEP");
  // A pipe or device put in the file's place is not waited on.
  std::FILE* file = platform::OpenReadStream(name);
  if (!file) return -4;
  // operator[] creates the entry, or reuses it when the number is already there.
  TextUnit& opened = Units()[unit];
  opened.file = file;
  opened.input = std::make_unique<TextInput>(file);
  opened.path = name;
  opened.form = form;
  return 0;
}

TextInput* TextUnitInput(int unit) {
  auto found = Units().find(unit);
  return found == Units().end() ? nullptr : found->second.input.get();
}

int CloseTextUnit(int unit, std::string_view disposition) {
  auto found = Units().find(unit);
  if (found == Units().end()) return 1;
  std::string word = ToCString(disposition, disposition.size(), true);
  if (word != "keep" && word != "delete") return 1;
  std::string path = found->second.path;
  // The entry is removed even when fclose fails, so the unit is gone although 1 is returned.
  bool closed = std::fclose(found->second.file) == 0;
  Units().erase(found);
  if (!closed) return 1;
  if (word == "delete" && platform::EraseFile(path) != 0) return 1;
  return 0;
}

}  // namespace koraie::partfile
