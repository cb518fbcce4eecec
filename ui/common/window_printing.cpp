#include "ui/common/window_printing.h"

#include <QFile>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QWidget>

namespace vantrosel {
namespace {

// Qt's PDF writer drops its write errors (a full disk, a file-size limit) and reports success;
// a whole PDF ends with its end-of-file mark.
bool EndsAsAPdf(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  constexpr qint64 kTail = 32;
  const qint64 size = file.size();  // 0 for a device, which is never read
  return size > kTail && file.seek(size - kTail) && file.read(kTail).contains("%%EOF");
}

}  // namespace

bool PrintClientArea(QPrinter& printer, QWidget& clientArea) {
  // The PDF's title and the name print queues show.
  printer.setDocName(clientArea.window()->windowTitle());
  const double screenDpiX = clientArea.logicalDpiX() > 0 ? clientArea.logicalDpiX() : 96;
  const double screenDpiY = clientArea.logicalDpiY() > 0 ? clientArea.logicalDpiY() : 96;
  // Qt renders widgets onto a printer through a bitmap; onto a picture they record their
  // drawing itself, texts as texts, which the printer then draws at its own resolution. The
  // scale is recorded too, so that each picture is drawn from its sharpest variant.
  QPicture page;
  {
    QPainter recorder(&page);
    recorder.scale(printer.logicalDpiX() / screenDpiX, printer.logicalDpiY() / screenDpiY);
    clientArea.render(&recorder, QPoint(), QRegion(),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
  }
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Small bold digits must stay sharp: no lossy compression of any picture.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  // A picture plays itself scaled from its own resolution to the printer's; its drawing is
  // already at the printer's scale. The origin is the top-left corner of the printable area.
  painter.scale(page.logicalDpiX() / double(printer.logicalDpiX()),
                page.logicalDpiY() / double(printer.logicalDpiY()));
  painter.drawPicture(0, 0, page);
  if (!painter.end()) return false;
  return printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty() ||
         EndsAsAPdf(printer.outputFileName());
}

}  // namespace vantrosel
