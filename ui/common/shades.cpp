#include "ui/common/shades.h"

#include <qdrawutil.h>

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace vantrosel {
namespace {

bool Whole(double value) { return value == std::round(value); }

bool OnRaster(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  return engine != nullptr && engine->type() == QPaintEngine::Raster;
}

void Strip(QPainter& painter, int left, int top, int width, int height, const QColor& colour) {
  if (width > 0 && height > 0) painter.fillRect(left, top, width, height, colour);
}

}  // namespace

bool StripsMatchLines(const QPainter& painter) {
  if (!OnRaster(painter)) return false;
  // At other scales Qt centres its wider lines half a pixel off the pixel grid.
  const QTransform transform = painter.deviceTransform();
  return transform.type() <= QTransform::TxTranslate && Whole(transform.dx()) &&
         Whole(transform.dy());
}

void DrawShadePanel(QPainter& painter, const QRect& rect, const QPalette& palette, bool sunken) {
  const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
  if (!StripsMatchLines(painter) || w < 2 || h < 2) {
    qDrawShadePanel(&painter, rect, palette, sunken, 1, nullptr);
    return;
  }
  const QColor light = palette.light().color(), dark = palette.dark().color();
  const QColor& first = sunken ? dark : light;
  const QColor& second = sunken ? light : dark;
  // Top and left edges, then bottom and right, which win at the two corners they share.
  Strip(painter, x, y, w - 1, 1, first);
  Strip(painter, x, y, 1, h - 1, first);
  Strip(painter, x, y + h - 1, w, 1, second);
  Strip(painter, x + w - 1, y, 1, h - 1, second);
}

void DrawWinButton(QPainter& painter, const QRect& rect, const QPalette& palette, bool sunken) {
  const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
  // Below three pixels Qt leaves out its polylines of no length.
  if (!StripsMatchLines(painter) || w < 3 || h < 3) {
    qDrawWinButton(&painter, rect, palette, sunken, nullptr);
    return;
  }
  // The four colours of qDrawWinButton, outer top-left, outer bottom-right, inner top-left,
  // inner bottom-right.
  const QColor c1 = sunken ? palette.shadow().color() : palette.light().color();
  const QColor c2 = sunken ? palette.light().color() : palette.shadow().color();
  const QColor c3 = sunken ? palette.dark().color() : palette.button().color();
  const QColor c4 = sunken ? palette.button().color() : palette.dark().color();
  Strip(painter, x, y, 1, h - 1, c1);
  Strip(painter, x, y, w - 1, 1, c1);
  Strip(painter, x, y + h - 1, w, 1, c2);
  Strip(painter, x + w - 1, y, 1, h, c2);
  if (w > 4 && h > 4) {
    Strip(painter, x + 1, y + 1, 1, h - 3, c3);
    Strip(painter, x + 1, y + 1, w - 3, 1, c3);
    Strip(painter, x + 1, y + h - 2, w - 2, 1, c4);
    Strip(painter, x + w - 2, y + 1, 1, h - 2, c4);
  }
}

void DrawHorizontalEdge(QPainter& painter, int left, int right, int y, const QColor& colour) {
  if (StripsMatchLines(painter)) {
    Strip(painter, left, y, right - left + 1, 1, colour);
    return;
  }
  const QTransform transform = painter.deviceTransform();
  if (OnRaster(painter) && transform.type() == QTransform::TxScale &&
      transform.m11() == transform.m22() && transform.m11() > 1 && !Whole(transform.m11())) {
    // At 125 or 150 % a widget can begin half a device pixel into a row; Qt's line for its top
    // row then lies above the widget's first whole row, and a divider showed only its light
    // edge. Each edge takes the whole device rows its own row covers (at whole scales Qt's
    // lines keep rows of their own), given in logical units that fall on them.
    const double scale = transform.m11(), dx = transform.dx(), dy = transform.dy();
    const int top = qRound(dy + y * scale);
    const int bottom = std::max(top + 1, qRound(dy + (y + 1) * scale));
    const int from = qRound(dx + left * scale), to = qRound(dx + (right + 1) * scale);
    painter.fillRect(QRectF(QPointF((from - dx) / scale, (top - dy) / scale),
                            QPointF((to - dx) / scale, (bottom - dy) / scale)),
                     colour);
    return;
  }
  painter.setPen(colour);
  painter.drawLine(left, y, right, y);
}

}  // namespace vantrosel
