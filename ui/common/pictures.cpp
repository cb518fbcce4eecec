#include "ui/common/pictures.h"

#include <QApplication>
#include <QByteArray>
#include <QIconEngine>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace vantrosel {
namespace {

// One picture of size x size pixels, one 32-bit word each (premultiplied ARGB in the machine's
// byte order), row by row; a null pixmap if the resource is missing or of another size.
QPixmap RawPicture(const QString& name, int size) {
  const QResource resource(QStringLiteral(":/icons/%1-%2.argb").arg(name).arg(size));
  // The pictures are stored uncompressed, so this points into the executable, copying nothing.
  const QByteArray bytes = resource.uncompressedData();
  if (bytes.size() != qsizetype{size} * size * 4) return QPixmap();
  // Already in the format pixmaps are drawn in: the pixmap takes a plain copy.
  return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(bytes.constData()), size, size,
                                   size * 4, QImage::Format_ARGB32_Premultiplied));
}

// The greyed (or otherwise marked) look the style gives a picture in another mode than Normal.
QPixmap InMode(const QPixmap& normal, QIcon::Mode mode) {
  if (mode == QIcon::Normal ||
      qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    return normal;
  }
  QStyleOption option;
  option.palette = QApplication::palette();
  return QApplication::style()->generatedIconPixmap(mode, normal, &option);
}

// Records the size the icon asks its engine for, to learn what the toolkit passes.
class SizeProbe final : public QIconEngine {
 public:
  explicit SizeProbe(QSize* asked) : asked_(asked) {}
  QIconEngine* clone() const override { return new SizeProbe(asked_); }
  void paint(QPainter*, const QRect&, QIcon::Mode, QIcon::State) override {}
  QPixmap pixmap(const QSize&, QIcon::Mode, QIcon::State) override { return QPixmap(); }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal) override {
    *asked_ = size;
    return QPixmap();
  }

 private:
  QSize* asked_;
};

// Qt 6.4 hands scaledPixmap the size in device pixels and sets the pixel ratio of the result
// itself; Qt 6.8 hands it the size in the icon's own pixels beside the scale and keeps the
// result as it is. Nothing in the call tells the two apart, so the toolkit is asked once.
bool ScaledPixmapTakesDevicePixels() {
  static const bool devicePixels = [] {
    QSize asked;
    QIcon(new SizeProbe(&asked)).pixmap(QSize(1, 1), 2.0);
    return asked == QSize(2, 2);
  }();
  return devicePixels;
}

// A picture in compiled variants of fixed sizes, each unpacked when first asked for: the icon
// gives the smallest variant that covers the size asked for, scaled down to it when larger,
// and the largest where none covers it.
class CompiledPicture final : public QIconEngine {
 public:
  CompiledPicture(QString name, QList<int> sizes) : name_(std::move(name)), sizes_(sizes) {
    std::sort(sizes_.begin(), sizes_.end());
  }

  QIconEngine* clone() const override { return new CompiledPicture(*this); }
  QString key() const override { return QStringLiteral("VantroselCompiledPicture"); }
  bool isNull() override { return sizes_.isEmpty(); }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int size : sizes_) sizes.append(QSize(size, size));
    return sizes;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    if (sizes_.isEmpty()) return QSize();
    const int variant = VariantFor(size);
    return QSize(variant, variant).boundedTo(size);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    if (sizes_.isEmpty() || size.isEmpty()) return QPixmap();
    const int variant = VariantFor(size);
    QPixmap picture = Variant(variant, mode);
    const QSize fitted = QSize(variant, variant).boundedTo(size);
    if (picture.size() != fitted) {
      picture = picture.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return picture;
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    const QSize pixels = ScaledPixmapTakesDevicePixels() ? size : (QSizeF(size) * scale).toSize();
    QPixmap picture = pixmap(pixels, mode, state);
    picture.setDevicePixelRatio(scale);
    return picture;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const double vector = VectorDeviceScale(*painter);
    const qreal ratio = vector > 0 ? vector : painter->device()->devicePixelRatio();
    QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, picture);
  }

 private:
  int VariantFor(const QSize& size) const {
    const int wanted = std::max(size.width(), size.height());
    for (const int variant : sizes_) {
      if (variant >= wanted) return variant;
    }
    return sizes_.back();
  }

  QPixmap Variant(int size, QIcon::Mode mode) {
    const auto key = std::pair{size, static_cast<int>(mode)};
    if (const auto found = unpacked_.find(key); found != unpacked_.end()) return found->second;
    QPixmap picture = InMode(
        mode == QIcon::Normal ? RawPicture(name_, size) : Variant(size, QIcon::Normal), mode);
    unpacked_.emplace(key, picture);
    return picture;
  }

  QString name_;
  QList<int> sizes_;
  std::map<std::pair<int, int>, QPixmap> unpacked_;
};

}  // namespace

QIcon ToolPicture(QLatin1String name) {
  return QIcon(new CompiledPicture(QString(name), {16, 24, 32, 48}));
}

QIcon ProgramIcon() {
  // The sizes window managers draw: Qt's X11 window converts and sends every size it has as it
  // is made, so larger ones are left to the icon theme the desktop entry names.
  return QIcon(new CompiledPicture(QStringLiteral("vantrosel"), {16, 32, 48, 64}));
}

double VectorDeviceScale(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  if (engine == nullptr || engine->type() == QPaintEngine::Raster) return 0;
  const QTransform transform = painter.deviceTransform();
  return std::max(std::hypot(transform.m11(), transform.m12()),
                  std::hypot(transform.m21(), transform.m22()));
}

}  // namespace vantrosel
