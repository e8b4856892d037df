/*
 * Reads a koraie-convert command line with CLI11 into a BatchOptions, under exactly one of three
 * subcommands: export, import or info. Export and import share one set of conversion options,
 * added by AddConversionOptions. Each of the two binds its text choices (format, trace) to its own
 * local strings, so the shared helper can run twice. After parsing, the strings of whichever
 * subcommand ran are turned into the char fields of BatchOptions. The caller goes on when nothing
 * is returned; otherwise it exits with the returned status, and the help or usage text is already
 * printed.
 */
#include "batch_options.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <thread>

namespace koraie::convert {

namespace {

constexpr const char kDescription[] =
    "Runs the translations of the KORA import/export library on many files at once, "
    "with no form. The translators are those of the host installation in $KORA_ACN; "
    "the work files go to the work folder ($tmp, else $temp). The user's remembered choices "
    "are neither read nor changed.";

constexpr const char kExitStatuses[] =
    "Exit status: 0 every file converted, 1 a file failed or was skipped, 2 a usage error.";

// hardware_concurrency returns 0 when the count cannot be told, so that case falls back to one job
// rather than zero.
unsigned DefaultJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : cores;
}

// The options both conversion directions take.
void AddConversionOptions(CLI::App& command, BatchOptions& options, std::string& format,
                          std::string& trace) {
  // The positional inputs may repeat, and at least one is needed; files and folders alike go into
  // options.inputs.
  command.add_option("inputs", options.inputs, "files, or folders whose files are converted")
      ->required();
  command.add_option("-o,--output", options.outputFolder, "the folder the outputs go to")
      ->required();
  command.add_flag("-r,--recursive", options.recursive, "take the files of subfolders too");
  command.add_option("--part-name", options.partName,
                     "the VKT Part name (default: the one the source carries, else the "
                     "source's file name without extension)");
  // Unset, the optional stays empty and the planner takes the source's sheet; given, it must lie
  // in 0 to 9999.
  command.add_option("--sheet", options.sheet, "the sheet number (default: the source's, else 1)")
      ->check(CLI::Range(0, 9999));
  command
      .add_option("--format", format,
                  "ascii or binary: the form of VKT Part outputs (default: export the "
                  "source's form, import binary)")
      ->check(CLI::IsMember({"ascii", "binary"}));
  command.add_option("--directives", options.directivesPath, "the translator's directives file");
  command.add_option("--dxf-trace", trace, "yes or no: the DXF translator's trace (default no)")
      ->check(CLI::IsMember({"yes", "no"}));
  command.add_flag("--overwrite", options.overwrite, "replace outputs that exist");
  command.add_flag("-n,--dry-run", options.dryRun, "print the command lines and run nothing");
  // The default (the core count) is written before parsing, so only a given -j replaces it; the
  // given value must lie in 1 to 256.
  command.add_option("-j,--jobs", options.jobs, "conversions run at once (default: the cores)")
      ->check(CLI::Range(1u, 256u));
  // A zero or negative timeout is refused by the range's 0.001 floor; when the option is absent,
  // timeoutSeconds stays empty and no limit applies.
  command
      .add_option("--timeout", options.timeoutSeconds,
                  "seconds a translator run may take; one still running then is ended, and "
                  "its file failed (default: no limit)")
      ->check(CLI::Range(0.001, 1e7));
  command.add_option("--report", options.reportPath,
                     "write a JSON report with one entry per input to this file");
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, BatchOptions& options) {
  CLI::App app(kDescription, "koraie-convert");
  app.footer(kExitStatuses);
  // A command line with no subcommand, or with two, is a parse error and ends as a usage error.
  app.require_subcommand(1);
  options.jobs = DefaultJobs();

  // These strings are filled only if export is the subcommand parsed; the import strings below
  // work the same way.
  std::string exportFormat, exportTrace;
  CLI::App* exportCommand = app.add_subcommand(
      "export", "export VKT Part files to another format, as the export forms do");
  exportCommand
      ->add_option("--to", options.exportTo, "the output format: iges, dxf, vda, proe or part")
      ->required()
      ->check(CLI::IsMember({"iges", "dxf", "vda", "proe", "part"}));
  AddConversionOptions(*exportCommand, options, exportFormat, exportTrace);
  // Only export takes --all-views; import keeps the "yes" preset of BatchOptions.
  exportCommand->add_option("--all-views", options.allViews,
                            "yes or no: IGES and Pro/ENGINEER output of all views (default yes)")
      ->check(CLI::IsMember({"yes", "no"}));

  std::string importFormat, importTrace, importStandard;
  CLI::App* importCommand = app.add_subcommand(
      "import",
      "import IGES, DXF, VDA-FS and VKT Part files (told by their content) to VKT Parts, and "
      "STL files to TOVE PLX files");
  AddConversionOptions(*importCommand, options, importFormat, importTrace);
  // Only "din" changes igesDraftingStandard below; "ansi" or no option leaves the preset 'a'.
  importCommand
      ->add_option("--standard", importStandard, "ansi or din: the IGES drafting standard "
                                                 "(default ansi)")
      ->check(CLI::IsMember({"ansi", "din"}));

  CLI::App* infoCommand = app.add_subcommand(
      "info", "what the import browser shows of each file: size, type, modified, part");
  // Info takes plain files and --json only; none of the conversion options apply to it.
  infoCommand->add_option("files", options.inputs, "the files")->required();
  infoCommand->add_flag("--json", options.json, "one JSON object per file, in an array");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    // CLI11 prints the help, and the status it returns ends the program.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    // A status of 0 here means help or version output, which CLI11 has already printed. Any real
    // error prints the whole usage text and returns kUsageError, whatever code CLI11 chose.
    const int status = app.exit(error);
    if (status == 0) return status;  // --help of a subcommand, --version
    std::fprintf(stderr, "%s", app.help().c_str());
    return kUsageError;
  }

  // The pointers start on the export strings; for info they stay there, and those strings are
  // empty, so neither field below is touched.
  const std::string* format = &exportFormat;
  const std::string* trace = &exportTrace;
  if (*exportCommand) {
    options.command = Command::Export;
  } else if (*importCommand) {
    options.command = Command::Import;
    format = &importFormat;
    trace = &importTrace;
    if (importStandard == "din") options.igesDraftingStandard = 'd';
  } else {
    options.command = Command::Info;
  }
  // "ascii" gives 'A' and "binary" gives 'B'. No --format leaves outputFormat unset, so the
  // planner uses the source's form on export and 'B' on import.
  if (!format->empty()) options.outputFormat = *format == "ascii" ? 'A' : 'B';
  // Only "yes" changes the preset 'n'; "no" and an absent option both keep it.
  if (*trace == "yes") options.dxfTrace = 'y';
  return std::nullopt;
}

}  // namespace koraie::convert
