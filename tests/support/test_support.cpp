#include "support/test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/environment.h"
#include "platform/files.h"

namespace koraie::test {

TempFolder::TempFolder() : path_(platform::MakeTemporaryFolder("koraie-test-")) {}

TempFolder::~TempFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

EnvGuard::~EnvGuard() {
  for (const auto& [name, value] : saved_) {
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
}

void EnvGuard::Remember(const std::string& name) {
  if (saved_.count(name)) return;
  const char* value = std::getenv(name.c_str());
  saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
}

void EnvGuard::Set(const std::string& name, const std::string& value) {
  Remember(name);
  ::setenv(name.c_str(), value.c_str(), 1);
}

void EnvGuard::Unset(const std::string& name) {
  Remember(name);
  ::unsetenv(name.c_str());
}

CurrentDirectoryGuard::CurrentDirectoryGuard() : saved_(platform::CurrentDirectory()) {}

CurrentDirectoryGuard::~CurrentDirectoryGuard() {
  if (!saved_.empty()) platform::ChangeDirectory(saved_);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::string HostTree() {
  const char* tree = std::getenv("KORAIE_HOST_TREE");
  return tree ? tree : KORAIE_HOST_TREE_DEFAULT;
}

void MakeHostTreeWith(const std::string& tree, const std::string& program,
                      const std::string& script) {
  namespace fs = std::filesystem;
  const fs::path bin = fs::path(tree) / "bin";
  fs::remove_all(tree);
  fs::create_directories(bin);
  for (const auto& entry : fs::directory_iterator(fs::path(HostTree()) / "bin")) {
    if (entry.path().filename() == program) continue;
    fs::create_symlink(entry.path(), bin / entry.path().filename());
  }
  if (script.empty()) return;
  WriteFile((bin / program).string(), "#!/bin/sh\n" + script + "\n");
  fs::permissions(bin / program, fs::perms::owner_all);
}

}  // namespace koraie::test
