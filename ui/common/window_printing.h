#pragma once
// Printing a window as the crews see it: one page holding an image of the client area at the
// page's top-left corner, as large on paper as it is on screen.

class QPrinter;
class QWidget;

namespace vantrosel {

// Draws the client area as displayed onto one page of printer, scaled by the printer's
// pixels per inch over the screen's. Returns false when the printer could not be started.
bool PrintClientArea(QPrinter& printer, QWidget& clientArea);

}  // namespace vantrosel
