// Renders an SVG to a square picture at build time: PNGs for the hicolor theme, and raw pixels
// for the pictures compiled into the program, so that the program decodes nothing at start-up.
// Usage: render_icon <in.svg> <out.png|out.argb> <size>
// A .argb file holds the size x size pixels row by row, one 32-bit word each in the machine's
// byte order (0xAARRGGBB, colours premultiplied), without a header: the pixel format Qt draws
// pixmaps in, so the program takes the pictures as they are, converting nothing. Rendering through
// Qt's own SVG module keeps the pictures the same as Qt's SVG icon engine draws them.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

namespace {

bool SaveRaw(const QImage& image, const QString& path) {
  const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const qsizetype rowBytes = qsizetype{pixels.width()} * 4;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const char*>(pixels.constScanLine(y));
    if (file.write(row, rowBytes) != rowBytes) return false;
  }
  return file.flush();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_icon <in.svg> <out.png|out.argb> <size>\n");
    return 2;
  }
  // No window is ever shown; the offscreen platform keeps the tool usable without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  bool sizeOk = false;
  const int size = QString::fromLocal8Bit(argv[3]).toInt(&sizeOk);
  if (!sizeOk || size < 1 || size > 4096) {
    std::fprintf(stderr, "render_icon: bad size %s\n", argv[3]);
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
  }
  const QString out = QString::fromLocal8Bit(argv[2]);
  const bool saved =
      out.endsWith(QLatin1String(".argb")) ? SaveRaw(image, out) : image.save(out, "PNG");
  if (!saved) {
    std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
