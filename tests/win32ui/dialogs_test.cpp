// Message boxes, the open and save dialogs, the wait cursor and snapshots
// through the native backend.
#include <gtest/gtest.h>

#include <optional>

#include "forms/message_forms.h"
#include "platform/files.h"
#include "platform/win32/wide_text.h"
#include "support/test_support.h"
#include "ui/backend.h"
#include "ui/dialogs.h"
#include "win32_session.h"

namespace koraie::test {
namespace {

// The text of the box's message: its static control that is not the icon.
std::string BoxText(HWND box) {
  // Keeps the last Static child with non-empty text, so the icon's empty Static is skipped. A
  // class name too long for the 16-character buffer is cut off and cannot equal "Static".
  std::string found;
  for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[16] = {};
    ::GetClassNameW(child, name, 16);
    const std::string text = Text(child);
    if (std::wstring(name) == L"Static" && !text.empty()) found = text;
  }
  return found;
}

TEST_F(Win32Test, MessageBoxesShowTextButtonsAndAnswer) {
  struct Case {
    ui::Icon icon;
    ui::Buttons buttons;
    int press;   // 0: press Escape
    int absent;  // a button the box must not have
    ui::Answer answer;
  };
  // A press of 0 sends Escape, which must give Ok for an Ok-only box and Cancel for an OkCancel
  // box.
  const Case cases[] = {
      {ui::Icon::Stop, ui::Buttons::Ok, IDOK, IDCANCEL, ui::Answer::Ok},
      {ui::Icon::Info, ui::Buttons::Ok, 0, IDNO, ui::Answer::Ok},
      {ui::Icon::Warning, ui::Buttons::OkCancel, IDCANCEL, IDYES, ui::Answer::Cancel},
      {ui::Icon::Warning, ui::Buttons::OkCancel, 0, IDNO, ui::Answer::Cancel},
      {ui::Icon::Question, ui::Buttons::YesNo, IDYES, IDOK, ui::Answer::Yes},
      {ui::Icon::None, ui::Buttons::YesNo, IDNO, IDCANCEL, ui::Answer::No},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    std::string caption, text;
    // Starts true, so the check below also fails if the handler never ran.
    bool hasAbsent = true;
    WhenOpen([&](HWND box) {
      caption = Text(box);
      text = BoxText(box);
      hasAbsent = Item(box, c.absent) != nullptr;
      if (c.press == 0) {
        PostKey(box, VK_ESCAPE);
      } else {
        Click(box, c.press);
      }
    });
    const ui::Answer answer =
        ui::ShowMessage("Line one\r\nline two.", "  CAPTION", c.icon, c.buttons);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(caption, "  CAPTION");
    EXPECT_EQ(text, "Line one\r\nline two.");
    EXPECT_FALSE(hasAbsent);
  }
}

ui::FileDialogRequest Request(bool save, const std::string& folder) {
  ui::FileDialogRequest request;
  request.save = save;
  request.title = save ? "Save it" : "Open it";
  request.folder = folder;
  // Filter entries are pairs of name and pattern separated by '|', and the list ends with an empty
  // pair.
  request.filter = "Text files (*.txt)|*.txt|All files (*.*)|*.*||";
  request.defaultExtension = "txt";
  request.options = {"hidereadonly", "nochangedir"};
  return request;
}

// The file name field of the system's dialog.
HWND FileNameField(HWND dialog) {
  constexpr int kFileNameCombo = 0x47c;  // cmb13
  constexpr int kFileNameEdit = 0x480;   // edt1
  // The file name field is the Edit inside the combo box when there is one, else the combo itself.
  // Without a combo box it is the plain edit control.
  HWND field = Item(dialog, kFileNameCombo);
  if (field) {
    HWND edit = ::FindWindowExW(field, nullptr, L"Edit", nullptr);
    return edit ? edit : field;
  }
  return Item(dialog, kFileNameEdit);
}

TEST_F(Win32Test, FileDialogsCancelOrChooseAFileAndWriteTheirSnapshots) {
  TempFolder folder;
  WriteFile(folder.File("there.txt"), "x");
  TempFolder pictures;
  EnvGuard env;
  env.Set("KORA_IE_SNAPSHOTS", pictures.path());
  struct Case {
    bool save;
    std::string typed;  // empty: cancel
    std::optional<std::string> answer;
  };
  const Case cases[] = {
      {false, "", std::nullopt},
      {true, "", std::nullopt},
      {false, "there.txt", folder.File("there.txt")},
      {true, "new", folder.File("new.txt")},  // the default extension added
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed + (c.save ? " save" : " open"));
    std::string title;
    WhenOpen([&](HWND dialog) {
      title = Text(dialog);
      // After the snapshot, which is taken once the dialog is shown.
      Later(200, [&c, dialog] {
        if (c.typed.empty()) {
          Click(dialog, IDCANCEL);
          return;
        }
        HWND field = FileNameField(dialog);
        ASSERT_NE(field, nullptr);
        ::SetWindowTextW(field, platform::win32::Widen(c.typed).c_str());
        Click(dialog, IDOK);
      });
    });
    const std::optional<std::string> chosen = ui::ShowFileDialog(Request(c.save, folder.path()));
    EXPECT_EQ(title, c.save ? "Save it" : "Open it");
    ASSERT_EQ(chosen.has_value(), c.answer.has_value());
    if (chosen) {
      // SameFile covers a path spelled differently for an existing file. Plain equality is needed
      // for "new.txt", which the save dialog names but never creates.
      EXPECT_TRUE(platform::SameFile(*chosen, *c.answer) || *chosen == *c.answer) << *chosen;
    }
  }
  // Two open and two save dialogs ran, and each kind numbers its snapshots from 1.
  for (const char* name : {"open-1.png", "open-2.png", "save-1.png", "save-2.png"}) {
    SCOPED_TRACE(name);
    const Picture picture = ReadPicture(pictures.File(name));
    ASSERT_GT(picture.width, 0) << "not a picture";
    EXPECT_GT(ColourCount(picture), 4u) << "the snapshot looks empty";
  }
}

TEST_F(Win32Test, WaitCursorNestsAndBringsBackTheCursorBefore) {
  HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
  HCURSOR wait = ::LoadCursorW(nullptr, IDC_WAIT);
  ::SetCursor(arrow);
  {
    ui::WaitCursor outer;
    EXPECT_EQ(::GetCursor(), wait);
    { ui::WaitCursor inner; }
    EXPECT_EQ(::GetCursor(), wait);
  }
  EXPECT_EQ(::GetCursor(), arrow);
  // Taking back a wait that was never shown leaves the cursor alone.
  ::SetCursor(arrow);
  ui::ActiveBackend().SetWaitCursor(false);
  EXPECT_EQ(::GetCursor(), arrow);
}

TEST_F(Win32Test, SnapshotsOfFormsAndBoxesCountOnAndShowTheWindow) {
  TempFolder pictures;
  EnvGuard env;
  env.Set("KORA_IE_SNAPSHOTS", pictures.path());
  // An existing 2006-1.png must be kept, and numbering goes on past it. Two runs of the form write
  // 2006-2 and 2006-3, and no 2006-4 may appear.
  WriteFile(pictures.File("2006-1.png"), "earlier");
  HWND shown = nullptr;
  RECT bounds{};
  for (int i = 0; i < 2; ++i) {
    forms::ErrorDialog dialog;
    dialog.text = "Something went wrong.";
    WhenOpen([&](HWND window) {
      shown = window;
      ::GetWindowRect(window, &bounds);
      // The box's snapshot is taken as it opens; answer it after.
      WhenOpen([](HWND box) { Later(300, [box] { Click(box, IDOK); }); });
      ui::ShowMessage("A box over the form", "Box", ui::Icon::Info);
      // Escape is posted only after ShowMessage has returned, so the form closes after its box.
      PostKey(window, VK_ESCAPE);
    });
    dialog.DoModal();
  }
  EXPECT_EQ(ReadFile(pictures.File("2006-1.png")), "earlier");
  for (const char* name : {"2006-2.png", "2006-3.png", "message-1.png", "message-2.png"}) {
    SCOPED_TRACE(name);
    const Picture picture = ReadPicture(pictures.File(name));
    ASSERT_GT(picture.width, 0) << "not a picture";
    EXPECT_GT(ColourCount(picture), 4u) << "the snapshot looks empty";
  }
  const Picture form = ReadPicture(pictures.File("2006-2.png"));
  // The form's snapshot must match the window's outer size, measured as it opened on the last
  // pass.
  EXPECT_EQ(form.width, bounds.right - bounds.left);
  EXPECT_EQ(form.height, bounds.bottom - bounds.top);
  EXPECT_FALSE(platform::PathExists(pictures.File("2006-4.png")));
}

}  // namespace
}  // namespace koraie::test
