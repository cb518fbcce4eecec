#include "ui/common/window_printing.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>

namespace vantrosel {

bool PrintClientArea(QPrinter& printer, QWidget& clientArea) {
  // The image as displayed, at the screen's own pixel density.
  const QPixmap image = clientArea.grab();
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Small bold digits must stay sharp: no lossy compression of the image.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  const double screenDpiX = clientArea.logicalDpiX() > 0 ? clientArea.logicalDpiX() : 96;
  const double screenDpiY = clientArea.logicalDpiY() > 0 ? clientArea.logicalDpiY() : 96;
  const QRectF onPage(0, 0, clientArea.width() * printer.logicalDpiX() / screenDpiX,
                      clientArea.height() * printer.logicalDpiY() / screenDpiY);
  // The painter's origin is the top-left corner of the page's printable area.
  painter.drawPixmap(onPage, image, QRectF(image.rect()));
  return painter.end();
}

}  // namespace vantrosel
