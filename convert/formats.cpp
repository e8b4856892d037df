/*
 * Holds the table of conversion formats. Each row pairs a kind name, a translation type, a naming
 * rule, an extension and two flags with the function that translates and a function listing the
 * command lines that would run. Export rows are found by kind name, and import rows come from
 * fixed accessors. Command builders share one WorkNames, so the steps of one conversion chain
 * through its temporary part file and log files.
 */
#include "formats.h"

#include "translation/commands.h"
#include "translation/translations.h"

namespace koraie::convert {

namespace {

using translation::Conversion;
using Commands = std::vector<runner::CommandText>;

// The directives file a VDA-FS run is given.
const std::string& DirectivesOf(const Conversion& conversion, const WorkNames& names) {
  // An explicit directives path wins over the work file name.
  return conversion.directivesPath.empty() ? names.directives : conversion.directivesPath;
}

// An export's writer runs on an ASCII copy of a binary source.
template <typename Writer>
Commands OnAsciiSource(const Conversion& conversion, const WorkNames& names, Writer writer) {
  Commands commands;
  std::string input = conversion.sourcePath;
  // A source whose format is not 'A' is first copied to the temporary part, which the writer then
  // reads. That makes two commands for such a source and one for an 'A' source.
  if (conversion.sourceFormat != 'A') {
    input = names.temporaryPart;
    commands.push_back(translation::PartToAsciiCommand(conversion.translatorFolder,
                                                       conversion.sourcePath, input,
                                                       names.logFile, names.errorFile));
  }
  commands.push_back(writer(input, translation::OutputPath(conversion)));
  return commands;
}

// IGES and Pro/E exports differ only in this flag.
Commands IgesWriter(const Conversion& conversion, const WorkNames& names, bool proE) {
  return OnAsciiSource(conversion, names, [&](const std::string& input, const std::string& output) {
    return translation::IgesWriterCommand(conversion.translatorFolder, input, output,
                                          conversion.partName, conversion.options.allViews,
                                          names.logFile, proE, conversion.directivesPath);
  });
}

Commands ToIges(const Conversion& conversion, const WorkNames& names) {
  return IgesWriter(conversion, names, false);
}

Commands ToProE(const Conversion& conversion, const WorkNames& names) {
  return IgesWriter(conversion, names, true);
}

Commands ToDxf(const Conversion& conversion, const WorkNames& names) {
  return OnAsciiSource(conversion, names, [&](const std::string& input, const std::string& output) {
    return translation::DxfWriterCommand(conversion.translatorFolder, input, output,
                                         conversion.options.dxfTrace, names.logFile,
                                         conversion.directivesPath);
  });
}

Commands ToVda(const Conversion& conversion, const WorkNames& names) {
  return OnAsciiSource(conversion, names, [&](const std::string& input, const std::string& output) {
    return translation::VdaWriterCommand(conversion.translatorFolder, input, output,
                                         DirectivesOf(conversion, names), names.logFile);
  });
}

Commands ToPart(const Conversion& conversion, const WorkNames& names) {
  // Always one command, with the copy code chosen from the source and output formats.
  return {translation::PartCopyCommand(
      conversion.translatorFolder,
      translation::PartCopyCode(conversion.sourceFormat, conversion.outputFormat),
      conversion.sourcePath, translation::OutputPath(conversion), conversion.partName,
      conversion.sheet, names.logFile, names.errorFile)};
}

// The second step of a two-step import: the part with name and sheet.
runner::CommandText RenamedPart(const Conversion& conversion, const WorkNames& names) {
  // The temporary part from the first step is read as ASCII. The output format picks ASCII or
  // binary for the result.
  const char* code =
      conversion.outputFormat == 'A' ? translation::kAsciiToAscii : translation::kAsciiToBinary;
  // secondLog keeps this step's log apart from the first step's logFile.
  return translation::RenamedPartCommand(conversion.translatorFolder, code, names.temporaryPart,
                                         translation::OutputPath(conversion), conversion.partName,
                                         conversion.sheet, names.secondLog, names.errorFile);
}

Commands FromIges(const Conversion& conversion, const WorkNames& names) {
  const bool ascii = conversion.outputFormat == 'A';
  const std::string output = translation::OutputPath(conversion);
  // For ASCII output the reader writes the final file directly. Otherwise it writes the temporary
  // part, and the command below turns that into binary. Name and sheet go to the reader, so no
  // rename step follows.
  Commands commands{translation::IgesReaderCommand(
      conversion.translatorFolder, conversion.sourcePath, ascii ? output : names.temporaryPart,
      conversion.partName, conversion.sheet, conversion.options.igesDraftingStandard,
      names.logFile, conversion.directivesPath)};
  if (!ascii) {
    commands.push_back(translation::PartToBinaryCommand(
        conversion.translatorFolder, names.temporaryPart, output, names.secondLog,
        names.errorFile));
  }
  return commands;
}

Commands FromDxf(const Conversion& conversion, const WorkNames& names) {
  // Always two steps, even for ASCII output: the reader fills the temporary part, and RenamedPart
  // applies name and sheet.
  return {translation::DxfReaderCommand(conversion.translatorFolder, conversion.sourcePath,
                                        names.temporaryPart, conversion.options.dxfTrace,
                                        names.logFile, conversion.directivesPath),
          RenamedPart(conversion, names)};
}

Commands FromVda(const Conversion& conversion, const WorkNames& names) {
  // Same two steps as DXF, with the directives chosen by DirectivesOf.
  return {translation::VdaReaderCommand(conversion.translatorFolder, conversion.sourcePath,
                                        names.temporaryPart, DirectivesOf(conversion, names),
                                        names.logFile),
          RenamedPart(conversion, names)};
}

Commands FromStl(const Conversion& conversion, const WorkNames& names) {
  // IsAsciiStl reads the source while the commands are being built, to pick the ASCII or binary
  // STL reader. There is a single step and no temporary file.
  return {translation::StlToPlxCommand(conversion.translatorFolder, conversion.sourcePath,
                                       translation::IsAsciiStl(conversion.sourcePath),
                                       translation::OutputPath(conversion), names.logFile)};
}

// Searched in order by kind, and each kind appears once. Only export kinds are here, so "stl" is
// not found.
const FormatRow kExports[] = {
    {"iges", naming::TranslationType::ExportIges, NameRule::PartNameSheetOne, ".igs", false, true,
     translation::TranslatePartToIges, ToIges},
    {"dxf", naming::TranslationType::ExportDxf, NameRule::SourceName, ".dxf", false, false,
     translation::TranslatePartToDxf, ToDxf},
    {"vda", naming::TranslationType::ExportVda, NameRule::SourceName, ".vda", false, false,
     translation::TranslatePartToVda, ToVda},
    {"part", naming::TranslationType::PartToPart, NameRule::PartNameSheet, ".kpr", true, true,
     translation::TranslatePartToPart, ToPart},
    {"proe", naming::TranslationType::ExportProE, NameRule::PartNameSheetOne, ".kra", false, true,
     translation::TranslatePartToProE, ToProE},
};

const FormatRow kImportIges{"iges", naming::TranslationType::ImportIges, NameRule::PartNameSheet, ".kpr", true,
                            true, translation::TranslateIgesToPart, FromIges};
const FormatRow kImportDxf{"dxf", naming::TranslationType::ImportDxf, NameRule::PartNameSheet, ".kpr", true, true,
                           translation::TranslateDxfToPart, FromDxf};
const FormatRow kImportVda{"vda", naming::TranslationType::ImportVda, NameRule::PartNameSheet, ".kpr", true, true,
                           translation::TranslateVdaToPart, FromVda};
const FormatRow kImportPart{"part", naming::TranslationType::PartToPart, NameRule::PartNameSheet, ".kpr", true,
                            true, translation::TranslatePartToPart, ToPart};
// STL rows use the source stem and a ".plx" extension, unlike the part imports.
const FormatRow kImportStl{"stl", naming::TranslationType::ImportSat, NameRule::SourceStem, ".plx", false, false,
                           translation::TranslateStlToPlx, FromStl};

}  // namespace

const FormatRow* ExportFormat(const std::string& to) {
  for (const FormatRow& row : kExports) {
    if (to == row.kind) return &row;
  }
  // An unknown kind gives nullptr, which callers must check.
  return nullptr;
}

// These return namespace-scope rows that live for the whole program, so the format pointers kept
// in batch items stay valid.
const FormatRow& ImportIges() { return kImportIges; }
const FormatRow& ImportDxf() { return kImportDxf; }
const FormatRow& ImportVda() { return kImportVda; }
const FormatRow& ImportPart() { return kImportPart; }
const FormatRow& ImportStl() { return kImportStl; }

}  // namespace koraie::convert
