#pragma once
// ImportPart and ImportPartWSat called the way a host calls them, on
// exchange files that the stand-in exporters wrote, with the stand-in
// translators recording their arguments and the script backend answering
// the browser and the forms.
#include <string>

#include "export_fixture.h"

namespace koraie::test {

class ImportTest : public ExportTest {
 protected:
  void SetUp() override;

  // A file of the exchange kind `extension` ("igs", "dxf", "vda") named
  // `fileName` in the incoming folder, written by the stand-in exporter from
  // a part named `partName`; its path.
  std::string ExchangeFile(const std::string& extension, const std::string& fileName,
                           const std::string& partName = "BRACKET");

  struct Outcome {
    int status = 99;
    std::string name = "untouched";
    std::string path = "untouched";
    int sheet = -7;
    int ascii = -7;
    int units = -7;
    int standard = -7;
  };
  // Calls the export with `answers`, the browser starting in the incoming
  // folder and `hostFolder` as the host's part folder.
  Outcome ImportPart(const std::string& answers, const std::string& hostFolder);
  Outcome ImportPartWSat(const std::string& answers, const std::string& hostFolder,
                         int satSwitch = 1);

  // The answers that open `fileName` in the browser and confirm form
  // `formId` after `formAnswers`, then dismiss the results window.
  static std::string OpenAndConfirm(const std::string& fileName, int formId,
                                    const std::string& formAnswers);

  // How the browser ended: 1 OK, 2 Cancel.
  int BrowserResult() const;
  // The transcript's open events of template `id`.
  std::vector<JsonValue> Opened(int id) const;

  std::string incoming;
};

}  // namespace koraie::test
