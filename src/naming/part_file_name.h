#pragma once
// Output file names formed from a part name and a sheet number, the name key
// that selects characters of the part name, and the base of a typed name.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "state/environment_state.h"

namespace koraie::naming {

// Width of the field the name key writes into.
constexpr std::size_t kKeyedNameWidth = 85;
// Longest formed file name, extension included.
constexpr std::size_t kFormedNameLimit = 87;
// Characters of a typed file name that are looked at.
constexpr std::size_t kTypedNameLimit = 89;

// The kind of a conversion, as far as the names it forms go: it picks their
// extension.
enum class TranslationType {
  ExportSat,
  PartToPart,
  ExportIges,
  ImportIges,
  ExportDxf,
  ImportDxf,
  ExportVda,
  ImportVda,
  ImportSat,
  ExportProE,
};

// Extension of formed names for a translation type: ".kpr", ".igs", ".dxf",
// ".vda", ".kra", or none for a SAT export.
std::string_view ExtensionFor(TranslationType type);

// The characters of `nameField` (the part name padded to 70) that `ranges`
// select, in order, as an 85-character blank-padded field. Copying stops when
// the field is full: what the ranges select beyond 85 characters is dropped.
std::string ApplyFileNameKey(std::string_view nameField,
                             const std::vector<state::FileNameKeyRange>& ranges);

// The proposed output file name of `partName` on `sheet` for a conversion
// of `type`, following the switches of state::Environment(), with the
// type's extension, in lower case and ending in the time key of now.
std::string MakePartFileName(std::string_view partName, int sheet, TranslationType type);
// The same with a given time key.
std::string MakePartFileName(std::string_view partName, int sheet, TranslationType type,
                             std::string_view timeKey);

// A typed file name without a known extension (".kpr", ".igs", ".dxf",
// ".vda", ".sat", ".kra" in any case), cut to 27 characters under the short name
// limit. Letters and other characters stay as typed.
std::string StripKnownExtension(std::string_view typed);

}  // namespace koraie::naming
