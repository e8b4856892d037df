#pragma once
// Word-addressed access to files through a process-wide table of 20 slots,
// file information and file or folder creation. Names, format, mode and
// disposition words are blank-padded fields; the words are compared without
// their trailing blanks and without regard to letter case. Statuses: 0 done,
// -1 a refusal of this layer, 23 no free slot, other positive values the
// system's error numbers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace koraie::partfile {

constexpr int kWordFileSlots = 20;
constexpr int kNoFreeSlot = 23;

// The letter-case rule. Request 1 switches it on, 2 only asks, any other
// value switches it off; returns the setting (1 on, 0 off). The first asking
// call decides it: on where the platform's names are case-sensitive or when
// KORA_CASE_SENSITIVE is set. While the rule is off, names are lowered before
// the word-addressed layer, GetFileInfo and CreateFileOrFolder use them.
int IsCaseSensitive(int request);
// Makes the rule undecided again (for tests).
void ResetCaseRule();

// Opens a file by format word ("binary" or "legible") and mode word ("read"
// or "write", optionally followed by ".boi" or ".eoi"). Sets `unit` to the
// slot number (0 on failure) and returns the status.
int OpenWordFile(int& unit, std::string_view pathField, std::string_view format, std::string_view mode);

// Reads `count` words (8 bytes each when `wide`, else 4) into the buffer,
// from word position `position` (in 4-byte units; -1 reads on). A short read
// gives status 1 and sets `count` to the whole words read. A count that does
// not fit the buffer is refused with -1.
int ReadWords(int unit, unsigned char* buffer, std::size_t bufferSize, int& count, bool wide, std::int32_t position);

// Closes a unit with disposition "keep" or "delete", optionally followed by
// ".resize" (which, for "keep", sets `unit` to 0; the length stays).
int CloseWordFile(int& unit, std::string_view disposition);

// The values GetFileInfo reports, in order: exists, open for writing in this
// layer, slot it is open in (0 for none), writable, size in bytes, readable.
using FileInfoValues = std::array<std::int64_t, 6>;
// Fills the first `count` values for the first `length` characters of the
// name; the status is the system's error number when the file has none.
int GetFileInfo(std::string_view pathField, std::size_t length, FileInfoValues& values, int count);

// Results of CreateFileOrFolder.
enum CreateResult { kCreated = 0, kCreateFailed = 1, kUnknownFormat = 2, kAlreadyThere = 3 };
// Format "binary" or "legible" makes an empty file (an existing one is
// emptied only when `replace` is not 0); "directory" makes a folder.
// `error` receives the system's error number on failure.
int CreateFileOrFolder(std::string_view pathField, std::string_view format, int replace, int& error);

// For tests and diagnostics: whether a slot is in use and the name it holds.
bool SlotInUse(int unit);
std::string SlotPath(int unit);

}  // namespace koraie::partfile
