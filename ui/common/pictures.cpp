#include "ui/common/pictures.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <initializer_list>

namespace vantrosel {
namespace {

// One picture of size x size pixels, four bytes each (RGBA, premultiplied), row by row; a
// null pixmap if the resource is missing or of another size.
QPixmap RawPicture(QLatin1String name, int size) {
  const QResource resource(QStringLiteral(":/icons/%1-%2.rgba").arg(name).arg(size));
  // The pictures are stored uncompressed, so this points into the executable, copying nothing.
  const QByteArray bytes = resource.uncompressedData();
  if (bytes.size() != qsizetype{size} * size * 4) return QPixmap();
  const QImage pixels(reinterpret_cast<const uchar*>(bytes.constData()), size, size, size * 4,
                      QImage::Format_RGBA8888_Premultiplied);
  // Converted to the screen's own format, a copy that no longer needs bytes.
  return QPixmap::fromImage(pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// One icon of fixed sizes: the icon takes the size asked for, or scales the nearest one.
QIcon Sized(QLatin1String name, std::initializer_list<int> sizes) {
  QIcon icon;
  for (const int size : sizes) {
    const QPixmap picture = RawPicture(name, size);
    if (!picture.isNull()) icon.addPixmap(picture);
  }
  return icon;
}

}  // namespace

QIcon ToolPicture(QLatin1String name) { return Sized(name, {16, 32}); }

QIcon ProgramIcon() { return Sized(QLatin1String("vantrosel"), {16, 32, 64}); }

}  // namespace vantrosel
