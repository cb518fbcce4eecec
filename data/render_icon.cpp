// Renders an SVG to a square picture at build time: PNGs for the hicolor theme, and raw pixels
// for the pictures compiled into the program, so that the program decodes nothing at start-up.
// Usage: render_icon <in.svg> <out.png|out.argb> <size>
//        render_icon <in.svg> <out.ico> <size>,<size>,...   (the Windows program's icon)
// A .argb file holds the size x size pixels row by row, one 32-bit word each in the machine's
// byte order (0xAARRGGBB, colours premultiplied), without a header: the pixel format Qt draws
// pixmaps in, so the program takes the pictures as they are, converting nothing. Rendering through
// Qt's own SVG module keeps the pictures the same as Qt's SVG icon engine draws them.

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdint>
#include <cstdio>
#include <vector>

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

QImage Render(QSvgRenderer& renderer, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, size, size));
  return image;
}

void PutLe(QByteArray& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

// One icon image as Windows reads it: 256 px as PNG, smaller ones as a 32-bit DIB (bottom-up
// BGRA with an all-clear AND mask), which every Windows version and tool draws.
QByteArray IconImage(const QImage& image) {
  QByteArray data;
  if (image.width() >= 256) {
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
  }
  const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
  const int size = pixels.width();
  const int maskRow = ((size + 31) / 32) * 4;
  PutLe(data, 40, 4);        // BITMAPINFOHEADER
  PutLe(data, size, 4);      // width
  PutLe(data, size * 2, 4);  // height of colour and mask together
  PutLe(data, 1, 2);         // planes
  PutLe(data, 32, 2);        // bits per pixel
  PutLe(data, 0, 4);         // BI_RGB
  PutLe(data, static_cast<std::uint32_t>(size * size * 4 + maskRow * size), 4);
  PutLe(data, 0, 4);
  PutLe(data, 0, 4);
  PutLe(data, 0, 4);
  PutLe(data, 0, 4);
  for (int y = size - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < size; ++x) PutLe(data, row[x], 4);  // 0xAARRGGBB little-endian is BGRA
  }
  data.append(QByteArray(maskRow * size, '\0'));
  return data;
}

// An .ico holding the SVG at each of the sizes.
bool SaveIco(QSvgRenderer& renderer, const std::vector<int>& sizes, const QString& path) {
  std::vector<QByteArray> images;
  for (int size : sizes) images.push_back(IconImage(Render(renderer, size)));
  QByteArray out;
  PutLe(out, 0, 2);
  PutLe(out, 1, 2);  // an icon, not a cursor
  PutLe(out, static_cast<std::uint32_t>(sizes.size()), 2);
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const int side = sizes[i] >= 256 ? 0 : sizes[i];  // 0 stands for 256
    PutLe(out, static_cast<std::uint32_t>(side), 1);
    PutLe(out, static_cast<std::uint32_t>(side), 1);
    PutLe(out, 0, 1);  // no palette
    PutLe(out, 0, 1);
    PutLe(out, 1, 2);   // planes
    PutLe(out, 32, 2);  // bits per pixel
    PutLe(out, static_cast<std::uint32_t>(images[i].size()), 4);
    PutLe(out, offset, 4);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const QByteArray& image : images) out.append(image);
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(out) == out.size() &&
         file.flush();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr,
                 "usage: render_icon <in.svg> <out.png|out.argb|out.ico> <size>[,<size>...]\n");
    return 2;
  }
  // No window is ever shown; the offscreen platform keeps the tool usable without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString out = QString::fromLocal8Bit(argv[2]);
  const bool ico = out.endsWith(QLatin1String(".ico"));
  std::vector<int> sizes;
  for (const QString& part : QString::fromLocal8Bit(argv[3]).split(QLatin1Char(','))) {
    bool sizeOk = false;
    const int size = part.toInt(&sizeOk);
    if (!sizeOk || size < 1 || size > (ico ? 256 : 4096)) {
      std::fprintf(stderr, "render_icon: bad size %s\n", argv[3]);
      return 2;
    }
    sizes.push_back(size);
  }
  if (sizes.size() != 1 && !ico) {
    std::fprintf(stderr, "render_icon: only an .ico takes more than one size\n");
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  const QImage image = ico ? QImage() : Render(renderer, sizes.front());
  const bool saved = ico                                    ? SaveIco(renderer, sizes, out)
                     : out.endsWith(QLatin1String(".argb")) ? SaveRaw(image, out)
                                                            : image.save(out, "PNG");
  if (!saved) {
    std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
