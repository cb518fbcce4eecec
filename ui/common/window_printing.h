#pragma once
// Printing a window as the crews see it: one page with the client area at the page's top-left
// corner, as large on paper as it is on screen, drawn at the printer's own resolution.

class QPrinter;
class QWidget;

namespace vantrosel {

// Draws the client area as displayed onto one page of printer, scaled by the printer's
// pixels per inch over the screen's: texts as text, pictures from their sharpest variant. The
// document takes the window's title. Returns false when the printer could not be started.
bool PrintClientArea(QPrinter& printer, QWidget& clientArea);

}  // namespace vantrosel
