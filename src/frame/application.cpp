#include "frame/application.h"

#include "platform/module.h"

namespace koraie::frame {

namespace {
// Constructed by static initialisation when the library is loaded.
ImportExportApp theApp;
}  // namespace

ImportExportApp::ImportExportApp() { InitInstance(); }

ImportExportApp::~ImportExportApp() { ExitInstance(); }

bool ImportExportApp::InitInstance() {
  companyKey_ = kCompanyKey;
  initialized_ = true;
  return initialized_;
}

int ImportExportApp::ExitInstance() {
  initialized_ = false;
  return 0;
}

std::string ImportExportApp::ApplicationName() const {
  return ApplicationNameFromPath(platform::OwnBinaryPath());
}

std::string ApplicationNameFromPath(const std::string& binaryPath) {
  std::string name = binaryPath.substr(binaryPath.find_last_of('/') + 1);
  if (name.compare(0, 3, "lib") == 0 && name.size() > 3) name.erase(0, 3);
  std::size_t dot = name.find('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name.empty() ? std::string("koraie") : name;
}

ImportExportApp& TheApp() { return theApp; }

}  // namespace koraie::frame
