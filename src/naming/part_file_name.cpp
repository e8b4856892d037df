#include "naming/part_file_name.h"

#include <algorithm>
#include <array>

#include "naming/fields.h"
#include "naming/letter_case.h"
#include "naming/time_key.h"

namespace koraie::naming {

namespace {

// Room an extension takes in the length limits, whether there is one or not.
constexpr std::size_t kExtensionRoom = 4;
// Longest typed base kept under the short name limit.
constexpr std::size_t kShortBaseLimit = state::kShortNameLengthLimit - kExtensionRoom;

// ".kra" too, so that a typed Pro/ENGINEER name never ends in ".kra.kra".
constexpr std::array<std::string_view, 6> kKnownExtensions = {".kpr", ".igs", ".dxf",
                                                              ".vda", ".sat", ".kra"};

bool IsAsciiLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool ShortNames() { return state::Environment().nameLengthLimit == state::kShortNameLengthLimit; }

std::string BaseName(std::string_view partName) {
  const state::EnvironmentState& env = state::Environment();
  if (env.nameKeyActive != 1) return std::string(partName);
  const std::string field = PadWithBlanks(partName, state::kPartNameWidth);
  return TrimTrailingBlanks(ApplyFileNameKey(field, env.fileNameKey), kKeyedNameWidth);
}

}  // namespace

std::string_view ExtensionFor(TranslationType type) {
  switch (type) {
    case TranslationType::PartToPart:
    case TranslationType::ImportIges:
    case TranslationType::ImportDxf:
    case TranslationType::ImportVda:
    case TranslationType::ImportSat:
      return ".kpr";
    case TranslationType::ExportIges:
      return ".igs";
    case TranslationType::ExportDxf:
      return ".dxf";
    case TranslationType::ExportVda:
      return ".vda";
    case TranslationType::ExportProE:
      return ".kra";
    case TranslationType::ExportSat:
      break;
  }
  return "";
}

std::string ApplyFileNameKey(std::string_view nameField,
                             const std::vector<state::FileNameKeyRange>& ranges) {
  std::string keyed;
  keyed.reserve(kKeyedNameWidth);
  for (const state::FileNameKeyRange& range : ranges) {
    if (range.start < 1 || range.end < range.start) continue;  // selects nothing
    for (int position = range.start; position <= range.end; ++position) {
      if (keyed.size() == kKeyedNameWidth) return keyed;
      const auto index = static_cast<std::size_t>(position - 1);
      keyed.push_back(index < nameField.size() ? nameField[index] : ' ');
    }
  }
  keyed.resize(kKeyedNameWidth, ' ');
  return keyed;
}

std::string MakePartFileName(std::string_view partName, int sheet, TranslationType type) {
  return MakePartFileName(partName, sheet, type, MakeTimeKey());
}

// Every character of the base name that is not an ASCII letter or digit
// becomes "_", not only those among the first 70: a base name can be longer
// (a keyed name, or a long name under the plain sheet suffix), and a "/" or a
// blank past position 70 must not reach a file name either.
std::string MakePartFileName(std::string_view partName, int sheet, TranslationType type,
                             std::string_view timeKey) {
  std::string base = BaseName(partName);
  std::replace_if(
      base.begin(), base.end(), [](char c) { return !IsAsciiLetterOrDigit(c); }, '_');

  const bool plainSuffix = state::Environment().noHashCode == 1;
  const std::string suffix = plainSuffix ? "_sheet_" + std::to_string(sheet)
                                         : "_" + std::to_string(sheet) + std::string(timeKey);

  // Under the short limit base and suffix hold at most 27 characters. Without
  // it nothing is cut unless the whole name would pass 87 characters; then the
  // base gives way so that suffix and extension are always complete.
  const std::size_t limit =
      ShortNames() ? static_cast<std::size_t>(state::kShortNameLengthLimit) : kFormedNameLimit;
  const std::size_t baseRoom =
      limit - kExtensionRoom - std::min(suffix.size(), limit - kExtensionRoom);
  if (base.size() > baseRoom) base.resize(baseRoom);

  std::string name = base + suffix + std::string(ExtensionFor(type));
  ToLowerAscii(name);
  return name;
}

std::string StripKnownExtension(std::string_view typed) {
  std::string name(typed.substr(0, std::min(typed.size(), kTypedNameLimit)));
  if (name.size() >= kExtensionRoom) {
    const std::string_view tail = std::string_view(name).substr(name.size() - kExtensionRoom);
    const bool known =
        std::any_of(kKnownExtensions.begin(), kKnownExtensions.end(),
                    [&](std::string_view ext) { return EqualsIgnoringCase(tail, ext); });
    if (known) name.resize(name.size() - kExtensionRoom);
  }
  if (ShortNames() && name.size() > kShortBaseLimit) name.resize(kShortBaseLimit);
  return name;
}

}  // namespace koraie::naming
