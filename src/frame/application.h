#pragma once
// The application object: one per loaded library, made at load and
// destroyed at unload. It names the per-user settings store.
#include <string>

namespace koraie::frame {

class ImportExportApp {
 public:
  ImportExportApp();
  ~ImportExportApp();
  ImportExportApp(const ImportExportApp&) = delete;
  ImportExportApp& operator=(const ImportExportApp&) = delete;

  // Start-up: sets the settings store's company key; true on success.
  bool InitInstance();
  // Shut-down; returns the exit code.
  int ExitInstance();

  bool Initialized() const { return initialized_; }
  const std::string& CompanyKey() const { return companyKey_; }

 private:
  bool initialized_ = false;
  std::string companyKey_;
};

ImportExportApp& TheApp();

}  // namespace koraie::frame
