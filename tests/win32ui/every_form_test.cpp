// Every form of the library rendered by the native backend: each control
// inside the dialog, no two buttons on top of each other, and a snapshot
// that shows the dialog.
#include <gtest/gtest.h>

#include <cstdlib>

#include "every_form.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "support/test_support.h"
#include "win32_session.h"

namespace koraie::test {
namespace {

bool IsButton(HWND window) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  const LONG type = ::GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
  return std::wstring(name) == L"Button" && type != BS_GROUPBOX;
}

// Controls outside the dialog's client area, and buttons, radios and check
// boxes that overlap another such button.
std::vector<std::string> LayoutFaults(HWND dialog) {
  std::vector<std::string> faults;
  RECT client{};
  ::GetClientRect(dialog, &client);
  std::vector<std::pair<int, RECT>> buttons;
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (!Shown(child)) continue;
    RECT rect{};
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    const int id = ::GetDlgCtrlID(child);
    const std::string name = "control " + std::to_string(id) + " \"" + Text(child) + "\"";
    if (rect.left < 0 || rect.top < 0 || rect.right > client.right || rect.bottom > client.bottom) {
      faults.push_back(name + " lies outside");
    }
    if (IsButton(child)) buttons.push_back({id, rect});
  }
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      RECT overlap{};
      if (::IntersectRect(&overlap, &buttons[i].second, &buttons[j].second)) {
        faults.push_back("control " + std::to_string(buttons[i].first) + " overlaps " +
                         std::to_string(buttons[j].first));
      }
    }
  }
  return faults;
}

TEST_F(Win32Test, EveryFormIsLaidOutInsideItselfAndWritesItsSnapshot) {
  TempFolder pictures;
  EnvGuard env;
  env.Set("KORA_IE_SNAPSHOTS", pictures.path());
  // KORAIE_REVIEW_SNAPSHOTS=DIR keeps a copy of the pictures for a reviewer.
  const std::string review = platform::GetEnv("KORAIE_REVIEW_SNAPSHOTS").value_or("");
  TempFolder start;
  for (const FormCase& c : EveryForm(start.path())) {
    SCOPED_TRACE(c.templateId);
    std::unique_ptr<ui::Form> form = c.make();
    std::vector<std::string> faults;
    RECT bounds{};
    WhenOpen([&](HWND dialog) {
      ::GetWindowRect(dialog, &bounds);
      faults = LayoutFaults(dialog);
      PostKey(dialog, VK_ESCAPE);
    });
    form->DoModal();
    EXPECT_EQ(faults, std::vector<std::string>{});
    const std::string png = pictures.File(std::to_string(c.templateId) + "-1.png");
    const Picture picture = ReadPicture(png);
    ASSERT_GT(picture.width, 0) << png;
    EXPECT_EQ(picture.width, bounds.right - bounds.left);
    EXPECT_EQ(picture.height, bounds.bottom - bounds.top);
    EXPECT_GT(ColourCount(picture), 4u) << "the snapshot looks empty";
    if (!review.empty()) {
      WriteFile(review + "\\" + std::to_string(c.templateId) + ".png", ReadFile(png));
    }
  }
}

}  // namespace
}  // namespace koraie::test
