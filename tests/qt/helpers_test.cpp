// The toolkit-free helpers of the qt backend: typing rules on one edit, the
// file dialogs' filter text, and text conversions.
#include <gtest/gtest.h>

#include <cctype>

#include "ui/backends/qt/file_filter.h"
#include "ui/backends/qt/text_conversion.h"
#include "ui/backends/qt/typing_filter.h"

namespace koraie::test {
namespace {

using ui::qt::FilterTyping;

// Keeps only the decimal digits. The cast to unsigned char is needed because std::isdigit is
// undefined for negative char values.
std::string DigitsOnly(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) out.push_back(c);
  }
  return out;
}

// FilterTyping receives the text before and after an edit, the cursor after it, a limit (0 means
// none) and a character filter. It filters only the inserted part and always allows deletions. For
// "paste cut at the limit", "12" becomes "12345", the insert "345" is cut to "34" for a limit of
// 4, and the result is "1234" with the cursor at 4. For "typed in the middle", the refused "x"
// puts the cursor back at 2. The cursor also places the insert when the texts alone are ambiguous,
// as in "equal digit typed in front".
TEST(TypingFilter, FiltersOnlyWhatWasInsertedAndKeepsTheLimit) {
  struct Case {
    const char* name;
    const char* before;
    const char* after;
    std::size_t cursor;
    std::size_t limit;
    const char* text;
    std::size_t newCursor;
  };
  const Case cases[] = {
      {"digit appended", "12", "123", 3, 8, "123", 3},
      {"letter refused", "12", "12x", 3, 8, "12", 2},
      {"typed in the middle", "1256", "12x56", 3, 0, "1256", 2},
      {"paste filtered", "1", "1a2b3", 5, 0, "123", 3},
      {"paste cut at the limit", "12", "12345", 5, 4, "1234", 4},
      {"typing at the limit refused", "1234", "12354", 4, 4, "1234", 3},
      {"deleting is always allowed", "12345", "1245", 2, 3, "1245", 2},
      {"program text over the limit stays", "123456", "1234567", 7, 4, "123456", 6},
      {"equal digit typed in front", "11", "111", 1, 0, "111", 1},
      {"selection replaced", "123456", "12956", 3, 0, "12956", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::qt::TypedEdit edit = FilterTyping(c.before, c.after, c.cursor, c.limit, DigitsOnly);
    EXPECT_EQ(edit.text, c.text);
    EXPECT_EQ(edit.cursor, c.newCursor);
  }
}

// Entries are separated by "|" as description then patterns. Patterns split on ";" with the spaces
// trimmed, and "||" or the end of the text closes the list. An entry with an empty description
// yields nothing, as does empty text.
TEST(FileFilter, ParsesDescriptionPatternPairs) {
  using Entries = std::vector<ui::qt::FilterEntry>;
  auto parsed = [](const std::string& text) {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const auto& entry : ui::qt::ParseFilter(text)) out.emplace_back(entry.description, entry.patterns);
    return out;
  };
  using Pairs = std::vector<std::pair<std::string, std::vector<std::string>>>;
  EXPECT_EQ(parsed("Text files (*.txt)|*.txt|All files (*.*)|*.*||"),
            (Pairs{{"Text files (*.txt)", {"*.txt"}}, {"All files (*.*)", {"*.*"}}}));
  EXPECT_EQ(parsed("Text file (.txt)||"), (Pairs{{"Text file (.txt)", {}}}));
  EXPECT_EQ(parsed("IGES|*.igs; *.iges|"), (Pairs{{"IGES", {"*.igs", "*.iges"}}}));
  EXPECT_EQ(parsed("No end|*.x"), (Pairs{{"No end", {"*.x"}}}));
  EXPECT_EQ(parsed(""), Pairs{});
  EXPECT_EQ(parsed("|*.x|"), Pairs{});

  // Patterns are joined with spaces, and both "*.*" and an empty list become "*".
  EXPECT_EQ(ui::qt::NameFilters(Entries{{"IGES", {"*.igs", "*.iges"}}, {"All", {"*.*"}}, {"Text", {}}}),
            (QStringList{"IGES (*.igs *.iges)", "All (*)", "Text (*)"}));
}

TEST(TextConversion, KeepsEveryByteAndConvertsLineBreaks) {
  std::string bytes;
  // The bytes run from 1 to 255 and leave out NUL; each one must come back unchanged through ToQt
  // and FromQt.
  for (int i = 1; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  EXPECT_EQ(ui::qt::FromQt(ui::qt::ToQt(bytes)), bytes);
  // Only "\r\n" becomes "\n" and a lone "\r" is left alone. StripMnemonics drops a single "&",
  // turns "&&" into "&", and keeps a trailing "&".
  EXPECT_EQ(ui::qt::ToDisplayLines("a\r\nb\nc\rd"), "a\nb\nc\rd");
  EXPECT_EQ(ui::qt::ToFormLines("a\nb"), "a\r\nb");
  EXPECT_EQ(ui::qt::StripMnemonics("&Current Folder: && more&"), "Current Folder: & more&");
  // File paths are converted as UTF-8 both ways, so a non-ASCII name survives the round trip.
  const std::string path = "/tmp/caf\xc3\xa9";  // a UTF-8 file name
  EXPECT_EQ(ui::qt::PathToQt(path), QString::fromUtf8("/tmp/caf\xc3\xa9"));
  EXPECT_EQ(ui::qt::PathFromQt(ui::qt::PathToQt(path)), path);
}

}  // namespace
}  // namespace koraie::test
