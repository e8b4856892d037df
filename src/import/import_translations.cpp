#include "import/import_translations.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "export/export_commands.h"
#include "export/export_paths.h"
#include "import/import_commands.h"
#include "naming/work_files.h"
#include "platform/files.h"
#include "runner/translator_runner.h"
#include "state/run_state.h"
#include "state/translation_settings.h"

namespace koraie::import {

const char kVdaImportDirectives[] =
    "*FROM,VDA\n"
    "*TO,KORA VKT\n"
    "*PART=#\n"
    "*SHEET=1\n"
    "*DRAFT=DIN\n"
    "*UNITS=MM\n"
    "*DEFINE,RENAMING\n"
    "*DEFINE,LINE\n";

namespace {

constexpr const char kPartWord[] = "VKT Part";
constexpr const char kNotGenerated[] = "VKT Part File not generated.......\r\n\r\n";

// A file of the work folder that a routine names and deletes again,
// whichever way the routine ends.
class WorkFile {
 public:
  WorkFile(const std::string& stem, const std::string& extension = "")
      : path_(naming::FreshWorkFile(stem, extension)) {}
  ~WorkFile() {
    if (!path_.empty()) platform::RemoveFile(path_);
  }
  WorkFile(const WorkFile&) = delete;
  WorkFile& operator=(const WorkFile&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

std::string Destination() { return exporting::DestinationPath(state::Settings().outputFileName); }

// One run of the part converter on `input`, with its own message log and
// `note` appended to the conversion's log first.
int RunConverter(const char* note, const std::string& input,
                 runner::CommandText (*commandFor)(const std::string& input,
                                                   const std::string& output,
                                                   const std::string& messageLog)) {
  const WorkFile messageLog("tlog2");
  const std::string output = Destination();
  const runner::CommandText command = commandFor(input, output, messageLog.Path());
  runner::AppendToLog(note);
  const int code = runner::RunTranslator(command);
  return exporting::ReportOutput(code, kPartWord, output);
}

// After the first run of a two-step import: a failed run ends the chain, a
// run that left no temporary part ends it with 3, otherwise `next` makes
// the final part from it.
int ContinueFromTemporary(int code, const std::string& temporary,
                          int (*next)(const std::string& input)) {
  if (code != runner::kTranslationDone) return code;
  if (!platform::PathExists(temporary)) {
    state::RunState().statusText = kNotGenerated;
    return runner::kTranslatorFailed;
  }
  return next(temporary);
}

// Writes the standard directives into a new file; the path is used even when
// that fails, as the translator then says in its log.
void WriteVdaDirectives(const std::string& path) {
  if (path.empty()) return;
  std::FILE* file = std::fopen(path.c_str(), "wx");
  if (!file) return;
  std::fputs(kVdaImportDirectives, file);
  std::fclose(file);
}

}  // namespace

int ConvertAsciiToBinaryPart(const std::string& input) {
  return RunConverter(kBinaryNote, input, [](const std::string& in, const std::string& out,
                                             const std::string& messageLog) {
    return exporting::PartToBinaryCommand(in, out, messageLog, state::RunState().errorFilePath);
  });
}

int PutNameSheetIntoPart(const std::string& input) {
  return RunConverter(kNameSheetNote, input, [](const std::string& in, const std::string& out,
                                                const std::string& messageLog) {
    const state::TranslationSettings& settings = state::Settings();
    const char* code =
        settings.outputFormat == 'A' ? exporting::kAsciiToAscii : exporting::kAsciiToBinary;
    return exporting::RenamedPartCommand(code, in, out, settings.partName, settings.sheetNumber,
                                         messageLog, state::RunState().errorFilePath);
  });
}

int TranslateIgesToPart() {
  const state::TranslationSettings& settings = state::Settings();
  const bool ascii = settings.outputFormat == 'A';
  const std::string destination = Destination();
  // The reader writes ASCII parts only: a binary part goes through a
  // temporary one.
  std::optional<WorkFile> temporary;
  if (!ascii) temporary.emplace("tempprt");
  const std::string output = ascii ? destination : temporary->Path();
  const int code = runner::RunTranslator(IgesReaderCommand(
      exporting::SourcePath(), output, settings.partName, settings.sheetNumber,
      settings.igesDraftingStandard, state::RunState().logFilePath, settings.directivesPath));
  if (ascii) return exporting::ReportOutput(code, kPartWord, destination);
  return ContinueFromTemporary(code, output, ConvertAsciiToBinaryPart);
}

int TranslateDxfToPart() {
  const state::TranslationSettings& settings = state::Settings();
  const WorkFile temporary("tempprt");
  const int code = runner::RunTranslator(
      DxfReaderCommand(exporting::SourcePath(), temporary.Path(), settings.dxfTrace,
                       state::RunState().logFilePath, settings.directivesPath));
  return ContinueFromTemporary(code, temporary.Path(), PutNameSheetIntoPart);
}

int TranslateVdaToPart() {
  const state::TranslationSettings& settings = state::Settings();
  std::optional<WorkFile> generated;
  if (settings.directivesPath.empty()) {
    generated.emplace("tvda", ".txt");
    WriteVdaDirectives(generated->Path());
  }
  const std::string& directives = generated ? generated->Path() : settings.directivesPath;
  const WorkFile temporary("tempprt");
  const int code = runner::RunTranslator(VdaReaderCommand(
      exporting::SourcePath(), temporary.Path(), directives, state::RunState().logFilePath));
  return ContinueFromTemporary(code, temporary.Path(), PutNameSheetIntoPart);
}

}  // namespace koraie::import
