#pragma once
// The browsing frame of the three import exports: the flags and folders of
// the call, the browser shown modally, and the handler of an opened file.
#include <functional>
#include <optional>
#include <string>

#include "state/translation_settings.h"

namespace koraie::import {

enum class ImportCall {
  Part,         // ImportPart: VKT Part, IGES, DXF and VDA-FS files
  PartWithSat,  // ImportPartWSat: the same, and SAT files for the host
  SatFile,      // ImportSatFile: SAT files only, handed to the host as they are
};

// How the browser ended.
enum class BrowseOutcome { Cancelled, Imported, SatChosen };

// What an import call hands back to the host.
struct ImportResult {
  BrowseOutcome outcome = BrowseOutcome::Cancelled;
  // Imported: the part made. SatChosen: the SAT file, with the part name
  // and sheet of the SAT form when ImportPartWSat asked for them.
  std::string path;
  std::string partName;
  int sheet = 0;
  // The form choices as the call left them: the part's form, the SAT units
  // and drafting standard.
  state::FormChoices choices;
};

// The caption and texts of the refusal of a file no rule recognises.
constexpr const char* kRefusalCaption = "   ERROR";
std::string RefusalText();
// ImportPart's refusal of a SAT file: it makes no VKT Part of one.
constexpr const char kSatRefusalText[] =
    "The selected file is a SAT File.\n"
    "A SAT File cannot be imported into a VKT Part here.\n";

// The part name a SAT file gets when none is given.
constexpr const char kSatPartName[] = "FROM SAT";

// Lets the user choose the folder to browse, starting at `current`; the
// folder chosen, or nothing.
using FolderChooser = std::function<std::optional<std::string>(const std::string& current)>;

// Runs one import call after the frame has prepared the environment: sets
// the SAT flags (`satSwitch` is ImportPartWSat's listing switch), the source
// and destination folders from `hostFolder` and the last browsed folder,
// and shows the browser until a file is imported or chosen, or the user
// cancels. A double-clicked file is classified and dealt with by its kind -
// the option form, the translation and its results, or the SAT choice; the
// attempt's log and error files are gone when it ends.
ImportResult RunImportBrowser(ImportCall call, const std::string& hostFolder, int satSwitch,
                              const FolderChooser& chooseFolder);

}  // namespace koraie::import
