#pragma once
// Who may change what a folder holds, read from its security descriptor; the
// descriptor of a folder that only this user may use.
#include <memory>

#include "platform/files.h"
#include "platform/win32/windows_api.h"

namespace koraie::platform::win32 {

// Judges the folder open as `folder` (opened with READ_CONTROL) by its owner
// and the rights its descriptor grants to others: entries others may add but
// not remove or rename make it kSticky (as a drive's root), entries they may
// remove, rename or rewrite the rights of make it kUnsafe, as does an owner
// that is neither this user nor one that runs the system. A volume that
// keeps no descriptors gives kPrivate.
FolderTrust JudgeFolderSecurity(HANDLE folder);

// Whether the file open as `file` (opened with READ_CONTROL) belongs to this
// user, or to an account that runs the system (an elevated process's files
// belong to the administrators).
bool OwnedByUserOrSystem(HANDLE file);

// Security attributes that give a new folder to this user alone, its
// entries too, nothing inherited from the folder around it.
class UserOnlyAttributes {
 public:
  UserOnlyAttributes();
  ~UserOnlyAttributes();
  UserOnlyAttributes(const UserOnlyAttributes&) = delete;
  UserOnlyAttributes& operator=(const UserOnlyAttributes&) = delete;
  // Null when the descriptor could not be made.
  SECURITY_ATTRIBUTES* Get() { return descriptor_ ? &attributes_ : nullptr; }

 private:
  PSECURITY_DESCRIPTOR descriptor_ = nullptr;
  SECURITY_ATTRIBUTES attributes_{};
};

}  // namespace koraie::platform::win32
