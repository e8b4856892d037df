#include "frame/application.h"

#include "state/user_settings.h"

namespace koraie::frame {

namespace {
// Constructed by static initialisation when the library is loaded.
ImportExportApp theApp;
}  // namespace

ImportExportApp::ImportExportApp() { InitInstance(); }

ImportExportApp::~ImportExportApp() { ExitInstance(); }

bool ImportExportApp::InitInstance() {
  companyKey_ = state::kCompanyKey;
  initialized_ = true;
  return initialized_;
}

int ImportExportApp::ExitInstance() {
  initialized_ = false;
  return 0;
}

ImportExportApp& TheApp() { return theApp; }

}  // namespace koraie::frame
