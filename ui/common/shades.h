#pragma once
// The classic raised and sunken edges of panels, bevels and spin halves, drawn as filled
// strips one pixel wide. Qt's raster engine strokes every line as a path, about 50 000
// instructions a line, and the first paint draws some forty of them; a filled strip costs a
// tenth of that and, on a screen at 100 %, lights exactly the same pixels. Elsewhere
// (printing, other scales, where Qt's lines lie half a pixel off the grid) the edges are Qt's
// own lines.

#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;

namespace vantrosel {

// True where a strip lights the same pixels as Qt's line: the raster engine, unscaled and
// moved by whole pixels only.
bool StripsMatchLines(const QPainter& painter);

// qDrawShadePanel with a line width of 1 and no fill: light top and left edges and dark
// bottom and right ones, the other way round when sunken.
void DrawShadePanel(QPainter& painter, const QRect& rect, const QPalette& palette, bool sunken);

// qDrawWinButton without a fill: the two-pixel edges of a classic button.
void DrawWinButton(QPainter& painter, const QRect& rect, const QPalette& palette, bool sunken);

// One horizontal line from (left, y) to (right, y) in colour, one pixel wide.
void DrawHorizontalEdge(QPainter& painter, int left, int right, int y, const QColor& colour);

}  // namespace vantrosel
