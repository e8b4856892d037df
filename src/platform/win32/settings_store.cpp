/*
 * Settings live as values in the section's subkey of the store's path. ReadValue opens that key
 * for querying and returns either a DWORD or the text of a string value. WriteValue creates the
 * key when needed and sets one value, turning Win32 failures into errno numbers. Integers are
 * written as REG_DWORD, but an integer read also accepts a string holding a decimal number, while
 * a string read ignores DWORD values.
 */
#include "platform/settings_store.h"

#include "platform/win32/windows_api.h"

#include <cerrno>
#include <charconv>
#include <optional>

#include "platform/win32/wide_text.h"

namespace koraie::platform {

// On Windows the store is a registry key under HKEY_CURRENT_USER, each
// section a subkey of it; `path` is that key's path.

namespace {

// Empty names and names with an embedded NUL are refused, since the wide name goes to the registry
// as a NUL-terminated string and would be cut short there.
bool ValidName(std::string_view name) {
  return !name.empty() && name.find('\0') == std::string_view::npos;
}

// A backslash in a section name would name a key further down.
bool ValidSectionName(std::string_view section) {
  return ValidName(section) && section.find('\\') == std::string_view::npos;
}

// For example path "Software\\Co\\App" and section "General" give the key
// "Software\\Co\\App\\General", widened from the system code page.
std::wstring SectionKey(const std::string& path, std::string_view section) {
  return win32::Widen(path + "\\" + std::string(section));
}

// With `create` the key is made when absent but opened for setting values only; without it, it is
// opened for querying only, so one Key never both reads and writes.
class Key {
 public:
  Key(const std::wstring& path, bool create) {
    status_ = create ? ::RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0,
                                         KEY_SET_VALUE, nullptr, &key_, nullptr)
                     : ::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, &key_);
    // The handle stays null on failure, so get() reports it and the destructor closes nothing,
    // while the status is kept for Error().
    if (status_ != ERROR_SUCCESS) key_ = nullptr;
  }
  ~Key() {
    if (key_) ::RegCloseKey(key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  HKEY get() const { return key_; }
  // Why the key is not open, as an error number.
  int Error() const { return win32::ErrnoFromWin32(static_cast<unsigned long>(status_)); }

 private:
  HKEY key_ = nullptr;
  LONG status_ = ERROR_SUCCESS;
};

// `type` tells which of `text` and `number` holds the value.
struct StoredValue {
  DWORD type = REG_NONE;
  std::wstring text;
  DWORD number = 0;
};

// Nothing comes back for bad names, a missing key or value, or any type other than a four-byte
// DWORD or a string.
std::optional<StoredValue> ReadValue(const std::string& path, std::string_view section,
                                     std::string_view entry) {
  if (path.empty() || !ValidSectionName(section) || !ValidName(entry)) return std::nullopt;
  Key key(SectionKey(path, section), false);
  if (!key.get()) return std::nullopt;
  const std::wstring name = win32::Widen(std::string(entry));
  DWORD type = REG_NONE;
  DWORD size = 0;
  // This first query has no buffer and only learns the type and the size in bytes.
  if (::RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  StoredValue value;
  value.type = type;
  // A REG_DWORD of another size falls through and is refused by the string check below.
  if (type == REG_DWORD && size == sizeof(DWORD)) {
    if (::RegQueryValueExW(key.get(), name.c_str(), nullptr, nullptr,
                           reinterpret_cast<BYTE*>(&value.number), &size) != ERROR_SUCCESS) {
      return std::nullopt;
    }
    return value;
  }
  if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
  // One extra wide character leaves room for a terminator the stored data may lack: a 10-byte
  // value gives 6 characters, so 12 bytes are offered.
  std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
  DWORD bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  if (::RegQueryValueExW(key.get(), name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()),
                         &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // `bytes` now holds what was actually written; trailing NULs are removed so the stored
  // terminator is not part of the text, and REG_EXPAND_SZ text is returned as stored, unexpanded.
  text.resize(bytes / sizeof(wchar_t));
  while (!text.empty() && text.back() == L'\0') text.pop_back();
  value.text = std::move(text);
  return value;
}

SettingsWrite WriteValue(const std::string& path, std::string_view section, std::string_view entry,
                         DWORD type, const BYTE* data, DWORD size) {
  // A store with no path answers ENOENT before any name is checked.
  if (path.empty()) return {ENOENT};
  if (!ValidSectionName(section) || !ValidName(entry)) return {EINVAL};
  Key key(SectionKey(path, section), true);
  if (!key.get()) return {key.Error()};
  const std::wstring name = win32::Widen(std::string(entry));
  const LONG status = ::RegSetValueExW(key.get(), name.c_str(), 0, type, data, size);
  if (status == ERROR_SUCCESS) return {};
  return {win32::ErrnoFromWin32(static_cast<unsigned long>(status))};
}

// Accepts a decimal int with blanks or tabs around it and one leading plus: " +42\t" gives 42,
// while "4 2", "12x", "+" alone or a number beyond int range give nothing.
std::optional<int> ParseInt(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string SettingsStorePath(const std::string& company, const std::string& application) {
  return "Software\\" + company + "\\" + application;
}

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {}

std::string SettingsStore::GetProfileString(std::string_view section, std::string_view entry,
                                            std::string_view defaultValue) const {
  std::optional<StoredValue> value = ReadValue(path_, section, entry);
  // A DWORD value gives the default, not its number as text.
  if (!value || value->type == REG_DWORD) return std::string(defaultValue);
  return win32::Narrow(value->text);
}

int SettingsStore::GetProfileInt(std::string_view section, std::string_view entry,
                                 int defaultValue) const {
  std::optional<StoredValue> value = ReadValue(path_, section, entry);
  if (!value) return defaultValue;
  // The stored bits are read back as a signed int, so -1 written as 0xFFFFFFFF reads back as -1.
  if (value->type == REG_DWORD) return static_cast<int>(value->number);
  return ParseInt(win32::Narrow(value->text)).value_or(defaultValue);
}

SettingsWrite SettingsStore::WriteProfileString(std::string_view section, std::string_view entry,
                                                std::string_view value) {
  // A NUL would end the stored string early, so such a value is refused.
  if (value.find('\0') != std::string_view::npos) return {EINVAL};
  const std::wstring text = win32::Widen(std::string(value));
  // The size counts the terminating NUL, as REG_SZ data is kept with it.
  const DWORD size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  return WriteValue(path_, section, entry, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), size);
}

// Every name and value is checked before anything is written, so bad input leaves the section
// untouched; a registry failure partway can still leave earlier entries written.
SettingsWrite SettingsStore::WriteProfileStrings(std::string_view section, const Values& values) {
  if (path_.empty()) return {ENOENT};
  if (!ValidSectionName(section)) return {EINVAL};
  for (const auto& [entry, value] : values) {
    if (!ValidName(entry) || value.find('\0') != std::string::npos) return {EINVAL};
  }
  for (const auto& [entry, value] : values) {
    if (const SettingsWrite written = WriteProfileString(section, entry, value); !written) {
      return written;
    }
  }
  return {};
}

SettingsWrite SettingsStore::WriteProfileInt(std::string_view section, std::string_view entry, int value) {
  // A negative value is kept as its two's complement bit pattern, which GetProfileInt turns back.
  const DWORD number = static_cast<DWORD>(value);
  return WriteValue(path_, section, entry, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
}

}  // namespace koraie::platform
