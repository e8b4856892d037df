/*
 * Checks that a finished translation actually wrote its output file and rewrites the outcome's
 * status text, turning a successful run into kTranslatorFailed when the file is missing.
 */
#include "translation/output_report.h"

#include "platform/files.h"
#include "runner/status_lines.h"

namespace koraie::translation {

runner::RunOutcome ReportOutput(runner::RunOutcome outcome, std::string_view word,
                                const std::string& outputPath) {
  if (outcome.code != runner::kTranslationDone) return outcome;
  if (!platform::PathExists(outputPath)) {
    outcome.statusText = runner::NotGeneratedStatus(word);
    outcome.code = runner::kTranslatorFailed;
    return outcome;
  }
  outcome.statusText = runner::GeneratedStatus(word, outputPath);
  return outcome;
}

}  // namespace koraie::translation
