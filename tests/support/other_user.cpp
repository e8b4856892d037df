/*
 * Makes a throwaway user for ownership tests: never on Windows, and on POSIX only as root, via
 * useradd and userdel. uid_ stays -1 on each failure path, which is what Available tests.
 */
#include "support/other_user.h"

#ifndef _WIN32
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>

namespace koraie::test {

#ifdef _WIN32

OtherUser::OtherUser() : missing_("owners and modes of POSIX folders") {}
OtherUser::~OtherUser() = default;
bool OtherUser::Give(const std::string&) const { return false; }

#else

namespace {

// Runs a user administration command; its exit status (-1 when it could not run).
int RunQuietly(const std::string& command) {
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  // std::system gives -1 when no shell starts, and a command killed by a signal has no exit
  // status; both count as -1.
  return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

OtherUser::OtherUser() {
  if (::geteuid() != 0) {
    missing_ = "making a second user needs root";
    return;
  }
  // The process id keeps test processes running side by side from asking for the same name.
  name_ = "koraiet" + std::to_string(static_cast<long>(::getpid()));
  // useradd refuses while another one holds the user database's lock.
  int status = -1;
  for (int attempt = 0; attempt < 20 && status != 0; ++attempt) {
    status = RunQuietly("useradd --no-create-home --shell /usr/sbin/nologin " + name_);
  }
  const struct passwd* entry = status == 0 ? ::getpwnam(name_.c_str()) : nullptr;
  if (!entry) {
    missing_ = "useradd could not make a second user";
    return;
  }
  uid_ = static_cast<long>(entry->pw_uid);
}

OtherUser::~OtherUser() {
  if (!Available()) return;
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (RunQuietly("userdel " + name_) == 0) return;
  }
}

bool OtherUser::Give(const std::string& path) const {
  // A gid of -1 leaves the group as it is; lchown changes a link itself, not its target.
  return Available() && ::lchown(path.c_str(), static_cast<uid_t>(uid_), static_cast<gid_t>(-1)) == 0;
}

#endif

}  // namespace koraie::test
