#pragma once
// Helpers shared by the test programs.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace koraie::test {

// A fresh folder under /tmp, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Sets or removes environment variables and restores them at the end.
class EnvGuard {
 public:
  EnvGuard() = default;
  ~EnvGuard();
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;
  void Set(const std::string& name, const std::string& value);
  void Unset(const std::string& name);

 private:
  void Remember(const std::string& name);
  std::map<std::string, std::optional<std::string>> saved_;
};

// Brings back the process's current directory at the end.
class CurrentDirectoryGuard {
 public:
  CurrentDirectoryGuard();
  ~CurrentDirectoryGuard();
  CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
  CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;

 private:
  std::string saved_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);
std::vector<std::string> ReadLines(const std::string& path);

// The folder holding the stand-in translators' host tree (bin/, vkt/).
std::string HostTree();

// Makes `tree` a host tree like HostTree()'s, with bin/ linking to the
// stand-ins, except that `program` is a shell script with `script` as its
// body, or is missing when `script` is empty.
void MakeHostTreeWith(const std::string& tree, const std::string& program,
                      const std::string& script);

}  // namespace koraie::test
