// Work folders on Windows are judged by their security descriptors, as on
// POSIX by owner and mode.
#include <gtest/gtest.h>

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <string>

#include "naming/work_files.h"
#include "platform/files.h"
#include "state/environment_state.h"
#include "support/clean_process.h"

namespace koraie::test {
namespace {

// This user's SID as text.
std::wstring UserSidText() {
  // The token is opened only to query it; if that fails, the empty result makes the caller's
  // assertion fail.
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return std::wstring();
  // TOKEN_USER together with its SID must fit in these 256 bytes; if it does not,
  // GetTokenInformation fails and the text stays empty.
  unsigned char buffer[256];
  DWORD size = 0;
  std::wstring text;
  wchar_t* sid = nullptr;
  // ConvertSidToStringSidW allocates the text, so it is copied out and then released with
  // LocalFree.
  if (::GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size) &&
      ::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &sid)) {
    text = sid;
    ::LocalFree(sid);
  }
  ::CloseHandle(token);
  return text;
}

// Makes folder `path` with the descriptor written as `sddl`.
bool MakeFolderWith(const std::string& path, const std::wstring& sddl) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  // The SDDL text becomes a descriptor allocated by the system; if it does not parse, no folder is
  // made.
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &descriptor,
                                                              nullptr)) {
    return false;
  }
  SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
  // Each byte becomes the code unit of the same value, which suits the ASCII paths of these tests.
  const std::wstring wide(path.begin(), path.end());
  const bool made = ::CreateDirectoryW(wide.c_str(), &attributes) != 0;
  ::LocalFree(descriptor);
  return made;
}

// The access list of folder `path`, written as SDDL.
std::wstring AccessListOf(const std::string& path) {
  const std::wstring wide(path.begin(), path.end());
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  // Only the DACL is asked for, so the SDDL that comes back holds just the "D:" part.
  if (::GetNamedSecurityInfoW(wide.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                              nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
    return std::wstring();
  }
  wchar_t* text = nullptr;
  std::wstring list;
  if (::ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1,
                                                             DACL_SECURITY_INFORMATION, &text, nullptr)) {
    list = text;
    ::LocalFree(text);
  }
  ::LocalFree(descriptor);
  return list;
}

// What WorkFileGuard should give for a folder: a name directly inside it, a name inside a per-user
// subfolder, or no name.
enum class Use { Directly, PrivateFolder, Nothing };

TEST(WindowsFolderTrust, OthersWhoMayAddOrRemoveEntriesDecide) {
  CleanProcess process;
  const std::wstring user = UserSidText();
  ASSERT_FALSE(user.empty());
  // The owner is this user, and "D:P" protects the DACL so it inherits nothing. The user gets full
  // access, inherited by files and subfolders, and each case appends one entry for WD (Everyone).
  const std::wstring owner = L"O:" + user + L"D:P(A;OICI;FA;;;" + user + L")";
  // Some systems (wine) make up a descriptor from the file's mode instead.
  const std::string probe = process.File("probe");
  ASSERT_TRUE(MakeFolderWith(probe, owner + L"(A;;0x4;;;WD)"));
  // The probe keeps going only if the added Everyone entry survives as it was written.
  if (AccessListOf(probe).find(L";0x4;;;WD)") == std::wstring::npos) {
    GTEST_SKIP() << "this system does not keep the security descriptor a folder is made with";
  }
  const struct {
    const char* name;
    std::wstring sddl;
    Use use;
  } cases[] = {
      {"the user's alone", owner, Use::Directly},
      {"others may read", owner + L"(A;OICI;FR;;;WD)", Use::Directly},
      {"others may add folders, as to a drive's root", owner + L"(A;;0x4;;;WD)", Use::PrivateFolder},
      {"others may remove entries", owner + L"(A;;0x46;;;WD)", Use::Nothing},
      {"others have full control", owner + L"(A;OICI;FA;;;WD)", Use::Nothing},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a folder of its own, because CreateDirectoryW fails on a folder that already
    // exists.
    const std::string work = process.File("work" + std::to_string(index++));
    ASSERT_TRUE(MakeFolderWith(work, c.sddl));
    state::Environment().workFolder = work;
    // Cleared so that a private folder chosen in an earlier case is not reused.
    state::Environment().privateWorkFolder.clear();
    naming::WorkFileGuard guard;
    const std::string path = guard.Name("tlog");
    switch (c.use) {
      case Use::Directly:
        // rfind(prefix, 0) == 0 is a prefix test.
        EXPECT_EQ(path.rfind(work + "\\tlog", 0), 0u) << path;
        break;
      case Use::PrivateFolder:
        EXPECT_EQ(path.rfind(work + "\\koraie-" + platform::UserKey() + "\\tlog", 0), 0u) << path;
        break;
      case Use::Nothing:
        // An empty name means the guard refused the folder.
        EXPECT_EQ(path, "");
        break;
    }
  }
}

}  // namespace
}  // namespace koraie::test
