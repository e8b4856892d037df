#pragma once
// Converting an STL file into a TOVE PLX file for the host.
#include <optional>
#include <string>

namespace koraie::import {

// The translator that converts STL files: $KORA_SCAN_ACN/zozodav when that
// variable is set, else $KORA_ACN/vkt/zozodav. Nothing when KORA_ACN is not
// set (KORA_SCAN_ACN alone is not enough).
std::optional<std::string> StlTranslatorFolder();

// Converts the STL file at `stlPath`, shows the results, and returns the PLX
// file's path when the translator made it and succeeded; nothing otherwise
// (every refusal has been shown to the user).
std::optional<std::string> ImportStl(const std::string& stlPath);

}  // namespace koraie::import
