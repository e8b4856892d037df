#pragma once
// The command forms of the export translations and of the part converter,
// each built in one place. The import translations use the converter's
// forms too. Every form starts with the translator folder of the
// environment record and the program; a value that a form cannot carry is
// named in the result's Problem(), and such a command must not run.
#include <string>

#include "runner/command_text.h"

namespace koraie::exporting {

// Conversion codes of the part converter: the input's form, "t", the
// output's form (a ASCII, b binary).
constexpr const char kBinaryToAscii[] = "bta";
constexpr const char kAsciiToBinary[] = "atb";
constexpr const char kAsciiToAscii[] = "ata";
constexpr const char kBinaryToBinary[] = "btb";

// The start of every translator command: the translator folder of the
// environment record and `program`.
runner::CommandText TranslatorCommand(const char* program);

// Appends the directives option " d=PATH" when `directives` is not empty.
void AddDirectivesOption(runner::CommandText& command, const std::string& directives);

// The converter's code for copying a part of `sourceFormat` into one of
// `outputFormat` (only 'A' counts as ASCII).
const char* PartCopyCode(char sourceFormat, char outputFormat);

// K1: the part in `sourceFolder` to the ASCII part `output`.
runner::CommandText PartToAsciiCommand(const std::string& sourceFolder,
                                       const std::string& sourceFileName, const std::string& output,
                                       const std::string& logFile, const std::string& errorFile);

// K2: the ASCII part `input` to the binary part `output`.
runner::CommandText PartToBinaryCommand(const std::string& input, const std::string& output,
                                        const std::string& logFile, const std::string& errorFile);

// K3: `input` to `output` with `code`, giving it a new part name and sheet.
runner::CommandText RenamedPartCommand(const std::string& code, const std::string& input,
                                       const std::string& output, const std::string& partName,
                                       int sheet, const std::string& logFile,
                                       const std::string& errorFile);

// K4: the part in `sourceFolder` to `output` with `code`, with a new part
// name and sheet.
runner::CommandText PartCopyCommand(const std::string& code, const std::string& sourceFolder,
                                    const std::string& sourceFileName, const std::string& output,
                                    const std::string& partName, int sheet,
                                    const std::string& logFile, const std::string& errorFile);

// The IGES writer; `exchangeVariant` adds the switch "dd" of the
// Pro/ENGINEER exchange file. A non-empty `directives` follows at the end.
runner::CommandText IgesWriterCommand(const std::string& input, const std::string& output,
                                      const std::string& partName, const std::string& allViews,
                                      const std::string& logFile, bool exchangeVariant,
                                      const std::string& directives);

// The DXF translator in its export mode; a non-empty `directives` follows
// the log.
runner::CommandText DxfWriterCommand(const std::string& input, const std::string& output,
                                     char trace, const std::string& logFile,
                                     const std::string& directives);

// The VDA-FS translator driven by `directives`.
runner::CommandText VdaWriterCommand(const std::string& input, const std::string& output,
                                     const std::string& directives, const std::string& logFile);

}  // namespace koraie::exporting
