/*
 * Draws folder pixmaps in code and turns template icon ids into icons. TemplateIcon gives the
 * folder id one 16-pixel and one 32-pixel pixmap, so Qt can pick the one nearest the size a button
 * asks for; any other id gets an icon with no pixmaps.
 */
#include "ui/backends/qt/folder_icon.h"

#include <QColor>
#include <QPainter>
#include <QPolygonF>

namespace koraie::ui::qt {

QPixmap DrawFolder(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  // Proportions of a 32-pixel folder; smaller sizes scale them.
  const qreal s = size / 32.0;
  const qreal left = 2 * s, right = 29.5 * s;
  const qreal tabTop = 6 * s, tabRight = 13 * s, bodyTop = 10 * s, bottom = 26.5 * s;
  // The outline starts at the tab's lower left, with a one-unit bevel at each upper tab corner. It
  // steps down at tabRight to the body's top, then runs around the body; at size 16, s is 0.5, so
  // the right edge lands at 14.75.
  QPolygonF outline;
  outline << QPointF(left, tabTop + 1 * s) << QPointF(left + 1 * s, tabTop)
          << QPointF(tabRight - 1 * s, tabTop) << QPointF(tabRight, bodyTop - 1 * s)
          << QPointF(tabRight, bodyTop) << QPointF(right, bodyTop) << QPointF(right, bottom)
          << QPointF(left, bottom);
  // From 24 pixels up the folder is yellow, antialiased and drawn with a 1.5 pen; below that it is
  // grey, not antialiased, with a 1.0 pen.
  const QColor fill = size >= 24 ? QColor(255, 221, 64) : QColor(200, 200, 200);
  painter.setRenderHint(QPainter::Antialiasing, size >= 24);
  painter.setPen(QPen(Qt::black, size >= 24 ? 1.5 : 1.0));
  painter.setBrush(fill);
  painter.drawPolygon(outline);
  // The fold between tab and body.
  painter.drawLine(QPointF(left, bodyTop + 2 * s), QPointF(right, bodyTop + 2 * s));
  return pixmap;
}

QIcon TemplateIcon(int iconId) {
  QIcon icon;
  if (iconId == kFolderIconId) {
    icon.addPixmap(DrawFolder(16));
    icon.addPixmap(DrawFolder(32));
  }
  return icon;
}

}  // namespace koraie::ui::qt
