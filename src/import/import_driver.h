#pragma once
// The browsing frame of the three import exports: the flags and folders of
// the call, the browser shown modally, and the handler of an opened file.
#include <functional>
#include <string>

namespace koraie::import {

enum class ImportCall {
  Part,         // ImportPart: VKT Part, IGES, DXF and VDA-FS files
  PartWithSat,  // ImportPartWSat: the same, and SAT files for the host
  SatFile,      // ImportSatFile: SAT files only, handed to the host as they are
};

// How the browser ended.
enum class BrowseOutcome { Cancelled, Imported, SatChosen };

// The caption and texts of the refusal of a file no rule recognises.
constexpr const char* kRefusalCaption = "   ERROR";
std::string RefusalText();

// Lets the user choose the folder to browse into the settings' sourceFolder;
// true when one was chosen.
using FolderChooser = std::function<bool()>;

// Runs one import call after the frame has prepared the environment: sets
// the SAT flags (`satSwitch` is ImportPartWSat's listing switch), the source
// and destination folders from `hostFolder` and the last browsed folder,
// and shows the browser until a file is imported or chosen, or the user
// cancels.
BrowseOutcome RunImportBrowser(ImportCall call, const std::string& hostFolder, int satSwitch,
                               const FolderChooser& chooseFolder);

// The handler of a double-clicked file of the browser: classifies it and
// deals with it by kind. True when the browser is to end with OK.
bool ImportSelectedFile(const std::string& fileName);

}  // namespace koraie::import
