#include "platform/win32/folder_security.h"

#include <aclapi.h>
#include <sddl.h>

#include <string>
#include <vector>

namespace koraie::platform::win32 {

namespace {

// The account that owns the system's own files (a drive's root among them).
constexpr wchar_t kTrustedInstaller[] =
    L"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464";

// The SID of the user this process runs as; empty when it cannot be read.
std::vector<unsigned char> UserSid() {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  DWORD size = 0;
  ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<unsigned char> buffer(size);
  std::vector<unsigned char> sid;
  if (size > 0 && ::GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
    const PSID user = reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid;
    const auto* bytes = static_cast<const unsigned char*>(user);
    sid.assign(bytes, bytes + ::GetLengthSid(user));
  }
  ::CloseHandle(token);
  return sid;
}

bool IsUser(PSID sid, const std::vector<unsigned char>& user) {
  return !user.empty() && ::EqualSid(sid, const_cast<unsigned char*>(user.data()));
}

bool IsTrustedInstaller(PSID sid) {
  wchar_t* text = nullptr;
  if (!::ConvertSidToStringSidW(sid, &text)) return false;
  const bool same = std::wstring(text) == kTrustedInstaller;
  ::LocalFree(text);
  return same;
}

// This user, or an account that runs the system (as root does on POSIX).
bool UserOrSystem(PSID sid, const std::vector<unsigned char>& user) {
  return IsUser(sid, user) || ::IsWellKnownSid(sid, WinLocalSystemSid) ||
         ::IsWellKnownSid(sid, WinBuiltinAdministratorsSid) || IsTrustedInstaller(sid);
}

constexpr ACCESS_MASK kAddEntries = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | GENERIC_WRITE;
constexpr ACCESS_MASK kTakeEntries = FILE_DELETE_CHILD | WRITE_DAC | WRITE_OWNER | GENERIC_ALL;

}  // namespace

FolderTrust JudgeFolderSecurity(HANDLE folder) {
  PSID owner = nullptr;
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (::GetSecurityInfo(folder, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                        &owner, nullptr, &dacl, nullptr, &descriptor) != ERROR_SUCCESS) {
    return FolderTrust::kPrivate;
  }
  const std::vector<unsigned char> user = UserSid();
  FolderTrust trust = FolderTrust::kPrivate;
  if (owner && !UserOrSystem(owner, user)) {
    trust = FolderTrust::kUnsafe;
  } else if (!dacl) {
    trust = FolderTrust::kUnsafe;  // no list at all: everyone may do everything
  } else {
    bool othersAdd = false;
    bool othersTake = false;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
      void* entry = nullptr;
      if (!::GetAce(dacl, i, &entry)) continue;
      const auto* header = static_cast<const ACE_HEADER*>(entry);
      // Denials only take rights away; entries for the folder's children only
      // are not rights on the folder.
      if (header->AceType != ACCESS_ALLOWED_ACE_TYPE || (header->AceFlags & INHERIT_ONLY_ACE)) continue;
      auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
      if (UserOrSystem(reinterpret_cast<PSID>(&allowed->SidStart), user)) continue;
      othersAdd = othersAdd || (allowed->Mask & kAddEntries) != 0;
      othersTake = othersTake || (allowed->Mask & kTakeEntries) != 0;
    }
    if (othersTake) {
      trust = FolderTrust::kUnsafe;
    } else if (othersAdd) {
      trust = FolderTrust::kSticky;
    }
  }
  ::LocalFree(descriptor);
  return trust;
}

bool OwnedByUserOrSystem(HANDLE file) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (::GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                        nullptr, &descriptor) != ERROR_SUCCESS) {
    return false;
  }
  const bool own = owner && UserOrSystem(owner, UserSid());
  ::LocalFree(descriptor);
  return own;
}

UserOnlyAttributes::UserOnlyAttributes() {
  const std::vector<unsigned char> user = UserSid();
  wchar_t* sid = nullptr;
  if (user.empty() || !::ConvertSidToStringSidW(const_cast<unsigned char*>(user.data()), &sid)) return;
  // Protected (nothing inherited), full access for the user, to the folder
  // and everything made in it; the user owns it.
  const std::wstring text = std::wstring(L"O:") + sid + L"D:P(A;OICI;FA;;;" + sid + L")";
  ::LocalFree(sid);
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(text.c_str(), SDDL_REVISION_1,
                                                              &descriptor_, nullptr)) {
    descriptor_ = nullptr;
    return;
  }
  attributes_.nLength = sizeof attributes_;
  attributes_.lpSecurityDescriptor = descriptor_;
  attributes_.bInheritHandle = FALSE;
}

UserOnlyAttributes::~UserOnlyAttributes() {
  if (descriptor_) ::LocalFree(descriptor_);
}

}  // namespace koraie::platform::win32
