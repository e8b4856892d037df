/*
 * Turns the parsed options into one BatchItem per source file, in order. Sources expands folder
 * inputs into their files sorted by name, keeping only VKT parts for export or importable files
 * for import; plain file inputs are kept unfiltered. Planner::Export or Planner::Import then fills
 * each item's conversion and, when the source is unusable, a skip reason. Complete next forms the
 * output name and checks quotes, clashes within the batch, writing over the source and existing
 * outputs. The items share the claimed_ set of output paths and the one now_ time, so an earlier
 * input takes a name before later ones.
 */
#include "batch_plan.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <set>

#include "import/file_recognition.h"
#include "import/iges_part_name.h"
#include "import/import_driver.h"
#include "import/stl_import.h"
#include "naming/fields.h"
#include "naming/letter_case.h"
#include "naming/part_file_name.h"
#include "naming/time_key.h"
#include "partfile/part_info.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "state/environment_state.h"
#include "translation/destination_checks.h"
#include "translation/quoted_values.h"

namespace koraie::convert {

namespace {

// Seconds ahead of now tried for a formed name no other input has taken.
constexpr long long kKeysTried = 3600;

// An STL source is known by its extension alone and is run with this translator, not the ones in
// the conversion's folder.
constexpr const char kStlExtension[] = ".stl";
constexpr const char kStlTranslator[] = "zozodav";

// Drops leading blanks only: "  A1 " gives "A1 ", and an all-blank text gives an empty one.
std::string WithoutLeadingWhiteSpace(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  return text.substr(start);
}

std::string Native(std::string path) {
  naming::ToBackslashes(path);
  return path;
}

// The index just after the last separator, or 0 when the path has none.
std::size_t NameStart(const std::string& path) {
  const std::size_t separator = platform::LastSeparator(path);
  return separator == std::string::npos ? 0 : separator + 1;
}

// A bare file name gives "."; a path whose only separator is its first character gives an empty
// folder.
std::string FolderOf(const std::string& path) {
  const std::size_t start = NameStart(path);
  return start == 0 ? std::string(".") : path.substr(0, start - 1);
}

std::string FileNameOf(const std::string& path) { return path.substr(NameStart(path)); }

// Cuts at the last dot: "p1.tar.kpr" gives "p1.tar". A name whose only dot is its first character,
// such as ".kpr", is kept whole.
std::string StemOf(const std::string& path) {
  const std::string name = FileNameOf(path);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Case-insensitive, and the name must be longer than the extension: "x.STL" matches, ".stl" alone
// does not.
bool IsStl(const std::string& path) {
  const std::string name = FileNameOf(path);
  const std::size_t length = sizeof kStlExtension - 1;
  return name.size() > length &&
         naming::EqualsIgnoringCase(std::string_view(name).substr(name.size() - length),
                                    kStlExtension);
}

// What a folder given as an input contributes: the files `wanted` takes.
using Wanted = bool (*)(const std::string& path);

// Used for folder listings on export; only whether the part info can be read matters.
bool IsPart(const std::string& path) {
  partfile::PartInfo info;
  return partfile::GetPartInfo(path, info) == 0;
}

// STL files are taken by extension, before content classification. SAT and unimportable files are
// left out of folder listings, though as direct inputs they are still planned and skipped with a
// reason.
bool IsImportable(const std::string& path) {
  if (IsStl(path)) return true;
  const import::ImportKind kind = import::ClassifyImportFile(path);
  return kind != import::ImportKind::NotImportable && kind != import::ImportKind::Sat;
}

// A folder that cannot be listed contributes nothing, without a message. Sorting by name in byte
// order makes the batch order repeatable, and with it which input claims a clashing name first.
void AddFolderFiles(const std::string& folder, bool recursive, Wanted wanted,
                    std::vector<std::string>& sources) {
  std::vector<platform::FolderEntry> entries;
  if (!platform::ListFolder(folder, entries)) return;
  std::sort(entries.begin(), entries.end(),
            [](const platform::FolderEntry& a, const platform::FolderEntry& b) {
              return a.name < b.name;
            });
  for (const platform::FolderEntry& entry : entries) {
    const std::string path = naming::JoinPath(folder, entry.name);
    if (entry.isDirectory) {
      if (recursive) AddFolderFiles(path, recursive, wanted, sources);
    } else if (wanted(path)) {
      sources.push_back(path);
    }
  }
}

// Only folder inputs pass through `wanted`; a file named directly is always planned, so a wrong
// one shows up as a skipped item with its reason.
std::vector<std::string> Sources(const BatchOptions& options, Wanted wanted) {
  std::vector<std::string> sources;
  for (const std::string& input : options.inputs) {
    const std::string path = Native(input);
    if (platform::IsDirectory(path)) {
      AddFolderFiles(path, options.recursive, wanted, sources);
    } else {
      sources.push_back(path);
    }
  }
  return sources;
}

// Forms output names and checks them, item by item, so that no two inputs
// of the batch write the same file.
class Planner {
 public:
  // now_ is read once, so every time key of the batch counts from the same second.
  explicit Planner(const BatchOptions& options)
      : options_(options),
        outputFolder_(Native(options.outputFolder)),
        now_(platform::NowSeconds()) {}

  // Both leave the output name for Complete; a non-empty skipReason means the item will not be
  // converted.
  BatchItem Export(const std::string& source) const;
  BatchItem Import(const std::string& source) const;
  // Forms the item's output name and checks its destination.
  void Complete(BatchItem& item, const std::string& nameForName, int sheet);

 private:
  // The conversion of `source` with the command's choices.
  translation::Conversion Base(const std::string& source) const;
  // The output file name under the format's rule, with the time key `ahead` seconds after now_.
  std::string Formed(const BatchItem& item, const std::string& name, int sheet,
                     long long ahead) const;
  // A value the command carries in double quotes that holds one.
  std::string QuoteRefusal(const BatchItem& item) const;

  // Held by reference: the planner must not outlive the options it was built from.
  const BatchOptions& options_;
  std::string outputFolder_;
  long long now_;
  // Full output paths already taken by earlier items of this batch.
  std::set<std::string> claimed_;
};

translation::Conversion Planner::Base(const std::string& source) const {
  translation::Conversion conversion;
  conversion.translatorFolder = state::Environment().translatorFolder;
  conversion.sourcePath = source;
  conversion.destinationFolder = outputFolder_;
  conversion.directivesPath = options_.directivesPath;
  conversion.options = {options_.allViews, options_.dxfTrace, options_.igesDraftingStandard};
  if (options_.timeoutSeconds) {
    // Seconds become whole milliseconds, rounded: 2.5 gives 2500 ms and 0.0014 gives 1 ms.
    conversion.timeLimit = std::chrono::milliseconds(std::llround(*options_.timeoutSeconds * 1000));
  }
  return conversion;
}

BatchItem Planner::Export(const std::string& source) const {
  BatchItem item;
  item.source = source;
  // The format row comes from --to alone, before the source is read, so even a skipped item
  // carries a format and goes on to Complete.
  item.format = ExportFormat(options_.exportTo);
  item.kind = item.format->kind;
  item.conversion = Base(source);
  partfile::PartInfo info;
  if (partfile::GetPartInfo(source, info) != 0) {
    item.skipReason = platform::PathExists(source) ? "not a readable VKT Part file"
                                                   : "no such file";
    return item;
  }
  translation::Conversion& conversion = item.conversion;
  // The source's form is the first character of its format text, or 0 when that text is empty;
  // --format replaces it for the output.
  conversion.sourceFormat = info.format.empty() ? 0 : info.format[0];
  conversion.outputFormat = options_.outputFormat.value_or(conversion.sourceFormat);
  const std::string partName = WithoutLeadingWhiteSpace(options_.partName.value_or(info.partName));
  if (item.format->takesPartName) conversion.partName = partName;
  // Sheet 1 for a part copy, as its form proposes; the other forms have no
  // sheet field.
  conversion.sheet = item.format->rule == NameRule::PartNameSheet ? options_.sheet.value_or(1) : 0;
  // The part name is checked only for formats that take one, and only after leading blanks are
  // stripped.
  if (item.format->takesPartName && partName.empty()) {
    item.skipReason = "no VKT Part name: the source has none; give one with --part-name";
  }
  return item;
}

BatchItem Planner::Import(const std::string& source) const {
  BatchItem item;
  item.source = source;
  item.conversion = Base(source);
  translation::Conversion& conversion = item.conversion;
  if (!platform::PathExists(source)) {
    item.skipReason = "no such file";
    return item;
  }
  // STL is decided by extension before any content check, and it uses its own translator folder
  // and program.
  if (IsStl(source)) {
    item.format = &ImportStl();
    item.kind = item.format->kind;
    const std::optional<std::string> folder = import::StlTranslatorFolder();
    if (!folder) {
      item.skipReason = "KORA_ACN and/or KORA_SCAN_ACN environment variables not set";
    } else if (!platform::PathExists(naming::ProgramPath(*folder, kStlTranslator))) {
      item.skipReason = "cannot find the ZOZODAV translator " +
                        naming::ProgramPath(*folder, kStlTranslator);
    }
    // The STL folder, or an empty one when none is set, replaces the host translator folder from
    // Base.
    conversion.translatorFolder = folder.value_or("");
    return item;
  }
  std::string sourceName;  // the part name the source proposes
  int sheet = 1;
  // 'B' stands unless a readable VKT Part source sets both its own form and the output form;
  // --format below overrides both cases.
  conversion.outputFormat = 'B';  // what the import forms first propose
  switch (import::ClassifyImportFile(source)) {
    case import::ImportKind::Iges:
      item.format = &ImportIges();
      sourceName = import::IgesPartNameOf(source);
      break;
    case import::ImportKind::Dxf:
      item.format = &ImportDxf();
      break;
    case import::ImportKind::VdaFs:
      item.format = &ImportVda();
      break;
    case import::ImportKind::VktPart: {
      item.format = &ImportPart();
      partfile::PartInfo info;
      if (partfile::GetPartInfo(source, info) == 0) {
        sourceName = info.partName;
        sheet = partfile::SheetNumberOf(info.sheet);
        if (!info.format.empty()) conversion.sourceFormat = conversion.outputFormat = info.format[0];
      }
      break;
    }
    // SAT and unimportable files return without a format, so PlanBatch never forms a name for
    // them.
    case import::ImportKind::Sat:
      item.kind = "sat";
      item.skipReason = "a SAT file goes to the host as it is: there is nothing to convert";
      return item;
    case import::ImportKind::NotImportable:
      item.skipReason = import::RefusalText();
      return item;
  }
  item.kind = item.format->kind;
  if (options_.outputFormat) conversion.outputFormat = *options_.outputFormat;
  // With no name from the source, the file's stem is used: gear.igs gives "gear".
  if (sourceName.empty()) sourceName = StemOf(source);
  conversion.partName = options_.partName.value_or(sourceName);
  conversion.sheet = options_.sheet.value_or(sheet);
  // A given --part-name is stored as typed, but one that is all blanks still skips the item.
  if (WithoutLeadingWhiteSpace(conversion.partName).empty()) {
    item.skipReason = "no VKT Part name: give one with --part-name";
  }
  return item;
}

// A rule may ignore parts of its input: PartNameSheetOne always uses sheet 1, and SourceStem uses
// neither the name nor the key, so its result never changes with `ahead`.
std::string Planner::Formed(const BatchItem& item, const std::string& name, int sheet,
                            long long ahead) const {
  const FormatRow& format = *item.format;
  const std::string key = naming::TimeKeyFor(now_ + ahead);
  switch (format.rule) {
    case NameRule::PartNameSheetOne:
      return naming::MakePartFileName(name, 1, format.type, key);
    case NameRule::SourceName:
      return naming::StripKnownExtension(naming::MakePartFileName(name, sheet, format.type, key)) +
             format.extension;
    case NameRule::PartNameSheet:
      return naming::MakePartFileName(name, sheet, format.type, key);
    case NameRule::SourceStem:
      return StemOf(item.source) + format.extension;
  }
  return std::string();
}

// Returns the refusal for the first value in this list that holds a double quote, or an empty text
// when none does.
std::string Planner::QuoteRefusal(const BatchItem& item) const {
  const translation::Conversion& conversion = item.conversion;
  const std::pair<std::string, const char*> values[] = {
      {FileNameOf(item.source), "name of the selected file"},
      {FolderOf(item.source), "folder of the selected file"},
      {conversion.destinationFolder, "Export To Folder"},
      {conversion.partName, "VKT Part Name"},
      {conversion.directivesPath, "Directives File"},
  };
  for (const auto& [value, what] : values) {
    if (translation::HoldsDoubleQuote(value)) return translation::DoubleQuoteRefusalText(what);
  }
  return std::string();
}

void Planner::Complete(BatchItem& item, const std::string& nameForName, int sheet) {
  // Items already skipped, or refused for a quote, claim no output path.
  if (!item.skipReason.empty()) return;
  item.skipReason = QuoteRefusal(item);
  if (!item.skipReason.empty()) return;

  // A formed name another input of the batch took moves on to the next
  // second's key, as the names of work files do.
  std::string fileName;
  std::string previous;
  // Tries the keys from now_ to kKeysTried seconds ahead and stops at the first unclaimed name. If
  // two inputs form the same name and sheet, the first gets now's key and the second gets the key
  // one second later.
  for (long long ahead = 0; ahead <= kKeysTried; ++ahead) {
    fileName = Formed(item, nameForName, sheet, ahead);
    if (claimed_.count(naming::JoinPath(outputFolder_, fileName)) == 0) break;
    // A name that repeats between two keys has no key in it, so trying more seconds cannot change
    // it.
    if (fileName == previous) break;  // the name carries no key
    previous = fileName;
  }
  item.conversion.outputFileName = fileName;
  item.output = translation::OutputPath(item.conversion);
  // A name still claimed after every key fails here. The claim is made before the checks below, so
  // an item skipped by them still holds its path.
  if (!claimed_.insert(item.output).second) {
    item.skipReason = "another input of this batch writes " + item.output;
    return;
  }
  if (translation::DestinationIsSource(item.output, item.source)) {
    item.skipReason = translation::kSameFileText;
    return;
  }
  // Recorded even when --overwrite lets the item go on.
  item.outputExisted = platform::NameTaken(item.output);
  if (item.outputExisted && !options_.overwrite) {
    item.skipReason = std::string(item.format->partOutput ? translation::kExistingPartText
                                                          : "The destination file currently exists.\n") +
                      "(--overwrite replaces it)\n";
  }
}

}  // namespace

// Plans the items in the order of their sources. An item without a format, such as a missing
// import source or a SAT file, keeps its skip reason and gets no output name.
std::vector<BatchItem> PlanBatch(const BatchOptions& options) {
  Planner planner(options);
  const bool exporting = options.command == Command::Export;
  std::vector<BatchItem> items;
  for (const std::string& source : Sources(options, exporting ? IsPart : IsImportable)) {
    BatchItem item = exporting ? planner.Export(source) : planner.Import(source);
    if (item.format) {
      // DXF and VDA names come from the source's part name and sheet as they
      // are, the others from the conversion's part name without leading
      // blanks, as the forms form them.
      std::string name = WithoutLeadingWhiteSpace(item.conversion.partName);
      int sheet = item.conversion.sheet;
      // For this rule, the name and sheet are read again from the source's part info and can be
      // replaced by the options; leading blanks are not stripped here.
      if (item.format->rule == NameRule::SourceName) {
        partfile::PartInfo info;
        partfile::GetPartInfo(source, info);
        name = options.partName.value_or(info.partName);
        sheet = options.sheet.value_or(partfile::SheetNumberOf(info.sheet));
      }
      planner.Complete(item, name, sheet);
    }
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace koraie::convert
