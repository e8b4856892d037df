/*
 * Builds a throwaway host setup under the temporary folder, then walks the user through one call
 * of each export. Prepare makes the folder tree and writes the sample parts. When the build's host
 * tree has a bin folder, Prepare also runs that tree's programs, which replace the hand-written
 * IGES, DXF and VDA-FS samples. Prepare sets the environment variables the library reads only
 * after every write has succeeded. RunDemo then takes the fixed steps, splices in one export step
 * per kHostParts entry after the four selection steps, and hands each step's name and words to the
 * caller, counting non-zero statuses.
 */
#include "demo.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "koraie/koraie.h"
#include "portable.h"
#include "support/vkt_part.h"

namespace vkthost {
namespace {

namespace fs = std::filesystem;

// arguments holds the command-line words for the export's parameters that take a value, in
// parameter order, as CallFrame::Load expects them.
struct Step {
  const char* title;
  const char* what;  // what the user sees and can do
  const char* name;
  std::vector<std::string> arguments;
};

// The stream is left failed when the file cannot be opened or a write fails, so its state is the
// result; an empty byte string still succeeds once the file is open.
bool WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

// The start of an IGES file: a Start line and a Global line in fixed columns.
std::string IgesSample() {
  // Pads or cuts the text to 72 columns, puts the section letter in column 73 and right-aligns the
  // number in the last seven columns, giving 80 characters a line; for number 1 that is six spaces
  // and then "1".
  auto line = [](std::string text, char section, int number) {
    text.resize(72, ' ');
    const std::string digits = std::to_string(number);
    return text + section + std::string(7 - digits.size(), ' ') + digits + "\n";
  };
  return line("HOUSING written for the vkthost demo", 'S', 1) +
         line("1H,,1H;,7HHOUSING,11Hhousing.igs;", 'G', 1);
}

// Runs `program` with `arguments` as its own words and waits; true when it
// ended with status 0.
bool RunProgram(const fs::path& program, const std::vector<std::string>& arguments) {
  // The program path plus the platform's program suffix is the first word, followed by the
  // caller's arguments unchanged; only an exit status of exactly 0 counts as success.
  std::vector<std::string> words = {program.string() + portable::kProgramSuffix};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return portable::RunAndWait(words) == 0;
}

// IGES, DXF and VDA-FS files that the stand-in translators can import,
// written by their export side from the legible part `source`.
bool WriteExchangeFiles(const fs::path& bin, const fs::path& source, const fs::path& parts,
                        const fs::path& scratch) {
  const std::string log = "l=" + (scratch / "exchange.log").string();
  const fs::path directives = scratch / "vda_export.txt";
  const std::string in = "i=" + source.string();
  auto out = [&parts](const char* name) { return "o=" + (parts / name).string(); };
  // The directives file is written first because the last program is pointed at it. && stops at
  // the first failure, so a failed write or program skips the rest. The outputs carry the same
  // names as Prepare's samples in the parts folder, so successful runs overwrite those samples.
  return WriteBytes(directives, "*FROM,KORA VKT\n*TO,VDA\n") &&
         RunProgram(bin / "igesout", {in, out("housing.igs"), "name=HOUSING", "av=yes", log}) &&
         RunProgram(bin / "roduvev", {"tm=ad", in, out("outline.dxf"), "tr=n", log}) &&
         RunProgram(bin / "zarizaro", {in, out("panel.vda"), "d=" + directives.string(), log});
}

standin::VktPart SamplePart(const std::string& name, int sheet, double size) {
  standin::VktPart part = standin::NewPart(name, sheet);
  // Four segments trace a closed rectangle size wide and size/2 high; for size 120 the corners are
  // (0,0), (120,0), (120,60) and (0,60).
  part.segments = {{0, 0, size, 0}, {size, 0, size, size / 2}, {size, size / 2, 0, size / 2},
                   {0, size / 2, 0, 0}};
  return part;
}

// The host writes the part it exports to a file of its own, and the export
// deletes that file; every export step gets one: the legible bracket or the
// binary plate.
struct HostPart {
  koraie_export_kind kind;
  const char* title;
  const char* file;
  bool binary;
};
// Two kinds, VDA-FS and the part copy, go out as the binary plate; the other three use the legible
// bracket. Every file name differs, so each export step finds its own file.
const HostPart kHostParts[] = {
    {KORAIE_EXPORT_IGES, "Export to IGES", "host_iges.kpr", false},
    {KORAIE_EXPORT_DXF, "Export to DXF", "host_dxf.kpr", false},
    {KORAIE_EXPORT_VDA, "Export to VDA-FS", "host_vda.kpr", true},
    {KORAIE_EXPORT_PART_COPY, "Export to a VKT Part file", "host_copy.kpr", true},
    {KORAIE_EXPORT_PROE, "Export to Pro/ENGINEER", "host_proe.kpr", false},
};

bool WriteHostParts(const fs::path& folder) {
  // Each file is rendered afresh from SamplePart, and the loop stops at the first one that cannot
  // be written.
  for (const HostPart& part : kHostParts) {
    const std::string bytes = part.binary
                                  ? standin::BinaryPartBytes(SamplePart("PLATE", 2, 300))
                                  : standin::LegiblePartText(SamplePart("BRACKET", 1, 120));
    if (!WriteBytes(folder / part.file, bytes)) return false;
  }
  return true;
}

// The demo's own folder tree under the system's temporary folder.
struct DemoInstallation {
  fs::path root, work, parts, exports, hostTree;
  bool standIns = false;
};

bool Prepare(DemoInstallation& demo, std::string& problem) {
  std::error_code error;
  const std::string base = fs::temp_directory_path(error).string();
  const std::string root = portable::MakeUniqueFolder(base, "vkthost-demo-");
  // An empty result is the only failure checked here; every later path hangs under this root.
  if (root.empty()) {
    problem = "cannot make a demo folder under " + base;
    return false;
  }
  demo.root = root;
  demo.work = demo.root / "work";
  demo.parts = demo.root / "parts";
  demo.exports = demo.root / "exports";
  for (const fs::path& folder : {demo.work, demo.parts, demo.exports, demo.root / "config"}) {
    // Errors from making these folders are left in error; a missing parts or work folder shows up
    // below as a failed write.
    fs::create_directories(folder, error);
  }
  // The stand-in translators of the build, when they were built; else an
  // empty installation, so that the library finds no translators.
  demo.hostTree = KORAIE_DEMO_HOST_TREE;
  // Only the presence of a bin folder in the build's tree is tested. Without one, an empty
  // hosttree/bin is made under root and the exchange-file programs are not run.
  demo.standIns = fs::is_directory(demo.hostTree / "bin", error);
  if (!demo.standIns) {
    demo.hostTree = demo.root / "hosttree";
    fs::create_directories(demo.hostTree / "bin", error);
  }
  // Order matters here. The hand-written housing.igs, outline.dxf and panel.vda are written first,
  // and WriteExchangeFiles overwrites them from bracket.kpr only when there is a host tree. The
  // host part files go into the work folder, not the parts folder.
  const bool written =
      WriteBytes(demo.parts / "bracket.kpr",
                 standin::LegiblePartText(SamplePart("BRACKET", 1, 120))) &&
      WriteBytes(demo.parts / "plate.kpr", standin::BinaryPartBytes(SamplePart("PLATE", 2, 300))) &&
      WriteBytes(demo.parts / "cube.stl",
                 "solid cube\n facet normal 0 0 1\n  outer loop\n   vertex 0 0 1\n"
                 "   vertex 1 0 1\n   vertex 0 1 1\n  endloop\n endfacet\nendsolid cube\n") &&
      WriteBytes(demo.parts / "housing.igs", IgesSample()) &&
      WriteBytes(demo.parts / "outline.dxf",
                 "999\nvkthost demo\n  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n") &&
      WriteBytes(demo.parts / "panel.vda", "DEMO     = HEADER / 1\nVDAFS VERSION : 2.0\n") &&
      WriteBytes(demo.parts / "body.sat", "700 0 1 0\n") &&
      WriteHostParts(demo.work) &&
      (!demo.standIns || WriteExchangeFiles(demo.hostTree / "bin", demo.parts / "bracket.kpr",
                                            demo.parts, demo.root));
  if (!written) {
    problem = "cannot write the sample parts in " + demo.parts.string();
    return false;
  }
  // The library reads its installation, work folder and settings store
  // from the environment, as it does inside the host.
  portable::SetVariable("KORA_ACN", demo.hostTree.string().c_str());
  portable::SetVariable("tmp", demo.work.string().c_str());
  portable::SetVariable("XDG_CONFIG_HOME", (demo.root / "config").string().c_str());
  return true;
}

std::string ChosenInterface() {
  const char* ui = std::getenv("KORA_IE_UI");
  // A non-empty KORA_IE_UI is shown as the interface; when it is unset or empty, only a
  // description is shown in the printed header.
  if (ui && *ui) return ui;
  return "chosen by the library: qt with a display, else console at a terminal, else script";
}

}  // namespace

int RunDemo(const std::string& libraryPath, const ExportCaller& call) {
  // The host keeps the library loaded for its whole session; so does the
  // demo, while each call below loads and releases it once more.
  portable::Library session(libraryPath);
  if (!session.loaded()) {
    std::fprintf(stderr, "vkthost: cannot load %s: %s\n", libraryPath.c_str(), session.problem().c_str());
    return 1;
  }
  DemoInstallation demo;
  std::string problem;
  // A failing Prepare also ends the demo with status 1 before any export is called.
  if (!Prepare(demo, problem)) {
    std::fprintf(stderr, "vkthost demo: %s\n", problem.c_str());
    return 1;
  }
  std::printf("VKT host simulator - demonstration\n\n"
              "library:       %s\n"
              "installation:  %s%s\n"
              "work folder:   %s\n"
              "sample files:  %s (bracket.kpr legible, plate.kpr binary, IGES, DXF,\n"
              "               VDA-FS and SAT files, cube.stl)\n"
              "interface:     %s\n",
              libraryPath.c_str(), demo.hostTree.string().c_str(),
              demo.standIns ? " (the stand-in translators)" : " (no translators built)",
              demo.work.string().c_str(), demo.parts.string().c_str(), ChosenInterface().c_str());

  const std::string parts = demo.parts.string();
  const std::string exports = demo.exports.string();
  // There are thirteen fixed steps, each with one word per parameter that takes a value.
  // SavePrompt gets title, message, label and the start value "1"; ExportSatPart gets folder, part
  // name, sheet 1 and binary flag 0. SelectFolder's two empty words fill its unused text
  // parameters.
  std::vector<Step> steps = {
      {"Save prompt", "The host asks whether to save, with an editable number: press FILE or Quit.",
       "SavePrompt", {"Save Sheet", "The part BRACKET has changed.\nSave it before leaving?",
                      "Sheet number", "1"}},
      {"Export path", "A fresh export path under the parts folder; no dialog.", "GetExportPath",
       {parts}},
      {"Select a folder",
       "Pick a folder in the folder view and press OK (KORA_PLATFORM_VERSION=5 asks the "
       "external selector instead); the next dialogs start there.",
       "SelectFolder",
       {"Select a Parts Folder", "", "", parts}},
      {"Select a file", "Pick an existing part file, starting in the folder just chosen.",
       "SelectFile", {"Select a Part File", "*.kpr", "1"}},
      {"Export to SAT", "Choose the path and version of a SAT file.", "ExportSatPart",
       {exports, "BRACKET", "1", "0"}},
      {"Import a part",
       "The import browser on the parts folder: click a column header to sort (again for the "
       "other direction), the folder button to browse elsewhere, the history list to go back; "
       "double-click housing.igs, name and form the new part and translate it (cube.stl is "
       "refused, and so is body.sat here).",
       "ImportPart", {parts}},
      {"Import DXF", "Double-click outline.dxf: the DXF translator, then the part converter "
                     "gives the new part its name and sheet.",
       "ImportPart", {parts}},
      {"Import VDA-FS", "Double-click panel.vda: the VDA-FS translator with the standard "
                        "directives, then the part converter.",
       "ImportPart", {parts}},
      {"Import a part file", "Double-click plate.kpr: a copy under a new name, sheet and form.",
       "ImportPart", {parts}},
      {"Import with SAT",
       "The import browser, also listing SAT files as such: double-click body.sat to choose "
       "the name, sheet, units and standard the host reads it with.",
       "ImportPartWSat", {parts, "1"}},
      {"Import a SAT file",
       "Only SAT files are listed: double-click body.sat to hand its path to the host.",
       "ImportSatFile", {parts}},
      {"Import an STL file", "Convert cube.stl for the host.", "ImportStlFile",
       {(demo.parts / "cube.stl").string()}},
      {"Release information",
       "Read the notes of new features of this library: pick a release, press a feature.",
       "ReleaseInfo", {}},
  };
  // The exports come after the selections, each kind once: the form of the
  // kind, the translator, and the results window with the file made.
  std::vector<Step> exportSteps;
  for (const HostPart& part : kHostParts) {
    // The kind goes in as its number written as text; Load reads it into the slot that ExportPart
    // receives by address. The source path is the file WriteHostParts made for that kind.
    exportSteps.push_back({part.title,
                           part.binary ? "Export the binary plate: it is first copied to ASCII, "
                                         "then translated."
                                       : "Export the legible bracket.",
                           "ExportPart",
                           {std::to_string(part.kind), exports, (demo.work / part.file).string()}});
  }
  // Inserting at position 4 puts the five exports after SavePrompt, GetExportPath, SelectFolder
  // and SelectFile and before Export to SAT, giving 18 steps numbered 1/18 to 18/18.
  steps.insert(steps.begin() + 4, exportSteps.begin(), exportSteps.end());
  int failures = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    std::printf("\n== %zu/%zu %s: %s\n   %s\n", i + 1, steps.size(), step.title, step.name,
                step.what);
    // Flushing keeps this header ahead of the call's own output when stdout is buffered.
    std::fflush(stdout);
    // A failing step does not stop the demo; a usage error (2) and a load failure (1) each count
    // as one failure.
    if (call(step.name, step.arguments) != 0) ++failures;
  }
  std::printf("\nThe demo folder %s stays for a look at what the calls left there.\n",
              demo.root.string().c_str());
  // The demo folder is never removed, and any failed step makes the status 1.
  return failures == 0 ? 0 : 1;
}

}  // namespace vkthost
