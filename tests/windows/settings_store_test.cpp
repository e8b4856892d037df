// The settings store as the registry key of the application.
#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <windows.h>
#undef GetProfileString
#undef GetProfileInt
#undef WriteProfileString

#include <string>

#include "state/user_settings.h"
#include "support/clean_process.h"

namespace koraie::test {
namespace {

using platform::SettingsStore;

// Values live in HKEY_CURRENT_USER under store.path() followed by "\" and this section.
constexpr const char* kSection = state::kImportExportSection;

class RegistryStore : public CleanProcessTest {
 protected:
  SettingsStore store = state::UserSettings();

  // The value as the registry holds it, read past the store.
  std::string RawString(const std::string& entry) {
    char value[256] = "";
    DWORD size = sizeof value;
    const std::string key = store.path() + "\\" + kSection;
    if (::RegGetValueA(HKEY_CURRENT_USER, key.c_str(), entry.c_str(), RRF_RT_REG_SZ, nullptr, value,
                       &size) != ERROR_SUCCESS) {
      return "<none>";
    }
    return value;
  }
  DWORD RawNumber(const std::string& entry) {
    DWORD value = 0;
    DWORD size = sizeof value;
    const std::string key = store.path() + "\\" + kSection;
    ::RegGetValueA(HKEY_CURRENT_USER, key.c_str(), entry.c_str(), RRF_RT_REG_DWORD, nullptr, &value, &size);
    return value;
  }
};

TEST_F(RegistryStore, IsTheApplicationsKeyUnderTheCompany) {
  // Software, then the company, then the application name, which is "windows_tests" in this test
  // program.
  EXPECT_EQ(store.path(), "Software\\KORA Technologies\\windows_tests");
}

TEST_F(RegistryStore, MissingValuesGiveDefaults) {
  EXPECT_EQ(store.GetProfileString(kSection, "IMPD1", "dflt"), "dflt");
  EXPECT_EQ(store.GetProfileInt(kSection, "IMPCWid0", 120), 120);
}

TEST_F(RegistryStore, TextsAreStringsAndIntegersDwords) {
  ASSERT_TRUE(store.WriteProfileString(kSection, "IMPD1", " C:\\parts dir\\ "));
  ASSERT_TRUE(store.WriteProfileInt(kSection, "IMPCWid0", -7));
  EXPECT_EQ(RawString("IMPD1"), " C:\\parts dir\\ ");
  // -7 is stored as a DWORD, and casting it back to int gives -7 again.
  EXPECT_EQ(static_cast<int>(RawNumber("IMPCWid0")), -7);
  EXPECT_EQ(store.GetProfileString(kSection, "IMPD1"), " C:\\parts dir\\ ");
  EXPECT_EQ(store.GetProfileInt(kSection, "IMPCWid0", 0), -7);
  // Names are matched without regard to case, as the registry does.
  EXPECT_EQ(store.GetProfileString("kora import/export", "impd1"), " C:\\parts dir\\ ");
  // Overwriting keeps one value.
  ASSERT_TRUE(store.WriteProfileString(kSection, "impd1", "D:\\other"));
  // Writing under "impd1" replaced the value named "IMPD1", so there is still only one value.
  EXPECT_EQ(RawString("IMPD1"), "D:\\other");
}

TEST_F(RegistryStore, ValuesOfTheOtherKindReadAsDefaultsOrNumbers) {
  const struct {
    const char* stored;
    int read;
  } cases[] = {{"42", 42}, {" +5 ", 5}, {"x", 9}, {"", 9}, {"99999999999", 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ASSERT_TRUE(store.WriteProfileString(kSection, "N", c.stored));
    EXPECT_EQ(store.GetProfileInt(kSection, "N", 9), c.read);
  }
  ASSERT_TRUE(store.WriteProfileInt(kSection, "D", 3));
  // A DWORD is not turned into text; the default comes back.
  EXPECT_EQ(store.GetProfileString(kSection, "D", "dflt"), "dflt");
}

TEST_F(RegistryStore, RefusesNamesThatNameNoValueOfTheSection) {
  EXPECT_FALSE(store.WriteProfileString("", "E", "v"));
  // A backslash would name a subkey.
  EXPECT_FALSE(store.WriteProfileString("a\\b", "E", "v"));  // a key further down
  EXPECT_FALSE(store.WriteProfileString(kSection, "", "v"));  // the key's default value
  EXPECT_FALSE(store.WriteProfileString(kSection, "E", std::string("a\0b", 3)));
  // A store with an empty path has no key, so it refuses writes and every read gives the default.
  EXPECT_FALSE(SettingsStore("").WriteProfileInt(kSection, "E", 1));
  EXPECT_EQ(SettingsStore("").GetProfileInt(kSection, "E", 4), 4);
  // None of the refused writes left a value behind.
  EXPECT_EQ(RawString("E"), "<none>");
}

}  // namespace
}  // namespace koraie::test
