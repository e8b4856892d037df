/*
 * Converts dialog units to pixels from a font's measured base units, rounding each conversion half
 * away from zero through a 64-bit product.
 */
#include "ui/backends/qt/dialog_units.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace koraie::ui::qt {

namespace {

// a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
  long long product = static_cast<long long>(a) * b;
  long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

BaseUnits BaseUnitsFromExtent(int alphabetWidth, int charHeight) {
  // For example an alphabet 338 pixels wide gives 338/26 = 13 per letter pair, then (13+1)/2 = 7
  // pixels per character.
  return BaseUnits{(alphabetWidth / 26 + 1) / 2, charHeight};
}

BaseUnits MeasureBaseUnits(const QFont& font) {
  QFontMetrics metrics(font);
  int alphabet = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return BaseUnitsFromExtent(alphabet, metrics.height());
}

// Four units make one character, so 10 units at 7-pixel characters is 70/4 = 17.5, rounded to 18.
int HorizontalPixels(int units, const BaseUnits& base) { return MulDiv(units, base.charWidth, 4); }

int VerticalPixels(int units, const BaseUnits& base) { return MulDiv(units, base.charHeight, 8); }

Rect ToPixels(const Rect& units, const BaseUnits& base) {
  int left = HorizontalPixels(units.x, base);
  int top = VerticalPixels(units.y, base);
  int right = HorizontalPixels(units.x + units.width, base);
  int bottom = VerticalPixels(units.y + units.height, base);
  return Rect{left, top, right - left, bottom - top};
}

}  // namespace koraie::ui::qt
