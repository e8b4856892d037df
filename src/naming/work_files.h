#pragma once
// Names of the library's own files (batch files, logs, temporary parts,
// generated directives): the documented name with a time key, in the work
// folder, or in this user's private folder inside it when other users may
// write to the work folder.
#include <string>
#include <utility>
#include <vector>

namespace koraie::naming {

// The folder the library's own files go to. A work folder that others may
// write to (such as /tmp) gets a private folder of this user inside it,
// checked before each use; one that fails the check (a link, another owner,
// open to others) is never used and a fresh private folder is made instead.
// When no private folder can be made the work folder itself is returned, and
// creating files in it then fails as it would anyway.
std::string WorkFileFolder();

// A stem and an extension: "tbat" and ".sh" name tbatKEY.sh.
using WorkFileStem = std::pair<std::string, std::string>;

// Paths folder + separator + stem + KEY + extension for each stem, with one
// key for all: the key of now, or of the next second after it under which
// none of the names is taken, so nothing already there is ever written
// through.
std::vector<std::string> FreshWorkFiles(const std::vector<WorkFileStem>& stems);
std::string FreshWorkFile(const std::string& stem, const std::string& extension = "");

}  // namespace koraie::naming
