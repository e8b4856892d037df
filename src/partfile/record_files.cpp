/*
 * Keeps a process-wide table of word-file slots. OpenWordFile checks the format and mode words,
 * opens a raw handle and records it in the first free slot, whose number becomes the unit.
 * ReadWords and CloseWordFile reach the handle through that unit, and GetFileInfo searches the
 * table by name to report whether a file is open here. Names pass through ConvertName, which
 * lowers them while the letter-case rule is off, so a stored name and a searched name match only
 * when both were converted under the same rule. CreateFileOrFolder makes a file by opening it for
 * writing and closing it again.
 */
#include "partfile/record_files.h"

#include <cerrno>

#include "partfile/fixed_fields.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace koraie::partfile {

namespace {

struct Slot {
  bool inUse = false;
  int handle = -1;
  std::string path;  // the converted name the file was opened under
  bool legible = false;
  platform::HandleMode mode;
};

// Slot 0 is never handed out, so unit numbers index the table directly.
std::array<Slot, kWordFileSlots + 1> slots;

// Shared by IsCaseSensitive and ConvertName, so every name conversion follows the most recent
// setting.
int caseRule = -1;  // -1 undecided, else 0 or 1

// A format, mode or disposition word without trailing blanks, lowered.
std::string Word(std::string_view field) { return ToCString(field, field.size(), true); }

// Splits "base.suffix" at the first point; `hasSuffix` tells whether there was one.
void SplitWord(const std::string& word, std::string& base, std::string& suffix, bool& hasSuffix) {
  std::size_t point = word.find('.');
  hasSuffix = point != std::string::npos;
  base = word.substr(0, point);
  suffix = hasSuffix ? word.substr(point + 1) : std::string();
}

std::string ConvertName(std::string_view pathField, std::size_t length) {
  return ToCString(pathField, length, IsCaseSensitive(2) == 0);
}

bool ValidUnit(int unit) { return unit >= 1 && unit <= kWordFileSlots; }

// For writing: the folder before the last separator must exist; one missing
// level is made. 0 or the system's error number.
int EnsureParentFolder(const std::string& name) {
  std::size_t slash = platform::LastSeparator(name);
  // No separator, or only a leading one, leaves no folder to check. For "out/a.dat" the folder
  // "out" is checked, and it is made when missing; a deeper missing level makes MakeFolder fail.
  if (slash == std::string::npos || slash == 0) return 0;
  std::string folder = name.substr(0, slash);
  platform::FileStatus status;
  int error = platform::GetFileStatus(folder, status);
  if (error == ENOENT) return platform::MakeFolder(folder);
  return error;
}

}  // namespace

int IsCaseSensitive(int request) {
  if (request == 1) {
    caseRule = 1;
  } else if (request == 2) {
    if (caseRule < 0) {
      // Decided only once; later asking calls return the stored value until request 1, another
      // request, or ResetCaseRule changes it.
      caseRule = platform::FileNamesAreCaseSensitive() || platform::GetEnv("KORA_CASE_SENSITIVE") ? 1 : 0;
    }
  } else {
    caseRule = 0;
  }
  return caseRule;
}

void ResetCaseRule() { caseRule = -1; }

int OpenWordFile(int& unit, std::string_view pathField, std::string_view format, std::string_view mode) {
  std::string name = ConvertName(pathField, pathField.size());
  // The unit is zeroed before any refusal, so every failure leaves it 0.
  unit = 0;
  int free = 0;
  // Takes the lowest free slot, counting from 1.
  for (int i = 1; i <= kWordFileSlots && free == 0; ++i) {
    if (!slots[i].inUse) free = i;
  }
  if (free == 0) return kNoFreeSlot;

  std::string formatWord = Word(format);
  bool legible;
  if (formatWord == "legible") {
    legible = true;
  } else if (formatWord == "binary") {
    legible = false;
  } else {
    return -1;
  }

  std::string base, position;
  bool hasPosition;
  SplitWord(Word(mode), base, position, hasPosition);
  // "WRITE.EOI" splits into "write" and "eoi", and a bare "READ" defaults to "boi". Any other
  // pair, such as "read.xyz", is refused with -1.
  if (!hasPosition) position = "boi";
  if ((base != "read" && base != "write") || (position != "boi" && position != "eoi")) return -1;

  platform::HandleMode handleMode;
  if (base == "write") {
    handleMode.write = true;
    handleMode.create = true;
    // A binary file opened for writing keeps its existing bytes, even at "boi"; only a legible one
    // is emptied.
    handleMode.truncate = legible && position == "boi";
    if (int error = EnsureParentFolder(name)) return error;
  }

  int handle = -1;
  if (int error = platform::OpenFileHandle(name, handleMode, handle)) return error;
  // When the seek fails, the handle is closed again, so no slot is taken.
  if (position == "eoi") {
    if (int error = platform::SeekFileHandle(handle, 0, true)) {
      platform::CloseFileHandle(handle);
      return error;
    }
  }
  // The slot is filled only after every step has succeeded.
  Slot& slot = slots[free];
  slot.inUse = true;
  slot.handle = handle;
  slot.path = name;
  slot.legible = legible;
  slot.mode = handleMode;
  unit = free;
  return 0;
}

int ReadWords(int unit, unsigned char* buffer, std::size_t bufferSize, int& count, bool wide, std::int32_t position) {
  if (!ValidUnit(unit) || !slots[unit].inUse || count < 0) return -1;
  const Slot& slot = slots[unit];
  std::size_t wordSize = wide ? 8 : 4;
  // For example, 3 wide words need 24 bytes, so a 20-byte buffer is refused.
  std::size_t wanted = static_cast<std::size_t>(count) * wordSize;
  if (wanted > bufferSize) return -1;
  // Positions count 4-byte units even for wide words, so position 5 starts at byte 20. Legible
  // files ignore the position and read on from where they are.
  if (!slot.legible && position != -1) {
    if (int error = platform::SeekFileHandle(slot.handle, static_cast<long long>(position) * 4, false)) return error;
  }
  std::size_t got = 0;
  if (int error = platform::ReadFileHandle(slot.handle, buffer, wanted, got)) return error;
  if (got < wanted) {
    // With 4-byte words, 10 bytes read give a count of 2. The last 2 bytes are in the buffer but
    // are not counted.
    count = static_cast<int>(got / wordSize);
    return 1;
  }
  return 0;
}

int CloseWordFile(int& unit, std::string_view disposition) {
  if (!ValidUnit(unit)) return -1;
  std::string base, suffix;
  bool hasSuffix;
  SplitWord(Word(disposition), base, suffix, hasSuffix);
  // "keep.resize" passes, while "keep.other" is refused before the slot is touched.
  if (hasSuffix && suffix != "resize") return -1;
  if (base != "keep" && base != "delete") return -1;

  Slot& slot = slots[unit];
  // A free slot has no handle to close.
  if (!slot.inUse) return -1;
  int error = platform::CloseFileHandle(slot.handle);
  std::string path = slot.path;
  // The descriptor is released even when closing reports an error, so the
  // slot is freed either way; keeping it would later close a reused handle.
  slot = Slot();
  // EBADF is reported as this layer's refusal, -1.
  if (error) return error == EBADF ? -1 : error;

  // For "delete", the status is that of erasing the file, and `unit` keeps its value.
  if (base == "delete") return platform::EraseFile(path);
  // Only a "keep" with the ".resize" suffix zeroes `unit`. A plain "keep" frees the slot but
  // leaves the number in `unit`.
  if (hasSuffix) unit = 0;
  return 0;
}

int GetFileInfo(std::string_view pathField, std::size_t length, FileInfoValues& values, int count) {
  // `count` is clamped to 0..6, and those values are zeroed first, so a missing file leaves them
  // at zero.
  if (count < 0) count = 0;
  if (count > static_cast<int>(values.size())) count = static_cast<int>(values.size());
  for (int i = 0; i < count; ++i) values[i] = 0;
  std::string name = ConvertName(pathField, length);

  int openIn = 0;
  bool openForWriting = false;
  // Reports the first slot whose stored name equals the converted name.
  for (int i = 1; i <= kWordFileSlots; ++i) {
    if (slots[i].inUse && slots[i].path == name) {
      openIn = i;
      openForWriting = slots[i].mode.write;
      break;
    }
  }
  platform::FileStatus status;
  if (int error = platform::GetFileStatus(name, status)) return error;
  // "Exists" is always 1 here, since a file without a status has already returned.
  const FileInfoValues all = {1, openForWriting ? 1 : 0, openIn, status.writable ? 1 : 0, status.size,
                              status.readable ? 1 : 0};
  for (int i = 0; i < count; ++i) values[i] = all[i];
  return 0;
}

int CreateFileOrFolder(std::string_view pathField, std::string_view format, int replace, int& error) {
  error = 0;
  std::string formatWord = Word(format);
  std::string name = ConvertName(pathField, pathField.size());
  if (formatWord == "binary" || formatWord == "legible") {
    // Both formats are opened as legible with "WRITE.BOI", so an existing file is emptied when
    // `replace` is not 0.
    if (replace == 0 && platform::PathExists(name)) return kAlreadyThere;
    int unit = 0;
    int status = OpenWordFile(unit, pathField, "LEGIBLE", "WRITE.BOI");
    // The "KEEP.RESIZE" close also resets `unit` to 0.
    if (status == 0) status = CloseWordFile(unit, "KEEP.RESIZE");
    if (status != 0) {
      error = status;
      return kCreateFailed;
    }
    return kCreated;
  }
  if (formatWord == "directory") {
    platform::FileStatus status;
    int check = platform::GetFileStatus(name, status);
    // An existing non-folder falls through to MakeFolder, and its error is reported with
    // kCreateFailed.
    if (check == 0 && status.isDirectory) return kAlreadyThere;
    if (check != 0 && check != ENOENT) {
      error = check;
      return kCreateFailed;
    }
    if (int made = platform::MakeFolder(name)) {
      error = made;
      return kCreateFailed;
    }
    return kCreated;
  }
  return kUnknownFormat;
}

bool SlotInUse(int unit) { return ValidUnit(unit) && slots[unit].inUse; }

std::string SlotPath(int unit) { return ValidUnit(unit) ? slots[unit].path : std::string(); }

}  // namespace koraie::partfile
