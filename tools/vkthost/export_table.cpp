/*
 * Describes each library export once and calls it through a bare address. Each entry lists its
 * parameters in the export's declared order, with buffer room where one is set. Its lambda turns
 * the address into the export's own function type and passes slot i as Text(i) for text kinds,
 * Int(i) for kInt, or IntPtr(i) for ints passed by address. Only SavePrompt returns the export's
 * result and sets returnsInt; every other lambda returns nullopt, so no return line is printed for
 * them.
 */
#include "export_table.h"

#include <cstring>

#include "koraie/koraie.h"

namespace vkthost {

namespace {

// The address from dlsym as the export's own function type.
template <typename Function>
Function As(void* address) {
  // A data pointer cannot be cast portably to a function pointer, so its bytes are copied instead;
  // the assertion makes sure the copy fills the whole function pointer.
  static_assert(sizeof(Function) == sizeof(void*), "function and data addresses differ in size");
  Function function;
  std::memcpy(&function, &address, sizeof function);
  return function;
}

// The slot indices in each lambda must match the positions in its parameter list, because
// CallFrame fills slots by those positions; reordering one without the other hands the export the
// wrong buffers.
std::vector<ExportEntry> MakeExports() {
  return {
      {"ImportPart",
       {{"partFolder", Kind::kText},
        {"partName", Kind::kTextOut, KORAIE_PART_NAME_SIZE},
        {"partPath", Kind::kTextOut},
        {"sheet", Kind::kIntOut},
        {"asciiFlag", Kind::kIntOut},
        {"result", Kind::kIntOut}},
       [](void* address, CallFrame& f) -> std::optional<int> {
         // partName has KORAIE_PART_NAME_SIZE room, while partPath, which sets none, gets the
         // 1024-byte default.
         As<decltype(&::ImportPart)>(address)(f.Text(0), f.Text(1), f.Text(2), f.IntPtr(3),
                                              f.IntPtr(4), f.IntPtr(5));
         return std::nullopt;
       }},
      {"ImportPartWSat",
       {{"partFolder", Kind::kText},
        {"partName", Kind::kTextOut, KORAIE_PART_NAME_SIZE},
        {"partPath", Kind::kTextOut},
        {"sheet", Kind::kIntOut},
        {"asciiFlag", Kind::kIntOut},
        {"satSwitch", Kind::kIntInOut},
        {"satStandard", Kind::kIntOut},
        {"result", Kind::kIntOut}},
       [](void* address, CallFrame& f) -> std::optional<int> {
         As<decltype(&::ImportPartWSat)>(address)(f.Text(0), f.Text(1), f.Text(2), f.IntPtr(3),
                                                  f.IntPtr(4), f.IntPtr(5), f.IntPtr(6),
                                                  f.IntPtr(7));
         return std::nullopt;
       }},
      {"ImportSatFile",
       {{"folder", Kind::kText}, {"satPath", Kind::kTextOut}, {"result", Kind::kIntOut}},
       [](void* address, CallFrame& f) -> std::optional<int> {
         As<decltype(&::ImportSatFile)>(address)(f.Text(0), f.Text(1), f.IntPtr(2));
         return std::nullopt;
       }},
      {"ImportStlFile",
       {{"stlPath", Kind::kTextInOut, KORAIE_PATH_SIZE}, {"result", Kind::kIntOut}},
       [](void* address, CallFrame& f) -> std::optional<int> {
         As<decltype(&::ImportStlFile)>(address)(f.Text(0), f.IntPtr(1));
         return std::nullopt;
       }},
      {"ExportPart",
       {{"exportType", Kind::kIntIn},
        {"defaultFolder", Kind::kText},
        {"sourcePath", Kind::kText},
        {"result", Kind::kIntOut}},
       [](void* address, CallFrame& f) -> std::optional<int> {
         // exportType is only read, yet it is passed by address to match the export's const int*
         // parameter.
         As<decltype(&::ExportPart)>(address)(f.IntPtr(0), f.Text(1), f.Text(2), f.IntPtr(3));
         return std::nullopt;
       }},
      {"ExportSatPart",
       {{"defaultFolder", Kind::kText},
        {"partName", Kind::kText},
        {"sheet", Kind::kInt},
        {"binaryFlag", Kind::kInt},
        {"outPath", Kind::kTextOut},
        {"satVersion", Kind::kIntOut},
        {"result", Kind::kIntOut}},
       [](void* address, CallFrame& f) -> std::optional<int> {
         // sheet and binaryFlag go by value, so nothing comes back through them; the path and
         // version come back through slots 4 and 5.
         As<decltype(&::ExportSatPart)>(address)(f.Text(0), f.Text(1), f.Int(2), f.Int(3),
                                                 f.Text(4), f.IntPtr(5), f.IntPtr(6));
         return std::nullopt;
       }},
      {"GetExportPath",
       {{"baseFolder", Kind::kText}, {"outPath", Kind::kTextOut}},
       [](void* address, CallFrame& f) -> std::optional<int> {
         As<decltype(&::GetExportPath)>(address)(f.Text(0), f.Text(1));
         return std::nullopt;
       }},
      {"SelectFile",
       {{"title", Kind::kText},
        {"pattern", Kind::kText},
        {"mustExist", Kind::kInt},
        {"outPath", Kind::kTextOut, KORAIE_PATH_SIZE},
        {"result", Kind::kIntOut}},
       [](void* address, CallFrame& f) -> std::optional<int> {
         As<decltype(&::SelectFile)>(address)(f.Text(0), f.Text(1), f.Int(2), f.Text(3),
                                              f.IntPtr(4));
         return std::nullopt;
       }},
      {"SelectFolder",
       {{"title", Kind::kText},
        {"unused1", Kind::kText},
        {"unused2", Kind::kText},
        {"folder", Kind::kTextInOut, KORAIE_PATH_SIZE},
        {"result", Kind::kIntOut}},
       [](void* address, CallFrame& f) -> std::optional<int> {
         // The two unused parameters still take a word each on the command line and are passed as
         // real buffers.
         As<decltype(&::SelectFolder)>(address)(f.Text(0), f.Text(1), f.Text(2), f.Text(3),
                                                f.IntPtr(4));
         return std::nullopt;
       }},
      {"SavePrompt",
       {{"title", Kind::kText},
        {"message", Kind::kText},
        {"label", Kind::kText},
        {"value", Kind::kTextInOut, KORAIE_PROMPT_VALUE_SIZE}},
       [](void* address, CallFrame& f) -> std::optional<int> {
         // This is the only export with a result; CallExport prints it as a return line after the
         // in/out value.
         return As<decltype(&::SavePrompt)>(address)(f.Text(0), f.Text(1), f.Text(2), f.Text(3));
       },
       true},
      {"ReleaseInfo",
       {},
       [](void* address, CallFrame&) -> std::optional<int> {
         As<decltype(&::ReleaseInfo)>(address)();
         return std::nullopt;
       }},
  };
}

}  // namespace

const std::vector<ExportEntry>& Exports() {
  // The table is built on first use and kept for the program's life. This matters because a
  // CallFrame holds a reference to an entry's parameter list, not a copy.
  static const std::vector<ExportEntry> exports = MakeExports();
  return exports;
}

const ExportEntry* FindExport(std::string_view name) {
  // Exact, case-sensitive comparison over the eleven entries, whose names are unique; an unknown
  // name yields nullptr.
  for (const ExportEntry& entry : Exports()) {
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

}  // namespace vkthost
