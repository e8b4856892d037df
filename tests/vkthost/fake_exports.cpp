// The eleven exports with answers made from their arguments.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "koraie/koraie.h"

namespace {
// Copies `text` and its NUL into `buffer`, so the caller's buffer must hold text.size() + 1 bytes.
void Put(char* buffer, const std::string& text) { std::strcpy(buffer, text.c_str()); }
}  // namespace

extern "C" {

// Each answer is built from partFolder: for "/parts", partName is "name of /parts" and partPath is
// "/parts/part.kpr". The sheet and ascii flag are fixed, so the host's printing can be checked
// exactly.
void ImportPart(char* partFolder, char* partName, char* partPath, int* sheet, int* asciiFlag,
                int* result) {
  Put(partName, std::string("name of ") + partFolder);
  Put(partPath, std::string(partFolder) + "/part.kpr");
  *sheet = 7;
  *asciiFlag = 1;
  *result = KORAIE_RESULT_DONE;
}

void ImportPartWSat(char* partFolder, char* partName, char* partPath, int* sheet, int* asciiFlag,
                    int* satSwitch, int* satStandard, int* result) {
  // Reuses ImportPart's answers, then adds 100 to the satSwitch the caller passed (2 comes back as
  // 102) and replaces its result with the SAT result.
  ImportPart(partFolder, partName, partPath, sheet, asciiFlag, result);
  *satSwitch += 100;
  *satStandard = 6;
  *result = KORAIE_RESULT_SAT_CHOSEN;
}

void ImportSatFile(char* folder, char* satPath, int* result) {
  Put(satPath, std::string(folder) + "/a.sat");
  *result = KORAIE_RESULT_SAT_CHOSEN;
}

void ImportStlFile(char* stlPath, int* result) {
  // Appends in place, so "/m/x.stl" becomes "/m/x.stl.plx". The inout buffer must have room for
  // four more bytes.
  std::strcat(stlPath, ".plx");
  *result = KORAIE_RESULT_MADE;
}

void ExportPart(const int* exportType, char* defaultFolder, char* sourcePath, int* result) {
  *result = *exportType * 10000 + static_cast<int>(std::strlen(defaultFolder)) * 100 +
            static_cast<int>(std::strlen(sourcePath));
}

void ExportSatPart(char* defaultFolder, char* partName, int sheet, int binaryFlag, char* outPath,
                   int* satVersion, int* result) {
  Put(outPath, std::string(defaultFolder) + "/" + partName + "_" + std::to_string(sheet) + ".sat");
  *satVersion = sheet * 10 + binaryFlag;
  *result = KORAIE_RESULT_SAT_CHOSEN;
}

void GetExportPath(char* baseFolder, char* outPath) {
  Put(outPath, std::string(baseFolder) + "/export");
}

void SelectFile(char* title, char* pattern, int mustExist, char* outPath, int* result) {
  Put(outPath, std::string(title) + "|" + pattern + "|" + std::to_string(mustExist));
  *result = mustExist == 0 ? KORAIE_RESULT_CANCELLED : KORAIE_RESULT_CHOSEN;
}

// "fill" fills the documented KORAIE_PATH_SIZE bytes; "overrun" writes one
// byte more.
void SelectFolder(char* title, char* unused1, char* unused2, char* folder, int* result) {
  const std::string how = title;
  if (how == "fill" || how == "overrun") {
    // "fill" writes KORAIE_PATH_SIZE - 1 bytes and a NUL, exactly the room. "overrun" puts the NUL
    // one byte past it. Any other title appends "/sub" to the folder passed in.
    const std::size_t length = how == "fill" ? KORAIE_PATH_SIZE - 1 : KORAIE_PATH_SIZE;
    std::memset(folder, 'f', length);
    folder[length] = '\0';
  } else {
    std::strcat(folder, "/sub");
  }
  *result = KORAIE_RESULT_CHOSEN;
}

int SavePrompt(char* title, char* message, char* label, char* value) {
  // "5" is appended only while there is room for it and the NUL. A value already at
  // KORAIE_PROMPT_VALUE_SIZE - 1 characters comes back unchanged.
  if (std::strlen(value) < KORAIE_PROMPT_VALUE_SIZE - 1) std::strcat(value, "5");
  // A non-empty label gives the file answer; an empty label gives the quit answer.
  return label[0] != '\0' ? KORAIE_PROMPT_FILE : KORAIE_PROMPT_QUIT;
}

void ReleaseInfo(void) {
  // ReleaseInfo has no arguments and no output, so it shows that it ran by writing a fixed line to
  // the file named in VKTHOST_FAKE_MARKER. Without that variable it does nothing.
  const char* marker = std::getenv("VKTHOST_FAKE_MARKER");
  if (!marker) return;
  if (std::FILE* file = std::fopen(marker, "wb")) {
    std::fputs("ReleaseInfo called\n", file);
    std::fclose(file);
  }
}

}  // extern "C"
