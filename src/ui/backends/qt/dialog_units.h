#pragma once
// Dialog units to pixels, as the classic dialog manager converts them: a
// horizontal unit is a quarter of the font's average character width, a
// vertical unit an eighth of its character height.
#include "ui/template.h"

class QFont;

namespace koraie::ui::qt {

struct BaseUnits {
  int charWidth = 0;   // average character width in pixels
  int charHeight = 0;  // character cell height in pixels
};

// The average width the classic way: the width of the 52 letters A-Z a-z,
// halved and rounded per letter pair.
BaseUnits BaseUnitsFromExtent(int alphabetWidth, int charHeight);
BaseUnits MeasureBaseUnits(const QFont& font);

// Pixel rectangle of a dialog-unit rectangle; each edge is converted on its
// own, so controls that touch in dialog units touch in pixels.
Rect ToPixels(const Rect& units, const BaseUnits& base);
int HorizontalPixels(int units, const BaseUnits& base);
int VerticalPixels(int units, const BaseUnits& base);

}  // namespace koraie::ui::qt
