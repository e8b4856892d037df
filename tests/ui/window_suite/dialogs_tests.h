/*
 * A typed suite that WindowBackendTest runs against each window driver. Each test first queues a
 * WhenOpen callback for the next window the library opens, then calls the blocking library
 * function. The callback reads the window's title, text, buttons, size or layout and then answers,
 * presses a key or picks a file. Then() defers an action until after the snapshot that is taken
 * once the window shows. The tests check the returned answers and the PNG snapshots written to the
 * KORA_IE_SNAPSHOTS folder, numbered per name.
 */
#pragma once
// Message boxes, the open and save dialogs, the wait cursor, snapshots, every
// form of the library and the drawn folder icon, through a window backend.
#include <optional>
#include <string>
#include <vector>

#include "every_form.h"
#include "forms/message_forms.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "support/test_support.h"
#include "ui/backend.h"
#include "ui/dialogs.h"
#include "ui/template.h"
#include "window_suite/window_backend_test.h"

namespace koraie::test {

template <class Driver>
class WindowDialogs : public WindowBackendTest<Driver> {};

// Each test must also be listed in REGISTER_TYPED_TEST_SUITE_P at the end of the file.
TYPED_TEST_SUITE_P(WindowDialogs);

// Each icon paired with each set of buttons. Escape gives Ok on an Ok box and Cancel on an
// Ok/Cancel box. Texts with "\n" and "\r\n", and the caption with leading spaces, must come back
// unchanged.
TYPED_TEST_P(WindowDialogs, MessageBoxesShowTextButtonsAndAnswer) {
  struct Case {
    ui::Icon icon;
    ui::Buttons buttons;
    std::optional<ui::Answer> press;  // nothing: press Escape
    std::vector<ui::Answer> shown;
    ui::Answer answer;
    const char* text;
  };
  using ui::Answer;
  const Case cases[] = {
      {ui::Icon::Stop,
       ui::Buttons::Ok,
       Answer::Ok,
       {Answer::Ok},
       Answer::Ok,
       "A VKT Part Name is required!\n"},
      {ui::Icon::Info,
       ui::Buttons::Ok,
       std::nullopt,
       {Answer::Ok},
       Answer::Ok,
       "Line one\r\nline two."},
      {ui::Icon::Warning,
       ui::Buttons::OkCancel,
       Answer::Cancel,
       {Answer::Ok, Answer::Cancel},
       Answer::Cancel,
       "A VKT Part Name is required!\n"},
      {ui::Icon::Warning,
       ui::Buttons::OkCancel,
       std::nullopt,
       {Answer::Ok, Answer::Cancel},
       Answer::Cancel,
       "Line one\r\nline two."},
      {ui::Icon::Question,
       ui::Buttons::YesNo,
       Answer::Yes,
       {Answer::Yes, Answer::No},
       Answer::Yes,
       "A VKT Part Name is required!\n"},
      {ui::Icon::None,
       ui::Buttons::YesNo,
       Answer::No,
       {Answer::Yes, Answer::No},
       Answer::No,
       "Line one\r\nline two."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    std::string caption, text;
    std::vector<ui::Answer> shown;
    // The callback runs while ShowMessage blocks and fills the locals by reference, so they are
    // only checked after the call returns.
    this->WhenOpen([&](typename TypeParam::Window box) {
      caption = this->Title(box);
      text = this->BoxText(box);
      shown = this->BoxButtons(box);
      if (c.press) {
        this->Answer(box, *c.press);
      } else {
        this->PressKey(box, ui::kIdNone, Key::Escape);
      }
    });
    EXPECT_EQ(ui::ShowMessage(c.text, "  CAPTION", c.icon, c.buttons), c.answer);
    EXPECT_EQ(caption, "  CAPTION");
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(shown, c.shown);
  }
}

TYPED_TEST_P(WindowDialogs, ReturnGivesTheDefaultAnswer) {
  for (ui::Buttons buttons : {ui::Buttons::Ok, ui::Buttons::OkCancel, ui::Buttons::YesNo}) {
    this->WhenOpen(
        [this](typename TypeParam::Window box) { this->PressKey(box, ui::kIdNone, Key::Return); });
    // Return gives Yes on a Yes/No box and Ok on the others.
    ui::Answer expected = buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
    EXPECT_EQ(ui::ShowMessage("Sure?", "Question", ui::Icon::Question, buttons), expected);
  }
}

// Cases: cancelling either dialog gives no path; typing "there.txt" opens that file; saving "new"
// gains ".txt" from defaultExtension; saving "old" returns the existing old.txt directly, since no
// overwrite option is set.
TYPED_TEST_P(WindowDialogs, FileDialogsCancelOrChooseAFileAndWriteTheirSnapshots) {
  TempFolder folder;
  WriteFile(folder.File("there.txt"), "x");
  WriteFile(folder.File("old.txt"), "x");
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
      {true, "old", folder.File("old.txt")},  // no overwrite prompt asked for
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed + (c.save ? " save" : " open"));
    ui::FileDialogRequest request;
    request.save = c.save;
    request.title = c.save ? "Save it" : "Open it";
    request.folder = folder.path();
    // Description and pattern alternate, separated by "|", and "||" ends the list.
    request.filter = "Text files (*.txt)|*.txt|All files (*.*)|*.*||";
    request.defaultExtension = "txt";
    request.options = {"hidereadonly", "nochangedir"};
    std::string title;
    this->WhenOpen([&](typename TypeParam::Window dialog) {
      title = this->Title(dialog);
      // After the snapshot, which is taken once the dialog is shown.
      this->Then([&, dialog] {
        if (c.typed.empty()) {
          this->CancelFileDialog(dialog);
        } else {
          this->ChooseFile(dialog, c.typed);
        }
      });
    });
    const std::optional<std::string> chosen = ui::ShowFileDialog(request);
    EXPECT_EQ(title, c.save ? "Save it" : "Open it");
    ASSERT_EQ(chosen.has_value(), c.answer.has_value());
    if (chosen) {
      // Compared as a file or as text, since the dialog may spell the same path differently.
      EXPECT_TRUE(platform::SameFile(*chosen, *c.answer) || *chosen == *c.answer) << *chosen;
    }
  }
  // Snapshots are numbered per mode in the order the dialogs opened: two open and three save.
  for (const char* name : {"open-1.png", "open-2.png", "save-1.png", "save-2.png", "save-3.png"}) {
    SCOPED_TRACE(name);
    const SnapshotPicture picture = this->ReadSnapshot(pictures.File(name));
    ASSERT_GT(picture.width, 0) << "not a picture";
    EXPECT_GT(picture.colours, 4u) << "the snapshot looks empty";
  }
}

TYPED_TEST_P(WindowDialogs, WaitCursorNestsAndBringsBackTheCursorBefore) {
  // SetHostCursor sets a known cursor to compare against. The inner wait ending leaves the wait
  // shape, and the outer one ending restores the earlier cursor.
  this->SetHostCursor();
  const auto before = this->CurrentCursor();
  const auto wait = this->WaitCursorShape();
  ASSERT_NE(before, wait);
  {
    ui::WaitCursor outer;
    EXPECT_EQ(this->CurrentCursor(), wait);
    { ui::WaitCursor inner; }
    EXPECT_EQ(this->CurrentCursor(), wait);
  }
  EXPECT_EQ(this->CurrentCursor(), before);
  // Taking back a wait that was never shown leaves the host's cursor alone.
  ui::ActiveBackend().SetWaitCursor(false);
  EXPECT_EQ(this->CurrentCursor(), before);
  this->EndHostCursor();
}

// An existing 2006-1.png is left alone and the count moves past it. The two form runs write 2006-2
// and 2006-3, the two boxes write message-1 and message-2, and no 2006-4 appears. The form's
// picture matches the size of its window.
TYPED_TEST_P(WindowDialogs, SnapshotsOfFormsAndBoxesCountOnAndShowTheWindow) {
  TempFolder pictures;
  EnvGuard env;
  env.Set("KORA_IE_SNAPSHOTS", pictures.path());
  WriteFile(pictures.File("2006-1.png"), "earlier");
  WindowSize size;
  for (int i = 0; i < 2; ++i) {
    forms::ErrorDialog dialog;
    dialog.text = "Something went wrong.";
    this->WhenOpen([&](typename TypeParam::Window window) {
      size = this->SizeOf(window);
      // The box's snapshot is taken as it opens; answer it after.
      this->WhenOpen([this](typename TypeParam::Window box) {
        this->Then([this, box] { this->Answer(box, ui::Answer::Ok); });
      });
      ui::ShowMessage("A box over the form", "Box", ui::Icon::Info);
      this->PressKey(window, forms::ErrorDialog::kTextControl, Key::Escape);
    });
    dialog.DoModal();
  }
  EXPECT_EQ(ReadFile(pictures.File("2006-1.png")), "earlier");
  for (const char* name : {"2006-2.png", "2006-3.png", "message-1.png", "message-2.png"}) {
    SCOPED_TRACE(name);
    const SnapshotPicture picture = this->ReadSnapshot(pictures.File(name));
    ASSERT_GT(picture.width, 0) << "not a picture";
    EXPECT_GT(picture.colours, 4u) << "the snapshot looks empty";
  }
  const SnapshotPicture form = this->ReadSnapshot(pictures.File("2006-2.png"));
  EXPECT_EQ(form.width, size.width);
  EXPECT_EQ(form.height, size.height);
  EXPECT_FALSE(platform::PathExists(pictures.File("2006-4.png")));
}

// Every form from EveryForm is opened once and closed with Escape. Each must report no layout
// faults and write "<template id>-1.png" at the window's size. A copy goes to the review folder
// when that variable is set.
TYPED_TEST_P(WindowDialogs, EveryFormIsLaidOutInsideItselfAndWritesItsSnapshot) {
  TempFolder pictures;
  EnvGuard env;
  env.Set("KORA_IE_SNAPSHOTS", pictures.path());
  // KORAIE_REVIEW_SNAPSHOTS=DIR keeps a copy of the pictures for a reviewer.
  const std::string review = platform::GetEnv("KORAIE_REVIEW_SNAPSHOTS").value_or("");
  // The folder forms start in a folder with a few folders to show.
  TempFolder start;
  for (const char* name : {"drawings", "exports", "imports"}) {
    ASSERT_EQ(platform::MakeFolder(start.File(name)), 0) << name;
  }
  for (const FormCase& c : EveryForm(start.path())) {
    SCOPED_TRACE(c.templateId);
    std::unique_ptr<ui::Form> form = c.make();
    WindowSize size;
    std::vector<std::string> faults;
    this->WhenOpen([&](typename TypeParam::Window window) {
      size = this->SizeOf(window);
      faults = this->LayoutFaults(window);
      this->PressKey(window, ui::kIdNone, Key::Escape);
    });
    form->DoModal();
    EXPECT_EQ(faults, std::vector<std::string>{});
    const std::string png = pictures.File(std::to_string(c.templateId) + "-1.png");
    const SnapshotPicture picture = this->ReadSnapshot(png);
    ASSERT_GT(picture.width, 0) << png;
    EXPECT_EQ(picture.width, size.width);
    EXPECT_EQ(picture.height, size.height);
    EXPECT_GT(picture.colours, 4u) << "the snapshot looks empty";
    if (!review.empty()) {
      WriteFile(review + "/" + std::to_string(c.templateId) + ".png", ReadFile(png));
    }
  }
}

TYPED_TEST_P(WindowDialogs, FolderIconIsOutlinedFilledAndTransparentAround) {
  // Template icon id 1234 is not known. FolderIcon gives a lookup that returns nullopt for a
  // transparent pixel and otherwise the colour, read as 0xRRGGBB.
  EXPECT_FALSE(this->HasTemplateIcon(1234));
  struct Case {
    int size;
    unsigned fill;
  };
  for (const Case& c : {Case{32, 0xFFDD40u}, Case{16, 0xC8C8C8u}}) {
    SCOPED_TRACE(c.size);
    const Pixels pixel = this->FolderIcon(c.size);
    ASSERT_TRUE(pixel);
    // For size 32 the checks are transparent at (0,0), (31,0) and (24,7), with fill at the body
    // (16,24) and the tab (8,8); size 16 halves each point.
    const int s = c.size;
    EXPECT_EQ(pixel(0, 0), std::nullopt);                  // around: transparent
    EXPECT_EQ(pixel(s - 1, 0), std::nullopt);              // right of the tab
    EXPECT_EQ(pixel(s * 3 / 4, s / 4 - 1), std::nullopt);  // above the body, right of the tab
    EXPECT_EQ(pixel(s / 2, s * 3 / 4), c.fill);            // body
    EXPECT_EQ(pixel(s / 4, s / 4), c.fill);                // tab
    // The outline: a dark pixel on the left edge of the body.
    bool dark = false;
    // Scans the left quarter of the row at three quarters height; a pixel counts as dark when all
    // three channels are below 80.
    for (int x = 0; x < s / 4; ++x) {
      const std::optional<unsigned> colour = pixel(x, s * 3 / 4);
      dark = dark || (colour && ((*colour >> 16) & 0xFF) < 80 && ((*colour >> 8) & 0xFF) < 80 &&
                      (*colour & 0xFF) < 80);
    }
    EXPECT_TRUE(dark);
  }
}

REGISTER_TYPED_TEST_SUITE_P(WindowDialogs, MessageBoxesShowTextButtonsAndAnswer,
                            ReturnGivesTheDefaultAnswer,
                            FileDialogsCancelOrChooseAFileAndWriteTheirSnapshots,
                            WaitCursorNestsAndBringsBackTheCursorBefore,
                            SnapshotsOfFormsAndBoxesCountOnAndShowTheWindow,
                            EveryFormIsLaidOutInsideItselfAndWritesItsSnapshot,
                            FolderIconIsOutlinedFilledAndTransparentAround);

}  // namespace koraie::test
