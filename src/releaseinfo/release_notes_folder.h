#pragma once
// The folder the release notes are read from when no override is given.

namespace koraie::releaseinfo {

// Absolute path fixed when the library is built: the project's own notes for
// the library in the build tree, the installed copy for the installed library.
const char* BuiltInReleaseNotesFolder();

}  // namespace koraie::releaseinfo
