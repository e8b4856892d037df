#include "export_fixture.h"

#include <cstring>

#include "koraie/koraie.h"
#include "platform/files.h"
#include "support/part_builders.h"
#include "support/vkt_part.h"

namespace koraie::test {

namespace {

// Leftover files are recognised by these name prefixes alone; none of them is a prefix of another,
// so each file is counted at most once.
constexpr const char* kOwnFilePrefixes[] = {"tempprt", "tvda", "tlog", "terr", "tbat"};

// Walks the whole tree depth first and records bare names, not paths, so equal names in two
// subfolders appear twice; a folder that cannot be listed adds nothing.
void CollectOwnFiles(const std::string& path, std::vector<std::string>& found) {
  std::vector<platform::FolderEntry> entries;
  if (!platform::ListFolder(path, entries)) return;
  for (const platform::FolderEntry& entry : entries) {
    if (entry.isDirectory) {
      CollectOwnFiles(path + "/" + entry.name, found);
      continue;
    }
    for (const char* prefix : kOwnFilePrefixes) {
      if (entry.name.rfind(prefix, 0) == 0) found.push_back(entry.name);
    }
  }
}

}  // namespace

void ExportTest::SetUp() {
  process.UseStandIns();
  parts = folder.File("parts");
  exports = folder.File("exports");
  argsFile = folder.File("args");
  platform::MakeFolder(parts);
  platform::MakeFolder(exports);
  env.Set("KORA_STANDIN_ARGS", argsFile);
  env.Unset("KORA_PLATFORM_VERSION");
}

std::string ExportTest::HostPart(bool binary, const std::string& name, int sheet,
                                 const std::string& fileName) {
  standin::VktPart part = standin::NewPart(name, sheet);
  // A fixed stamp, which the forms test expects shown as " 7/14/2025" and "14:35" beside the
  // default name BRACKET and sheet 2.
  part.date = 7142025;
  part.time = 1435;
  part.segments = {{0, 0, 100, 0}, {100, 0, 100, 50.5}};
  const std::string path = parts + "/" + fileName;
  WriteFile(path, binary ? standin::BinaryPartBytes(part) : standin::LegiblePartText(part));
  return path;
}

int ExportTest::Export(int kind, const std::string& source, const std::string& answers) {
  return Export(kind, source, answers, exports);
}

int ExportTest::Export(int kind, const std::string& source, const std::string& answers,
                       const std::string& defaultFolder) {
  StartSession(answers);
  // ExportPart takes writable char pointers, so each string is copied with a terminating '\0';
  // kind and result also go by address, and result is read back as the return value.
  std::vector<char> folderBuffer(defaultFolder.begin(), defaultFolder.end());
  folderBuffer.push_back('\0');
  std::vector<char> pathBuffer(source.begin(), source.end());
  pathBuffer.push_back('\0');
  int result = 0;
  ExportPart(&kind, folderBuffer.data(), pathBuffer.data(), &result);
  return result;
}

ExportTest::SatOutcome ExportTest::ExportSat(const std::string& answers,
                                             const std::string& partName, int sheet,
                                             int binaryFlag) {
  return ExportSat(answers, partName, sheet, binaryFlag, exports);
}

ExportTest::SatOutcome ExportTest::ExportSat(const std::string& answers,
                                             const std::string& partName, int sheet,
                                             int binaryFlag, const std::string& defaultFolder) {
  // The old session is destroyed before the new one exists, as in StartSession, but the args file
  // is kept, so Runs may still show runs of an earlier Export.
  session_.reset();
  session_ = std::make_unique<ScriptSession>(answers);
  std::vector<char> folderBuffer(defaultFolder.begin(), defaultFolder.end());
  folderBuffer.push_back('\0');
  std::vector<char> nameBuffer(partName.begin(), partName.end());
  nameBuffer.push_back('\0');
  char out[4096] = "untouched";
  SatOutcome outcome;
  outcome.version = -99;
  ExportSatPart(folderBuffer.data(), nameBuffer.data(), sheet, binaryFlag, out, &outcome.version,
                &outcome.result);
  outcome.path = out;
  return outcome;
}

void ExportTest::StartSession(const std::string& answers) {
  session_.reset();  // the old session puts its variables back first
  platform::RemoveFile(argsFile);
  session_ = std::make_unique<ScriptSession>(answers);
}

std::vector<JsonValue> ExportTest::Events(const std::string& kind) const {
  return session_ ? session_->Events(kind) : std::vector<JsonValue>();
}

std::vector<RecordedRun> ExportTest::Runs() const {
  if (!platform::PathExists(argsFile)) return {};
  return ReadRecordedRuns(argsFile);
}

std::vector<std::string> ExportTest::LeftoverWorkFiles() const {
  std::vector<std::string> found;
  CollectOwnFiles(process.WorkFolder(), found);
  return found;
}

void ExportTest::UseTreeWith(const std::string& program, const std::string& script) {
  MakeHostTreeWith(folder.File("tree"), program, script);
  env.Set("KORA_ACN", folder.File("tree"));
}

std::string ExportTest::Value(const RecordedRun& run, const std::string& key) {
  for (const std::string& word : run.args) {
    // Matches on key plus "=", so key "o" finds "o=/x/out.dxf" and returns "/x/out.dxf" but passes
    // over "ol=..."; only the first match counts, and a word "o=" gives "" just as an absent key
    // does.
    if (word.rfind(key + "=", 0) == 0) return word.substr(key.size() + 1);
  }
  return "";
}

}  // namespace koraie::test
