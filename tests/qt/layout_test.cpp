// Layout from dialog units and the dialog font; what every window backend
// shares is in tests/ui/window_suite.
#include <gtest/gtest.h>

#include <map>

#include <QComboBox>
#include <QTest>

#include "forms/message_forms.h"
#include "qt_session.h"
#include "test_form.h"
#include "ui/backends/qt/dialog_units.h"

namespace koraie::test {
namespace {

using ui::qt::BaseUnits;

TEST(DialogUnits, ConvertLikeTheClassicDialogManager) {
  // The classic 8-point dialog font: 6 by 13 pixels.
  const BaseUnits classic = ui::qt::BaseUnitsFromExtent(311, 13);
  EXPECT_EQ(classic.charWidth, 6);
  EXPECT_EQ(classic.charHeight, 13);
  struct Case {
    ui::Rect units;
    ui::Rect pixels;
  };
  const Case cases[] = {
      {{0, 0, 185, 85}, {0, 0, 278, 138}},   // the save prompt's size
      {{7, 64, 50, 14}, {11, 104, 75, 23}},  // its FILE button
      {{63, 64, 50, 14}, {95, 104, 75, 23}},  // Quit, right beside it
      {{1, 1, 1, 1}, {2, 2, 1, 1}},          // edges rounded half up, each on its own
  };
  for (const Case& c : cases) {
    ui::Rect px = ui::qt::ToPixels(c.units, classic);
    EXPECT_EQ(px.x, c.pixels.x);
    EXPECT_EQ(px.y, c.pixels.y);
    EXPECT_EQ(px.width, c.pixels.width);
    EXPECT_EQ(px.height, c.pixels.height);
  }
  // Touching in dialog units stays touching in pixels.
  const BaseUnits odd{7, 15};
  ui::Rect left = ui::qt::ToPixels({3, 3, 21, 11}, odd);
  ui::Rect right = ui::qt::ToPixels({24, 14, 21, 11}, odd);
  EXPECT_EQ(left.x + left.width, right.x);
  EXPECT_EQ(left.y + left.height, right.y);
}

TEST_F(QtTest, ControlsSitAtTheirDialogUnitRectangles) {
  TestForm form;
  BaseUnits units;
  std::map<int, QRect> placed;
  int closedComboHeight = 0;
  WhenOpen([&](QWidget& window) {
    units = ui::qt::MeasureBaseUnits(window.font());
    for (int id : {int{ui::kIdOk}, int{kName}, int{kList}, int{kGroup}}) {
      placed[id] = ControlWidget<QWidget>(window, id)->geometry();
    }
    closedComboHeight = ControlWidget<QComboBox>(window, kDropDown)->height();
    QTest::keyClick(&window, Qt::Key_Escape);
  });
  form.DoModal();
  ASSERT_GT(units.charWidth, 0);
  for (const auto& [id, rect] : placed) {
    SCOPED_TRACE(id);
    ui::Rect expected = ui::qt::ToPixels(form.Template().Find(id)->rect, units);
    EXPECT_EQ(rect, QRect(expected.x, expected.y, expected.width, expected.height));
  }
  // A drop-down list's template height is that of its opened list.
  EXPECT_LT(closedComboHeight, ui::qt::VerticalPixels(60, units));
  EXPECT_GT(closedComboHeight, units.charHeight);
}

TEST_F(QtTest, TemplatesEightPointFontIsTheDesktopFontAtEightPoints) {
  forms::ErrorDialog dialog;
  QFont font;
  WhenOpen([&](QWidget& window) {
    font = window.font();
    QTest::keyClick(&window, Qt::Key_Escape);
  });
  dialog.DoModal();
  EXPECT_EQ(font.pointSize(), 8);
  EXPECT_EQ(font.family(), QApplication::font().family());
}

}  // namespace
}  // namespace koraie::test
