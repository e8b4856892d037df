#pragma once
// Where the library keeps the files it names in the work folder.
#include <string>

namespace koraie::naming {

// The folder for the library's own files of `workFolder`: the work folder
// itself, or - when other users may write to it, as to /tmp - a private
// folder of this user inside it, made when missing and checked at every call
// (a real folder of this user that nobody else may write). Empty when such a
// folder is needed and cannot be had: then no file may be named there.
std::string FilesFolder(const std::string& workFolder);

// Whether `workFolder` is shared with other users.
bool WorkFolderShared(const std::string& workFolder);

}  // namespace koraie::naming
