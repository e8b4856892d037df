#pragma once
// Another user of this machine, for tests of what someone else can do to
// the library's files. Made with useradd when the test runs as root, and
// removed again at the end; elsewhere there is none, and the reason says why.
#include <string>

namespace koraie::test {

class OtherUser {
 public:
  OtherUser();
  ~OtherUser();
  OtherUser(const OtherUser&) = delete;
  OtherUser& operator=(const OtherUser&) = delete;

  bool Available() const { return uid_ >= 0; }
  // Why there is no other user (empty when there is one).
  const std::string& Missing() const { return missing_; }
  long Uid() const { return uid_; }
  // Gives `path` (not following a link) to this user; false when that fails.
  bool Give(const std::string& path) const;

 private:
  std::string name_;
  std::string missing_;
  long uid_ = -1;
};

}  // namespace koraie::test
