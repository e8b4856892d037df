#include "releaseinfo/release_notes_folder.h"

// Compiled once per library variant; the build passes the folder in.
#ifndef KORAIE_RELEASE_NOTES_DIR
#error "KORAIE_RELEASE_NOTES_DIR must name the release notes folder"
#endif

namespace koraie::releaseinfo {

const char* BuiltInReleaseNotesFolder() { return KORAIE_RELEASE_NOTES_DIR; }

}  // namespace koraie::releaseinfo
