// The edges drawn as strips light exactly the pixels Qt's own line drawing lights, raised and
// sunken, at every size the windows use and at the screen scales people run.

#include <gtest/gtest.h>
#include <qdrawutil.h>

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <functional>
#include <string>

#include "ui/common/shades.h"

namespace vantrosel {
namespace {

QPalette DistinctPalette() {
  QPalette palette;
  palette.setColor(QPalette::Light, QColor(250, 240, 10));
  palette.setColor(QPalette::Dark, QColor(20, 30, 200));
  palette.setColor(QPalette::Shadow, QColor(200, 20, 30));
  palette.setColor(QPalette::Button, QColor(30, 200, 40));
  return palette;
}

QImage Drawn(QSize size, double scale, const std::function<void(QPainter&)>& draw) {
  QImage image((QSizeF(size) * scale).toSize() + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(QColor(255, 0, 255));
  QPainter painter(&image);
  painter.translate(2, 2);  // room around the edges, so that a stray pixel shows
  draw(painter);
  return image;
}

// Empty when both images are the same, else where and how they first differ.
std::string Difference(const QImage& qt, const QImage& strips) {
  if (qt.size() != strips.size()) return "sizes differ";
  for (int y = 0; y < qt.height(); ++y) {
    for (int x = 0; x < qt.width(); ++x) {
      if (qt.pixel(x, y) != strips.pixel(x, y)) {
        return "first at device pixel (" + std::to_string(x) + ", " + std::to_string(y) + "): Qt " +
               QColor(qt.pixel(x, y)).name().toStdString() + ", strips " +
               QColor(strips.pixel(x, y)).name().toStdString();
      }
    }
  }
  return "";
}

struct Case {
  QSize size;
  double scale;
};

class Shades : public ::testing::TestWithParam<Case> {};

TEST_P(Shades, StripsLightTheSamePixelsAsQtsLines) {
  const Case c = GetParam();
  const QPalette palette = DistinctPalette();
  const QRect rect(QPoint(0, 0), c.size);
  for (const bool sunken : {false, true}) {
    EXPECT_EQ(
        Difference(
            Drawn(c.size, c.scale,
                  [&](QPainter& p) { qDrawShadePanel(&p, rect, palette, sunken, 1, nullptr); }),
            Drawn(c.size, c.scale, [&](QPainter& p) { DrawShadePanel(p, rect, palette, sunken); })),
        "")
        << "panel, sunken " << sunken;
    EXPECT_EQ(
        Difference(
            Drawn(c.size, c.scale,
                  [&](QPainter& p) { qDrawWinButton(&p, rect, palette, sunken, nullptr); }),
            Drawn(c.size, c.scale, [&](QPainter& p) { DrawWinButton(p, rect, palette, sunken); })),
        "")
        << "button, sunken " << sunken;
  }
  // At scales that are no whole number a divider's edges take whole device rows of their own
  // (DividerEdgesShowInsideTheirWidget).
  if (c.scale != std::round(c.scale)) return;
  const QColor colour(10, 120, 90);
  EXPECT_EQ(Difference(Drawn(c.size, c.scale,
                             [&](QPainter& p) {
                               p.setPen(colour);
                               p.drawLine(0, 1, c.size.width() - 1, 1);
                             }),
                       Drawn(c.size, c.scale,
                             [&](QPainter& p) {
                               DrawHorizontalEdge(p, 0, c.size.width() - 1, 1, colour);
                             })),
            "")
      << "edge";
}

// A divider's dark row above its light one, each in at least one row of device pixels, where
// its widget begins half a device pixel into a row and its paint is clipped to the widget's
// whole rows (the main window's dividers at 150 %, placed by a window manager).
TEST(Shades, DividerEdgesShowInsideTheirWidget) {
  const QColor dark(20, 30, 200), light(250, 240, 10);
  for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
    for (const int offset : {0, 1, 3}) {
      SCOPED_TRACE(std::to_string(scale) + " at " + std::to_string(offset));
      const QImage image = Drawn(QSize(40, 8), scale, [&](QPainter& p) {
        p.translate(0, offset);
        // As Qt clips a widget: to the whole device rows of its rectangle.
        const QTransform device = p.deviceTransform();
        const int top = qRound(device.dy()), bottom = qRound(device.dy() + 4 * scale);
        p.setClipRect(QRectF(0, (top - device.dy()) / scale, 40, (bottom - top) / scale));
        DrawHorizontalEdge(p, 0, 39, 0, dark);
        DrawHorizontalEdge(p, 0, 39, 1, light);
      });
      std::string rows;
      for (int y = 0; y < image.height(); ++y) {
        const QColor seen = image.pixelColor(image.width() / 2, y);
        rows += seen == dark ? 'd' : seen == light ? 'l' : '.';
      }
      const std::size_t d = rows.find('d'), l = rows.find('l');
      ASSERT_NE(d, std::string::npos) << rows;
      ASSERT_NE(l, std::string::npos) << rows;
      EXPECT_EQ(rows.find_first_not_of('d', d), l) << rows;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SizesAndScales, Shades,
                         ::testing::Values(Case{{1, 1}, 1}, Case{{2, 2}, 1}, Case{{3, 6}, 1},
                                           Case{{5, 5}, 1}, Case{{16, 11}, 1}, Case{{478, 281}, 1},
                                           Case{{16, 11}, 2}, Case{{478, 25}, 2}, Case{{5, 5}, 3},
                                           Case{{16, 11}, 3}, Case{{16, 11}, 1.5},
                                           Case{{478, 2}, 1.25}));

}  // namespace
}  // namespace vantrosel
