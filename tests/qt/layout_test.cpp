// Layout from dialog units, the snapshots of every form, and the drawn icon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "every_form.h"
#include "forms/message_forms.h"
#include "platform/files.h"
#include "qt_session.h"
#include "support/test_support.h"
#include "test_form.h"
#include "ui/backends/qt/dialog_units.h"
#include "ui/backends/qt/folder_icon.h"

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

// Controls outside the window, and push buttons, radios and check boxes that
// overlap another such button.
std::vector<std::string> LayoutFaults(QWidget& window) {
  std::vector<std::string> faults;
  std::vector<QAbstractButton*> buttons;
  for (QWidget* child : window.findChildren<QWidget*>()) {
    if (!child->objectName().startsWith("control-") || child->parentWidget() != &window) continue;
    const std::string name = child->objectName().toStdString();
    if (!window.rect().contains(child->geometry())) faults.push_back(name + " lies outside");
    if (auto* button = qobject_cast<QAbstractButton*>(child)) buttons.push_back(button);
  }
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      if (buttons[i]->geometry().intersects(buttons[j]->geometry())) {
        faults.push_back(buttons[i]->objectName().toStdString() + " overlaps " +
                         buttons[j]->objectName().toStdString());
      }
    }
  }
  return faults;
}

TEST_F(QtTest, EveryFormIsLaidOutInsideItselfAndWritesItsSnapshot) {
  TempFolder pictures;
  EnvGuard env;
  env.Set("KORA_IE_SNAPSHOTS", pictures.path());
  // KORAIE_REVIEW_SNAPSHOTS=DIR keeps a copy of the pictures for a reviewer.
  const char* review = std::getenv("KORAIE_REVIEW_SNAPSHOTS");
  for (const FormCase& c : EveryForm("/usr/share")) {
    SCOPED_TRACE(c.templateId);
    std::unique_ptr<ui::Form> form = c.make();
    QSize windowSize;
    std::vector<std::string> faults;
    WhenOpen([&](QWidget& window) {
      windowSize = window.size();
      faults = LayoutFaults(window);
      QTest::keyClick(&window, Qt::Key_Escape);
    });
    form->DoModal();
    EXPECT_EQ(faults, std::vector<std::string>{});
    const std::string png = pictures.File(std::to_string(c.templateId) + "-1.png");
    QImage image(QString::fromStdString(png));
    ASSERT_FALSE(image.isNull()) << png;
    EXPECT_EQ(image.size(), windowSize);
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
      for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 4u) << "the snapshot looks empty";
    if (review) image.save(QString::fromStdString(std::string(review) + "/" + std::to_string(c.templateId) + ".png"));
  }
}

TEST_F(QtTest, SnapshotsCountOnAndKeepEarlierOnes) {
  TempFolder pictures;
  EnvGuard env;
  env.Set("KORA_IE_SNAPSHOTS", pictures.path());
  WriteFile(pictures.File("2006-1.png"), "earlier");
  for (int i = 0; i < 2; ++i) {
    forms::ErrorDialog dialog;
    WhenOpen([](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
    dialog.DoModal();
  }
  EXPECT_EQ(ReadFile(pictures.File("2006-1.png")), "earlier");
  EXPECT_TRUE(platform::PathExists(pictures.File("2006-2.png")));
  EXPECT_TRUE(platform::PathExists(pictures.File("2006-3.png")));
  EXPECT_FALSE(platform::PathExists(pictures.File("2006-4.png")));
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

TEST_F(QtTest, IconButtonShowsTheFolder) {
  TestForm form;
  bool hasIcon = false;
  WhenOpen([&](QWidget& window) {
    hasIcon = !ControlWidget<QPushButton>(window, kIcon)->icon().isNull();
    QTest::keyClick(&window, Qt::Key_Escape);
  });
  form.DoModal();
  EXPECT_TRUE(hasIcon);
  EXPECT_TRUE(ui::qt::TemplateIcon(1234).isNull());
}

TEST_F(QtTest, FolderIconIsOutlinedFilledAndTransparentAround) {
  struct Case {
    int size;
    QColor fill;
  };
  for (const Case& c : {Case{32, QColor(255, 221, 64)}, Case{16, QColor(200, 200, 200)}}) {
    SCOPED_TRACE(c.size);
    QImage image = ui::qt::DrawFolder(c.size).toImage();
    ASSERT_EQ(image.size(), QSize(c.size, c.size));
    const int s = c.size;
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);              // around: transparent
    EXPECT_EQ(qAlpha(image.pixel(s - 1, 0)), 0);          // right of the tab
    EXPECT_EQ(qAlpha(image.pixel(s * 3 / 4, s / 4 - 1)), 0);  // above the body, right of the tab
    EXPECT_EQ(QColor(image.pixel(s / 2, s * 3 / 4)).rgb(), c.fill.rgb());  // body
    EXPECT_EQ(QColor(image.pixel(s / 4, s / 4)).rgb(), c.fill.rgb());      // tab
    // The outline: a dark pixel on the left edge of the body.
    bool dark = false;
    for (int x = 0; x < s / 4; ++x) dark = dark || qGray(image.pixel(x, s * 3 / 4)) < 80;
    EXPECT_TRUE(dark);
  }
}

}  // namespace
}  // namespace koraie::test
