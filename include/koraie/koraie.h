/* The import/export library's entry points. Every function runs one modal
 * operation on the caller's thread and returns when it is done. Strings are
 * 8-bit and NUL-terminated; buffers marked "out" are written by the library
 * and must have room for a full path unless stated otherwise.
 *
 * A host includes this header as it is, from C or C++, and links the shared
 * library (on Windows its import library). */
#ifndef KORAIE_KORAIE_H
#define KORAIE_KORAIE_H

/* KORAIE_API marks the entry points. On Windows they are exported while the
 * library itself is built (its sources define KORAIE_BUILDING_LIBRARY) and
 * imported from koraie.dll by a host. A program that links the library's
 * objects into itself - the project's own tests and tools, through its
 * static library - defines KORAIE_STATIC and neither imports nor exports
 * them. Elsewhere they are the library's only symbols of default
 * visibility. */
#if defined(_WIN32)
#if defined(KORAIE_BUILDING_LIBRARY)
#define KORAIE_API __declspec(dllexport)
#elif defined(KORAIE_STATIC)
#define KORAIE_API
#else
#define KORAIE_API __declspec(dllimport)
#endif
#else
#define KORAIE_API __attribute__((visibility("default")))
#endif

/* Bytes of the host buffers whose room the library relies on, the
 * terminating NUL included. */
#define KORAIE_PART_NAME_SIZE 71   /* a part name: at most 70 characters */
#define KORAIE_PATH_SIZE 260       /* a path: at most 259 characters */
#define KORAIE_PROMPT_VALUE_SIZE 9 /* SavePrompt's number: at most 8 digits */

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

/* The export kinds ExportPart takes. Any other value exports nothing: the
 * host's part file is deleted and the result is KORAIE_RESULT_DONE. */
enum koraie_export_kind {
  KORAIE_EXPORT_IGES = 2,
  KORAIE_EXPORT_DXF = 3,
  KORAIE_EXPORT_VDA = 4,       /* VDA-FS */
  KORAIE_EXPORT_PART_COPY = 5, /* another part file of the host's */
  KORAIE_EXPORT_PROE = 11      /* Pro/ENGINEER */
};

/* Browse partFolder and import a file into a new part.
 * partName: out, KORAIE_PART_NAME_SIZE bytes. partPath: out.
 * sheet: out. asciiFlag: out, 1 for the ASCII form, 0 for binary.
 * result: KORAIE_RESULT_DONE or KORAIE_RESULT_CANCELLED. */
KORAIE_API void ImportPart(char* partFolder, char* partName, char* partPath, int* sheet,
                           int* asciiFlag, int* result);

/* As ImportPart; satSwitch is in: SAT listing switch, out: SAT units;
 * satStandard: out, the SAT drafting standard.
 * result: KORAIE_RESULT_DONE (part made), KORAIE_RESULT_SAT_CHOSEN or
 * KORAIE_RESULT_CANCELLED. */
KORAIE_API void ImportPartWSat(char* partFolder, char* partName, char* partPath, int* sheet,
                               int* asciiFlag, int* satSwitch, int* satStandard, int* result);

/* Choose a SAT file for the host to read. satPath: out.
 * result: KORAIE_RESULT_SAT_CHOSEN or KORAIE_RESULT_CANCELLED. */
KORAIE_API void ImportSatFile(char* folder, char* satPath, int* result);

/* stlPath is in: the STL file, out: the file made; KORAIE_PATH_SIZE bytes.
 * result: KORAIE_RESULT_MADE or KORAIE_RESULT_FAILED. */
KORAIE_API void ImportStlFile(char* stlPath, int* result);

/* Export the part in sourcePath as *exportType, a koraie_export_kind.
 * result: KORAIE_RESULT_DONE when the options were confirmed (the outcome
 * is shown to the user), KORAIE_RESULT_CANCELLED. */
KORAIE_API void ExportPart(const int* exportType, char* defaultFolder, char* sourcePath,
                           int* result);

/* Choose the SAT output path and version. binaryFlag: non-zero when the
 * part is binary. outPath: out, without extension. satVersion: out.
 * result: KORAIE_RESULT_SAT_CHOSEN or KORAIE_RESULT_CANCELLED. */
KORAIE_API void ExportSatPart(char* defaultFolder, char* partName, int sheet, int binaryFlag,
                              char* outPath, int* satVersion, int* result);

/* Form a unique export path under baseFolder. outPath: out. */
KORAIE_API void GetExportPath(char* baseFolder, char* outPath);

/* Let the user pick one file matching pattern (such as "*.txt"); mustExist
 * non-zero accepts only an existing file. outPath: out, KORAIE_PATH_SIZE
 * bytes. result: KORAIE_RESULT_CHOSEN or KORAIE_RESULT_CANCELLED. */
KORAIE_API void SelectFile(char* title, char* pattern, int mustExist, char* outPath, int* result);

/* Let the user pick a folder; folder is in: the start folder, out: the
 * folder chosen, KORAIE_PATH_SIZE bytes. unused1 and unused2 are accepted
 * and not read. result: KORAIE_RESULT_CHOSEN or KORAIE_RESULT_CANCELLED. */
KORAIE_API void SelectFolder(char* title, char* unused1, char* unused2, char* folder,
                             int* result);

/* Ask whether to save, under the window title title, showing message and,
 * before the number field, label. value is in/out: the field's text,
 * KORAIE_PROMPT_VALUE_SIZE bytes. Returns KORAIE_PROMPT_FILE or
 * KORAIE_PROMPT_QUIT. */
KORAIE_API int SavePrompt(char* title, char* message, char* label, char* value);

/* Show the notes of new features. */
KORAIE_API void ReleaseInfo(void);

#ifdef __cplusplus
}
#endif

#endif
