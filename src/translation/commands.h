#pragma once
// The command forms of every translator, both directions, each built in one
// place. Every form starts with the translator folder and the program; a
// value that a form cannot carry is named in the result's Problem(), and
// such a command must not run.
#include <string>

#include "runner/command_text.h"

namespace koraie::translation {

// Conversion codes of the part converter: the input's form, "t", the
// output's form (a ASCII, b binary).
constexpr const char kBinaryToAscii[] = "bta";
constexpr const char kAsciiToBinary[] = "atb";
constexpr const char kAsciiToAscii[] = "ata";
constexpr const char kBinaryToBinary[] = "btb";

// The converter's code for copying a part of `sourceFormat` into one of
// `outputFormat` (only 'A' counts as ASCII).
const char* PartCopyCode(char sourceFormat, char outputFormat);

// The part converter.
// K1: the part `source` to the ASCII part `output`.
runner::CommandText PartToAsciiCommand(const std::string& folder, const std::string& source,
                                       const std::string& output, const std::string& logFile,
                                       const std::string& errorFile);
// K2: the ASCII part `input` to the binary part `output`.
runner::CommandText PartToBinaryCommand(const std::string& folder, const std::string& input,
                                        const std::string& output, const std::string& logFile,
                                        const std::string& errorFile);
// K3: `input` (a temporary part) to `output` with `code`, under a new part
// name and sheet.
runner::CommandText RenamedPartCommand(const std::string& folder, const std::string& code,
                                       const std::string& input, const std::string& output,
                                       const std::string& partName, int sheet,
                                       const std::string& logFile, const std::string& errorFile);
// K4: the part `source` to `output` with `code`, under a new part name and
// sheet.
runner::CommandText PartCopyCommand(const std::string& folder, const std::string& code,
                                    const std::string& source, const std::string& output,
                                    const std::string& partName, int sheet,
                                    const std::string& logFile, const std::string& errorFile);

// The IGES writer; `exchangeVariant` adds the switch "dd" of the
// Pro/ENGINEER exchange file. A non-empty `directives` follows at the end.
runner::CommandText IgesWriterCommand(const std::string& folder, const std::string& input,
                                      const std::string& output, const std::string& partName,
                                      const std::string& allViews, const std::string& logFile,
                                      bool exchangeVariant, const std::string& directives);

// The IGES reader: `source` to the ASCII part `output` named `partName` on
// `sheet`, with the drafting standard 'a' or 'd'; a non-empty `directives`
// follows at the end.
runner::CommandText IgesReaderCommand(const std::string& folder, const std::string& source,
                                      const std::string& output, const std::string& partName,
                                      int sheet, char standard, const std::string& logFile,
                                      const std::string& directives);

// The DXF translator, from a part (export) or to a part (import, without
// name and sheet); a non-empty `directives` follows the log.
runner::CommandText DxfWriterCommand(const std::string& folder, const std::string& input,
                                     const std::string& output, char trace,
                                     const std::string& logFile, const std::string& directives);
runner::CommandText DxfReaderCommand(const std::string& folder, const std::string& source,
                                     const std::string& output, char trace,
                                     const std::string& logFile, const std::string& directives);

// The VDA-FS translator driven by `directives`, from a part (export) or to
// a part (import, without name and sheet).
runner::CommandText VdaWriterCommand(const std::string& folder, const std::string& input,
                                     const std::string& output, const std::string& directives,
                                     const std::string& logFile);
runner::CommandText VdaReaderCommand(const std::string& folder, const std::string& source,
                                     const std::string& output, const std::string& directives,
                                     const std::string& logFile);

// The STL converter: `stl` to the PLX file `output`, its messages on
// standard output into `logFile`. `ascii` tells the converter the STL
// file's form.
runner::CommandText StlToPlxCommand(const std::string& folder, const std::string& stl, bool ascii,
                                    const std::string& output, const std::string& logFile);

}  // namespace koraie::translation
