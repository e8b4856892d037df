#include "ui/backends/win32/folder_icon.h"

namespace koraie::ui::win32 {

namespace {

// Draws the folder outline filled with `fill` on `dc`.
void DrawFolder(HDC dc, int size, COLORREF fill) {
  // Proportions of a 32-pixel folder; smaller sizes scale them.
  auto at = [size](double value) { return static_cast<int>(value * size / 32.0 + 0.5); };
  const int left = at(2), right = at(29.5), tabTop = at(6), tabRight = at(13);
  const int bodyTop = at(10), bottom = at(26.5), step = at(1) > 0 ? at(1) : 1;
  const POINT outline[] = {{left, tabTop + step},     {left + step, tabTop},
                           {tabRight - step, tabTop}, {tabRight, bodyTop - step},
                           {tabRight, bodyTop},       {right, bodyTop},
                           {right, bottom},           {left, bottom}};
  HPEN pen = ::CreatePen(PS_SOLID, size >= 24 ? 2 : 1, RGB(0, 0, 0));
  HBRUSH brush = ::CreateSolidBrush(fill);
  HGDIOBJ oldPen = ::SelectObject(dc, pen);
  HGDIOBJ oldBrush = ::SelectObject(dc, brush);
  ::Polygon(dc, outline, static_cast<int>(sizeof outline / sizeof outline[0]));
  // The fold between tab and body.
  ::MoveToEx(dc, left, bodyTop + 2 * step, nullptr);
  ::LineTo(dc, right, bodyTop + 2 * step);
  ::SelectObject(dc, oldBrush);
  ::SelectObject(dc, oldPen);
  ::DeleteObject(brush);
  ::DeleteObject(pen);
}

HICON MakeFolderIcon(int size) {
  HDC screen = ::GetDC(nullptr);
  HDC dc = ::CreateCompatibleDC(screen);
  HBITMAP colour = ::CreateCompatibleBitmap(screen, size, size);
  HBITMAP mask = ::CreateBitmap(size, size, 1, 1, nullptr);
  const COLORREF fill = size >= 24 ? RGB(255, 221, 64) : RGB(200, 200, 200);
  const RECT all{0, 0, size, size};

  // Colour: black around the folder (so that the mask's white shows the
  // background there), the folder drawn on it.
  HGDIOBJ old = ::SelectObject(dc, colour);
  ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  DrawFolder(dc, size, fill);
  // Mask: white (transparent) around, black where the folder is.
  ::SelectObject(dc, mask);
  ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  DrawFolder(dc, size, RGB(0, 0, 0));
  ::SelectObject(dc, old);

  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmMask = mask;
  info.hbmColor = colour;
  HICON icon = ::CreateIconIndirect(&info);
  ::DeleteObject(mask);
  ::DeleteObject(colour);
  ::DeleteDC(dc);
  ::ReleaseDC(nullptr, screen);
  return icon;
}

}  // namespace

HICON MakeTemplateIcon(int iconId, int size) {
  if (iconId != kFolderIconId || size <= 0) return nullptr;
  return MakeFolderIcon(size);
}

}  // namespace koraie::ui::win32
