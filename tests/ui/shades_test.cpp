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

INSTANTIATE_TEST_SUITE_P(SizesAndScales, Shades,
                         ::testing::Values(Case{{1, 1}, 1}, Case{{2, 2}, 1}, Case{{3, 6}, 1},
                                           Case{{5, 5}, 1}, Case{{16, 11}, 1}, Case{{478, 281}, 1},
                                           Case{{16, 11}, 2}, Case{{478, 25}, 2}, Case{{5, 5}, 3},
                                           Case{{16, 11}, 3}, Case{{16, 11}, 1.5},
                                           Case{{478, 2}, 1.25}));

}  // namespace
}  // namespace vantrosel
