// The pieces of the native backend that need no window: the in-memory
// dialog template, file dialog filters and options, message box flags and
// answers, edit line breaks and the PNG writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "support/test_support.h"
#include "test_form.h"
#include "ui/backends/win32/dialog_template.h"
#include "ui/backends/win32/file_dialog.h"
#include "ui/backends/win32/message_box.h"
#include "ui/backends/win32/png_file.h"
#include "ui/backends/win32/window_text.h"
#include "win32_session.h"

namespace koraie::test {
namespace {

// Reads a dialog template back, as the system's dialog functions do.
class TemplateReader {
 public:
  // The reader keeps a reference, so `words` must outlive it.
  explicit TemplateReader(const std::vector<WORD>& words) : words_(words) {}
  // Reading past the end yields 0 instead of failing, so a short template shows up as wrong values
  // in the expectations that follow.
  WORD Word() { return at_ < words_.size() ? words_[at_++] : 0; }
  // The low word comes first. For example, the words {0x0001, 0x0002} read as 0x00020001.
  DWORD Dword() {
    DWORD low = Word();
    return low | (static_cast<DWORD>(Word()) << 16);
  }
  short Short() { return static_cast<short>(Word()); }
  std::wstring Text() {
    std::wstring text;
    // Reads up to and including the terminating zero word, which is consumed but not added to the
    // text.
    for (WORD c = Word(); c != 0; c = Word()) text.push_back(static_cast<wchar_t>(c));
    return text;
  }
  // A class or title: an ordinal after 0xFFFF, or a text.
  std::wstring NameOrOrdinal(WORD& ordinal) {
    // With the 0xFFFF marker both words are consumed and the text is empty. Otherwise `ordinal`
    // stays 0 and a text is read.
    ordinal = 0;
    if (at_ < words_.size() && words_[at_] == 0xFFFF) {
      Word();
      ordinal = Word();
      return std::wstring();
    }
    return Text();
  }
  void AlignToDword() {
    // Positions count WORDs, so an even index is a 4-byte boundary only because the buffer itself
    // starts on one, as the header test asserts.
    if (at_ % 2 != 0) ++at_;
  }
  std::size_t Position() const { return at_; }

 private:
  const std::vector<WORD>& words_;
  std::size_t at_ = 0;
};

// One control of the template as read back. `atom` is 0 when the class is given by name.
struct ReadItem {
  DWORD style = 0;
  ui::Rect rect;
  WORD id = 0;
  WORD atom = 0;
  std::wstring className;
  std::wstring title;
};

TEST(DialogTemplate, HeaderCarriesSizeTitleAndFontInDialogUnits) {
  TestForm form;
  const std::vector<WORD> words =
      ui::win32::BuildDialogTemplate(form.Template(), form.Controls(), "Renamed title");
  // The system reads the template in DWORD units, so the buffer must start on a 4-byte boundary.
  ASSERT_EQ(reinterpret_cast<std::uintptr_t>(words.data()) % 4, 0u);
  TemplateReader in(words);
  // The header order is style, extended style, item count, x, y, width, height, menu, class and
  // title. Because DS_SETFONT is set, the point size and face name follow.
  const DWORD style = in.Dword();
  EXPECT_EQ(style & (DS_SETFONT | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU),
            static_cast<DWORD>(DS_SETFONT | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU));
  EXPECT_EQ(in.Dword(), 0u);
  EXPECT_EQ(in.Word(), form.Template().controls.size());
  EXPECT_EQ(in.Short(), 0);
  EXPECT_EQ(in.Short(), 0);
  EXPECT_EQ(in.Short(), 200);
  EXPECT_EQ(in.Short(), 180);
  EXPECT_EQ(in.Word(), 0);  // menu
  EXPECT_EQ(in.Word(), 0);  // class
  EXPECT_EQ(in.Text(), L"Renamed title");
  EXPECT_EQ(in.Word(), 8);
  EXPECT_EQ(in.Text(), L"MS Sans Serif");

  // A caption without system menu.
  ui::DialogTemplate bare = ui::Dialog(9, "Bare", 50, 20).NoSystemMenu();
  ui::Form bareForm(bare);
  const std::vector<WORD> bareWords = ui::win32::BuildDialogTemplate(bare, bareForm.Controls(), "");
  EXPECT_EQ(TemplateReader(bareWords).Dword() & WS_SYSMENU, 0u);
}

TEST(DialogTemplate, ItemsAreAlignedAndMadeAsTheirKindAsks) {
  TestForm form;
  const std::vector<WORD> words =
      ui::win32::BuildDialogTemplate(form.Template(), form.Controls(), form.Title());
  TemplateReader in(words);
  // Skips the header. Menu and class are each read as a single word, which only works because both
  // are 0, as the previous test checks.
  in.Dword(), in.Dword(), in.Word();
  for (int i = 0; i < 4; ++i) in.Short();
  in.Word(), in.Word(), in.Text(), in.Word(), in.Text();
  std::vector<ReadItem> items;
  for (std::size_t i = 0; i < form.Template().controls.size(); ++i) {
    // Each item starts on a DWORD boundary, so one pad word is skipped after an item that ended at
    // an odd position.
    in.AlignToDword();
    ASSERT_EQ(in.Position() % 2, 0u);
    ReadItem item;
    item.style = in.Dword();
    // The extended style is not checked.
    in.Dword();
    item.rect.x = in.Short();
    item.rect.y = in.Short();
    item.rect.width = in.Short();
    item.rect.height = in.Short();
    item.id = in.Word();
    item.className = in.NameOrOrdinal(item.atom);
    WORD titleOrdinal = 0;
    item.title = in.NameOrOrdinal(titleOrdinal);
    EXPECT_EQ(in.Word(), 0);  // creation data
    items.push_back(item);
  }
  // Every word was consumed, so no extra item or trailing data follows the last control.
  EXPECT_EQ(in.Position(), words.size());

  struct Case {
    int id;
    WORD atom;  // 0: a class name
    const wchar_t* className;
    DWORD required;  // style bits the control must have
    DWORD absent;    // and must not have
    const wchar_t* title;
  };
  // A nonzero atom means a predefined class given by ordinal, with an empty class name. Every
  // `required` bit must be set and no `absent` bit. SS_LEFT is zero, so for the label only the
  // absent SS_CENTER and SS_RIGHT bits test the alignment. For the hidden edit, `required` is 0
  // and only the missing WS_VISIBLE is checked.
  const Case cases[] = {
      {ui::kIdOk, 0x80, L"", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, L"OK"},
      {ui::kIdCancel, 0x80, L"", BS_PUSHBUTTON | WS_VISIBLE, BS_DEFPUSHBUTTON, L"Cancel"},
      {kGroup, 0x80, L"", BS_GROUPBOX, 0, L"Options"},
      {kLabel, 0x82, L"", SS_LEFT, SS_CENTER | SS_RIGHT, L"Name:"},
      {kName, 0x81, L"", ES_UPPERCASE | ES_AUTOHSCROLL | WS_BORDER, ES_NUMBER | ES_MULTILINE, L""},
      {kCount, 0x81, L"", ES_NUMBER | WS_BORDER, ES_UPPERCASE, L""},
      {kNotes, 0x81, L"", ES_MULTILINE, WS_BORDER | ES_READONLY, L""},
      {kReadOnly, 0x81, L"", ES_READONLY, 0, L"fixed"},
      {kHidden, 0x81, L"", 0, WS_VISIBLE, L""},
      {kDisabled, 0x80, L"", WS_DISABLED, 0, L"Off"},
      {kRadioA, 0x80, L"", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, L"A"},
      {kRadioB, 0x80, L"", BS_AUTORADIOBUTTON, WS_GROUP, L"B"},
      {kOtherRadioA, 0x80, L"", BS_AUTORADIOBUTTON | WS_GROUP, 0, L"X"},
      {kCheck, 0x80, L"", BS_CHECKBOX | WS_GROUP, 0, L"Check"},
      {kDropDown, 0x85, L"", CBS_DROPDOWNLIST, CBS_SORT, L""},
      {kList, 0, WC_LISTVIEWW, LVS_REPORT, LVS_SINGLESEL | LVS_SORTASCENDING, L""},
      {kBrowser, 0, WC_TREEVIEWW, TVS_HASBUTTONS, 0, L""},
      {kIcon, 0x80, L"", BS_ICON, 0, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const ReadItem* found = nullptr;
    for (const ReadItem& item : items) {
      if (item.id == c.id) found = &item;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->atom, c.atom);
    EXPECT_EQ(found->className, c.className);
    EXPECT_EQ(found->style & c.required, c.required);
    EXPECT_EQ(found->style & c.absent, 0u);
    EXPECT_TRUE(found->style & WS_CHILD);
    EXPECT_EQ(found->title, c.title);
    // Radios are automatic (the arrow keys check them); check boxes are
    // toggled by the form alone.
    if (c.id == kRadioB) {
      // A masked compare is needed because the required-bits check alone would also pass for other
      // button types that contain these bits; BS_AUTOCHECKBOX, for example, contains every bit of
      // BS_CHECKBOX.
      EXPECT_EQ(found->style & BS_TYPEMASK, static_cast<DWORD>(BS_AUTORADIOBUTTON));
    }
    if (c.id == kCheck) {
      EXPECT_EQ(found->style & BS_TYPEMASK, static_cast<DWORD>(BS_CHECKBOX));
    }
    // The builder must copy the form's rectangles unchanged. Find must succeed for every case id.
    const ui::Rect& rect = form.Template().Find(c.id)->rect;
    EXPECT_EQ(found->rect.x, rect.x);
    EXPECT_EQ(found->rect.y, rect.y);
    EXPECT_EQ(found->rect.width, rect.width);
    EXPECT_EQ(found->rect.height, rect.height);
  }
}

TEST(DialogTemplate, StaticTextWithoutIdAndStylesOfTheOtherWords) {
  ui::ControlState label;
  label.kind = ui::ControlKind::Label;
  label.style = ui::kStyleCenter;
  // SS_LEFT is zero, so the alignment is compared through SS_TYPEMASK rather than by testing bits.
  EXPECT_EQ(ui::win32::NativeControlFor(label).style & SS_TYPEMASK, static_cast<DWORD>(SS_CENTER));
  label.style = ui::kStyleRight;
  EXPECT_EQ(ui::win32::NativeControlFor(label).style & SS_TYPEMASK, static_cast<DWORD>(SS_RIGHT));
  EXPECT_EQ(ui::win32::DialogItemId(ui::kIdNone), static_cast<WORD>(-1));

  ui::ControlState edit;
  edit.kind = ui::ControlKind::Edit;
  // The expected style also holds ES_AUTOHSCROLL, which the horizontal scroll style brings along.
  edit.style = ui::kStyleMultiLine | ui::kStyleVScroll | ui::kStyleHScroll | ui::kStyleWantReturn;
  const DWORD style = ui::win32::NativeControlFor(edit).style;
  for (DWORD bit : {DWORD{ES_MULTILINE}, DWORD{WS_VSCROLL}, DWORD{WS_HSCROLL},
                    DWORD{ES_AUTOHSCROLL}, DWORD{ES_WANTRETURN}}) {
    EXPECT_TRUE(style & bit) << bit;
  }
  ui::ControlState flat;
  flat.kind = ui::ControlKind::PushButton;
  flat.style = ui::kStyleFlat;
  EXPECT_TRUE(ui::win32::NativeControlFor(flat).style & BS_FLAT);
  ui::ControlState multi;
  multi.kind = ui::ControlKind::ListView;
  multi.style = ui::kStyleMultiSelect;
  // Multi-select is expressed by leaving LVS_SINGLESEL off.
  EXPECT_FALSE(ui::win32::NativeControlFor(multi).style & LVS_SINGLESEL);
}

TEST(FileDialog, FilterBecomesNulSeparatedAndOptionsBecomeFlags) {
  const std::wstring filter = ui::win32::DialogFilter("Text files (*.txt)|*.txt|All files (*.*)|*.*||");
  // Each "|" becomes a NUL and two more NULs end the list: 18+1+5+1+15+1+3+1+1 characters plus 2
  // gives 48. The length is given explicitly because a wide literal would stop at its first NUL.
  EXPECT_EQ(filter, std::wstring(L"Text files (*.txt)\0*.txt\0All files (*.*)\0*.*\0\0\0\0", 48));
  EXPECT_EQ(ui::win32::DialogFilter(""), std::wstring(2, L'\0'));

  struct Case {
    std::vector<std::string> words;
    DWORD flags;
  };
  const Case cases[] = {
      {{}, OFN_EXPLORER},
      {{"overwriteprompt", "hidereadonly"}, OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY},
      {{"filemustexist", "pathmustexist", "nochangedir"},
       OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR},
      {{"unknown"}, OFN_EXPLORER},
  };
  for (const Case& c : cases) {
    ui::FileDialogRequest request;
    request.options = c.words;
    // Unknown words are ignored, and OFN_EXPLORER is present in every case.
    EXPECT_EQ(ui::win32::DialogOptions(request), c.flags) << c.words.size();
  }
}

TEST(MessageBox, FlagsAndAnswers) {
  struct Case {
    ui::Icon icon;
    ui::Buttons buttons;
    UINT flags;
  };
  const Case cases[] = {
      {ui::Icon::Stop, ui::Buttons::Ok, MB_ICONHAND | MB_OK},
      {ui::Icon::Info, ui::Buttons::OkCancel, MB_ICONASTERISK | MB_OKCANCEL},
      {ui::Icon::Warning, ui::Buttons::Ok, MB_ICONEXCLAMATION | MB_OK},
      {ui::Icon::Question, ui::Buttons::YesNo, MB_ICONQUESTION | MB_YESNO},
      {ui::Icon::None, ui::Buttons::YesNo, MB_YESNO},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::win32::MessageBoxFlags({"t", "c", c.icon, c.buttons}), c.flags);
  }
  EXPECT_EQ(ui::win32::AnswerOf(IDOK, ui::Buttons::OkCancel), ui::Answer::Ok);
  EXPECT_EQ(ui::win32::AnswerOf(IDCANCEL, ui::Buttons::OkCancel), ui::Answer::Cancel);
  EXPECT_EQ(ui::win32::AnswerOf(IDYES, ui::Buttons::YesNo), ui::Answer::Yes);
  EXPECT_EQ(ui::win32::AnswerOf(IDNO, ui::Buttons::YesNo), ui::Answer::No);
  // A box that could not be shown gets the default answer.
  EXPECT_EQ(ui::win32::AnswerOf(0, ui::Buttons::YesNo), ui::Answer::No);
  EXPECT_EQ(ui::win32::AnswerOf(0, ui::Buttons::OkCancel), ui::Answer::Ok);
}

TEST(WindowText, EditLinesBreakAtCarriageReturnLineFeed) {
  const std::pair<const char*, const char*> cases[] = {
      {"a\nb", "a\r\nb"}, {"a\r\nb", "a\r\nb"}, {"\n\n", "\r\n\r\n"}, {"a\rb", "a\rb"}, {"", ""}};
  for (const auto& [in, out] : cases) EXPECT_EQ(ui::win32::ToEditLines(in), out) << in;
}

TEST(PngFile, RowsComeBackAcrossSeveralStoredBlocks) {
  // 200 by 120 pixels: more than one 64 KiB block.
  const int width = 200, height = 120;
  std::vector<std::uint8_t> rgb;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      rgb.push_back(static_cast<std::uint8_t>(x));
      rgb.push_back(static_cast<std::uint8_t>(y));
      // The three channels differ between pixels, so a shifted row or swapped channel changes the
      // compared bytes.
      rgb.push_back(static_cast<std::uint8_t>(x ^ y));
    }
  }
  TempFolder folder;
  WriteFile(folder.File("p.png"), ui::win32::EncodePng(width, height, rgb));
  const Picture picture = ReadPicture(folder.File("p.png"));
  EXPECT_EQ(picture.width, width);
  EXPECT_EQ(picture.height, height);
  EXPECT_EQ(picture.rgb, rgb);
}

}  // namespace
}  // namespace koraie::test
