#include "import_fixture.h"

#include "koraie/koraie.h"
#include "platform/files.h"
#include "state/import_state.h"
#include "support/vkt_part.h"
#include "translation/translations.h"

namespace koraie::test {

void ImportTest::SetUp() {
  ExportTest::SetUp();
  incoming = folder.File("incoming");
  platform::MakeFolder(incoming);
  state::Import().lastImportFolder = incoming;
}

std::string ImportTest::ExchangeFile(const std::string& extension, const std::string& fileName,
                                     const std::string& partName) {
  standin::VktPart part = standin::NewPart(partName, 1);
  part.segments = {{0, 0, 100, 0}, {100, 0, 100, 50.5}};
  const std::string legible = folder.File("exchange source.kpr");
  const std::string log = folder.File("exchange.log");
  WriteFile(legible, standin::LegiblePartText(part));
  const std::string path = incoming + "/" + fileName;
  int status = -1;
  if (extension == "igs") {
    status = RunStandIn("igesout", {"i=" + legible, "o=" + path, "name=" + partName, "av=yes",
                                    "l=" + log});
  } else if (extension == "dxf") {
    status = RunStandIn("roduvev", {"tm=ad", "i=" + legible, "o=" + path, "tr=n", "l=" + log});
  } else if (extension == "vda") {
    const std::string directives = folder.File("export directives.txt");
    WriteFile(directives, translation::kVdaExportDirectives);
    status = RunStandIn("zarizaro", {"i=" + legible, "o=" + path, "d=" + directives, "l=" + log});
  }
  EXPECT_EQ(status, 0) << extension;
  platform::RemoveFile(argsFile);
  return path;
}

namespace {

// A host buffer as the host passes it.
std::vector<char> Buffer(const std::string& text) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.resize(4096, '\0');
  return buffer;
}

}  // namespace

ImportTest::Outcome ImportTest::ImportPart(const std::string& answers,
                                           const std::string& hostFolder) {
  StartSession(answers);
  std::vector<char> folderBuffer = Buffer(hostFolder);
  std::vector<char> name = Buffer("untouched");
  std::vector<char> path = Buffer("untouched");
  Outcome outcome;
  ::ImportPart(folderBuffer.data(), name.data(), path.data(), &outcome.sheet, &outcome.ascii,
               &outcome.status);
  outcome.name = name.data();
  outcome.path = path.data();
  return outcome;
}

ImportTest::Outcome ImportTest::ImportPartWSat(const std::string& answers,
                                               const std::string& hostFolder, int satSwitch) {
  StartSession(answers);
  std::vector<char> folderBuffer = Buffer(hostFolder);
  std::vector<char> name = Buffer("untouched");
  std::vector<char> path = Buffer("untouched");
  Outcome outcome;
  outcome.units = satSwitch;
  ::ImportPartWSat(folderBuffer.data(), name.data(), path.data(), &outcome.sheet, &outcome.ascii,
                   &outcome.units, &outcome.standard, &outcome.status);
  outcome.name = name.data();
  outcome.path = path.data();
  return outcome;
}

std::string ImportTest::OpenAndConfirm(const std::string& fileName, int formId,
                                       const std::string& formAnswers) {
  return "form 2005\ndblclick 2047 " + fileName + "\nform " + std::to_string(formId) + "\n" +
         formAnswers + "click 1\nform 2002\nclick 1\n";
}

int ImportTest::BrowserResult() const {
  for (const JsonValue& event : Events("close")) {
    if (event["template"].Int() == 2005) return static_cast<int>(event["result"].Int());
  }
  return 0;
}

std::vector<JsonValue> ImportTest::Opened(int id) const {
  std::vector<JsonValue> found;
  for (const JsonValue& event : Events("open")) {
    if (event["template"].Int() == id) found.push_back(event);
  }
  return found;
}

}  // namespace koraie::test
