/* The import/export library's entry points. Every function runs one modal
 * operation on the caller's thread and returns when it is done. Strings are
 * 8-bit and NUL-terminated; buffers marked "out" are written by the library
 * and must have room for a full path unless stated otherwise. */
#ifndef KORAIE_KORAIE_H
#define KORAIE_KORAIE_H

#if defined(_WIN32)
#define KORAIE_API __declspec(dllexport)
#else
#define KORAIE_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Values written into the result out-parameters. Which ones an export may
 * write is given at the export. */
enum koraie_result {
  KORAIE_RESULT_CANCELLED = -1, /* the user cancelled; nothing else was written */
  KORAIE_RESULT_FAILED = -1,    /* ImportStlFile: no file was made */
  KORAIE_RESULT_CHOSEN = 0,     /* SelectFile, SelectFolder: the path was written */
  KORAIE_RESULT_MADE = 0,       /* ImportStlFile: the file was made */
  KORAIE_RESULT_DONE = 1,       /* a part was made (import) or the export ran */
  KORAIE_RESULT_SAT_CHOSEN = 3  /* a SAT file path was chosen for the host */
};

/* What SavePrompt returns. */
enum koraie_prompt_answer {
  KORAIE_PROMPT_QUIT = 0, /* "Quit", Escape or the close box */
  KORAIE_PROMPT_FILE = 1  /* "FILE" */
};

/* Browse partFolder and import a file into a new part.
 * result: KORAIE_RESULT_DONE or KORAIE_RESULT_CANCELLED. */
KORAIE_API void ImportPart(char* partFolder, char* partName, char* partPath, int* sheet,
                           int* asciiFlag, int* result);

/* As ImportPart; satSwitch is in: SAT listing switch, out: SAT units.
 * result: KORAIE_RESULT_DONE (part made), KORAIE_RESULT_SAT_CHOSEN or
 * KORAIE_RESULT_CANCELLED. */
KORAIE_API void ImportPartWSat(char* partFolder, char* partName, char* partPath, int* sheet,
                               int* asciiFlag, int* satSwitch, int* satStandard, int* result);

/* Choose a SAT file for the host to read.
 * result: KORAIE_RESULT_SAT_CHOSEN or KORAIE_RESULT_CANCELLED. */
KORAIE_API void ImportSatFile(char* folder, char* satPath, int* result);

/* stlPath is in: the STL file, out: the file made.
 * result: KORAIE_RESULT_MADE or KORAIE_RESULT_FAILED. */
KORAIE_API void ImportStlFile(char* stlPath, int* result);

/* Export the part in sourcePath. result: KORAIE_RESULT_DONE when the options
 * were confirmed (the outcome is shown to the user), KORAIE_RESULT_CANCELLED. */
KORAIE_API void ExportPart(const int* exportType, char* defaultFolder, char* sourcePath,
                           int* result);

/* Choose the SAT output path and version.
 * result: KORAIE_RESULT_SAT_CHOSEN or KORAIE_RESULT_CANCELLED. */
KORAIE_API void ExportSatPart(char* defaultFolder, char* partName, int sheet, int binaryFlag,
                              char* outPath, int* satVersion, int* result);

/* Form a unique export path under baseFolder. */
KORAIE_API void GetExportPath(char* baseFolder, char* outPath);

/* Let the user pick one file; outPath needs room for 260 bytes.
 * result: KORAIE_RESULT_CHOSEN or KORAIE_RESULT_CANCELLED. */
KORAIE_API void SelectFile(char* title, char* pattern, int optionFlag, char* outPath,
                           int* result);

/* Let the user pick a folder; folder is in/out with room for 260 bytes.
 * The second and third arguments are accepted and not read.
 * result: KORAIE_RESULT_CHOSEN or KORAIE_RESULT_CANCELLED. */
KORAIE_API void SelectFolder(char* title, char* unused1, char* unused2, char* folder,
                             int* result);

/* Ask whether to save; value is in/out with room for 9 bytes.
 * Returns KORAIE_PROMPT_FILE or KORAIE_PROMPT_QUIT. */
KORAIE_API int SavePrompt(char* title, char* message, char* label, char* value);

/* Show the notes of new features. */
KORAIE_API void ReleaseInfo(void);

#ifdef __cplusplus
}
#endif

#endif
