/*
 * Runs the exchange-format translators on the source part. RunOnAsciiSource is the shared path. It
 * converts a non-ASCII source to a temporary ASCII part and runs the command that a per-format
 * lambda builds from the input and output paths. It then deletes the temporary file and checks the
 * output through ReportOutput. The IGES and Pro/ENGINEER exports differ only in the exchange
 * switch. VDA first writes a default directives file when none is set and deletes it after the
 * run.
 */
#include "export/exchange_exports.h"

#include <cstdio>
#include <functional>

#include "export/export_commands.h"
#include "export/export_paths.h"
#include "export/part_conversion.h"
#include "naming/work_files.h"
#include "platform/files.h"
#include "runner/translator_runner.h"
#include "state/run_state.h"
#include "state/translation_settings.h"

namespace koraie::exporting {

const char kVdaExportDirectives[] =
    "*FROM,KORA VKT\n"
    "*TO,VDA\n"
    "*PART=#\n"
    "*SHEET=1\n"
    "VDA=HEADER/1\n"
    "   ** Translated By KORA Translator **\n"
    "*CONVERT,LINE\n"
    "*CONVERT,SPLINE\n"
    "VDA=END\n";

namespace {

// The command of one translator from its input and output paths.
using CommandFor =
    std::function<runner::CommandText(const std::string& input, const std::string& output)>;

// Runs a translator on the source part, through a temporary ASCII copy when
// the source is binary, and reports its output as `word`.
int RunOnAsciiSource(const char* word, const CommandFor& commandFor) {
  const state::TranslationSettings& settings = state::Settings();
  std::string input = SourcePath();
  std::string temporary;
  // Only an uppercase 'A' counts as ASCII; any other source format goes through the converter
  // first.
  if (settings.sourceFormat != 'A') {
    temporary = naming::FreshWorkFile("tempprt");
    const int converted = ConvertPartToAscii(temporary);
    // A failed conversion returns the converter's code unchanged without calling ReportOutput, so
    // the status lines stay as the runner left them.
    if (converted != runner::kTranslationDone) {
      platform::RemoveFile(temporary);
      return converted;
    }
    input = temporary;
  }
  const std::string output = DestinationPath(settings.outputFileName);
  const int code = runner::RunTranslator(commandFor(input, output));
  // The temporary path is empty exactly when the source was already ASCII, so the source itself is
  // never removed.
  if (!temporary.empty()) platform::RemoveFile(temporary);
  return ReportOutput(code, word, output);
}

int RunIgesWriter(const char* word, bool exchangeVariant) {
  const state::TranslationSettings& settings = state::Settings();
  return RunOnAsciiSource(word, [&](const std::string& input, const std::string& output) {
    return IgesWriterCommand(input, output, settings.partName, settings.allViews,
                             state::RunState().logFilePath, exchangeVariant,
                             settings.directivesPath);
  });
}

// Writes the standard directives into a new file; the path is used even when
// that fails, as the translator then says in its log.
void WriteVdaDirectives(const std::string& path) {
  // Mode "wx" creates the file exclusively: fopen fails if the file already exists, and the
  // existing file is left untouched.
  std::FILE* file = std::fopen(path.c_str(), "wx");
  if (!file) return;
  std::fputs(kVdaExportDirectives, file);
  std::fclose(file);
}

}  // namespace

int ExportToIges() { return RunIgesWriter("IGES", false); }

int ExportToProE() { return RunIgesWriter("Pro/ENGINEER", true); }

int TranslatePartToDxf() {
  const state::TranslationSettings& settings = state::Settings();
  return RunOnAsciiSource("DXF", [&](const std::string& input, const std::string& output) {
    return DxfWriterCommand(input, output, settings.dxfTrace, state::RunState().logFilePath,
                            settings.directivesPath);
  });
}

int TranslatePartToVda() {
  const state::TranslationSettings& settings = state::Settings();
  std::string generated;
  if (settings.directivesPath.empty()) {
    generated = naming::FreshWorkFile("tvda", ".txt");
    WriteVdaDirectives(generated);
  }
  // Both possible targets of this reference outlive the run, so the lambda may capture it by
  // reference.
  const std::string& directives = generated.empty() ? settings.directivesPath : generated;
  const int code = RunOnAsciiSource("VDA", [&](const std::string& input, const std::string& output) {
    return VdaWriterCommand(input, output, directives, state::RunState().logFilePath);
  });
  // Only a directives file generated here is removed; a path the user chose is left alone.
  if (!generated.empty()) platform::RemoveFile(generated);
  return code;
}

}  // namespace koraie::exporting
