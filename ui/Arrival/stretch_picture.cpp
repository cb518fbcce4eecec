#include "ui/Arrival/stretch_picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/decimal.h"
#include "ui/common/widget_parts.h"

namespace vantrosel {
namespace {

// Room beside the outermost kilometres for the flag and the tick numbers.
constexpr int kSidePadding = 28;
constexpr int kBandTop = 40;
constexpr int kBandHeight = 30;
// Tick numbers need at least this much room each, "7200,0" included; longer ones their width
// and a space.
constexpr double kLeastTickGap = 56;
constexpr int kTickNumberSpace = 12;

constexpr QColor kRiver{190, 220, 245};
constexpr QColor kSearch{255, 170, 60};
constexpr QColor kExpected{210, 0, 0};
constexpr QColor kFlag{0, 150, 60};
constexpr QColor kTick{90, 90, 90};

QString Km(std::int64_t tenths) { return QString::fromStdString(FormatTenths(tenths)); }

// Screen readers see a picture and read the scene in words, made only when they ask, so that
// a clock tick pays nothing for it.
class StretchAccessible final : public QAccessibleWidget {
 public:
  explicit StretchAccessible(StretchPicture* picture)
      : QAccessibleWidget(picture, QAccessible::Graphic) {}
  QString text(QAccessible::Text text) const override {
    if (text == QAccessible::Description) {
      return StretchPicture::Describe(static_cast<const StretchPicture*>(widget())->Scene());
    }
    return QAccessibleWidget::text(text);
  }
};

QAccessibleInterface* StretchAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(StretchPicture::staticMetaObject.className()) &&
      object->isWidgetType()) {
    return new StretchAccessible(static_cast<StretchPicture*>(object));
  }
  return nullptr;
}

}  // namespace

StretchPicture::StretchPicture(QWidget* parent) : QWidget(parent) {
  static const bool accessible = [] {
    QAccessible::installFactory(StretchAccessibleFactory);
    return true;
  }();
  Q_UNUSED(accessible);
  setObjectName("stretchPicture");
  setAccessibleName("Suchstrecke");
  setAttribute(Qt::WA_OpaquePaintEvent);
  Frame();
}

void StretchPicture::SetScene(const StretchScene& scene) {
  if (scene == scene_) return;
  scene_ = scene;
  Frame();
  update();
}

QString StretchPicture::Describe(const StretchScene& scene) {
  const std::int64_t low = std::min(scene.lower, scene.upper);
  const std::int64_t high = std::max(scene.lower, scene.upper);
  return QStringLiteral("Suchstrecke km %1 bis %2, erwartet km %3, Ziel km %4")
      .arg(Km(low), Km(high), Km(scene.expected), Km(scene.target));
}

double StretchPicture::XOf(std::int64_t tenths) const {
  const double usable = std::max(1, width() - 2 * kSidePadding);
  return kSidePadding + (static_cast<double>(tenths) - first_) * usable / (last_ - first_);
}

int StretchPicture::BandTop() const { return kBandTop; }

int StretchPicture::BandBottom() const { return kBandTop + kBandHeight - 1; }

void StretchPicture::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Frame();
}

void StretchPicture::Frame() {
  const std::int64_t marks[] = {scene_.start, scene_.expected, scene_.lower, scene_.upper,
                                scene_.target};
  const auto [low, high] = std::minmax_element(std::begin(marks), std::end(marks));
  // A little room before and after everything that is marked, a kilometre when all is one.
  const double span = static_cast<double>(*high) - static_cast<double>(*low);
  const double margin = span > 0 ? std::max(span / 12, 5.0) : 10.0;
  first_ = static_cast<double>(*low) - margin;
  last_ = static_cast<double>(*high) + margin;
  // The first step of 1, 2, 5 times a power of ten (in km) whose ticks leave room for the
  // numbers; the steps past 100 km keep a huge stretch from drawing thousands of ticks.
  const double perTenth = std::max(1, width() - 2 * kSidePadding) / (last_ - first_);
  const double widest = std::max(std::abs(first_), std::abs(last_));
  const double gap =
      std::max(kLeastTickGap,
               static_cast<double>(
                   QFontMetrics(SystemFont(false)).horizontalAdvance(Km(std::llround(widest))) +
                   kTickNumberSpace));
  std::int64_t step = 10;
  for (int i = 0; step * perTenth < gap && step < std::int64_t{1} << 60; ++i) {
    step = step / (i % 3 == 1 ? 2 : 1) * (i % 3 == 1 ? 5 : 2);
  }
  tickStep_ = step;
}

void StretchPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const int bandBottom = BandBottom();
  painter.fillRect(QRect(0, kBandTop, width(), kBandHeight), kRiver);
  auto x = [this](std::int64_t tenths) {
    return static_cast<int>(std::lround(std::clamp(XOf(tenths), -1e6, 1e6)));
  };

  // Where to search: wide enough to show on both sides of the expected position's 3-pixel
  // line, so that a stretch of one point still shows.
  int lower = std::min(x(scene_.lower), x(scene_.upper));
  int upper = std::max(x(scene_.lower), x(scene_.upper));
  if (upper - lower < 8) {
    const int middle = (lower + upper) / 2;
    lower = middle - 4;
    upper = middle + 4;
  }
  painter.fillRect(QRect(QPoint(lower, kBandTop), QPoint(upper, bandBottom)), kSearch);

  // Ticks and their numbers under the band.
  painter.setFont(SystemFont(false));
  const QFontMetrics metrics(painter.font());
  const double firstTick = std::ceil(first_ / static_cast<double>(tickStep_));
  for (double tick = firstTick * static_cast<double>(tickStep_); tick <= last_;
       tick += static_cast<double>(tickStep_)) {
    const std::int64_t tenths = std::llround(tick);
    const int at = x(tenths);
    painter.fillRect(QRect(at, bandBottom + 1, 1, 6), kTick);
    const QString number = Km(tenths);
    const int half = metrics.horizontalAdvance(number) / 2;
    painter.setPen(kTick);
    painter.drawText(QPoint(at - half, bandBottom + 8 + metrics.ascent()), number);
  }

  // The start place: a dark line across the band, named above it on the side away from the
  // expected position's arrow head, moved on past the arrow head and the flag's pole.
  const int start = x(scene_.start);
  const int expected = x(scene_.expected);
  const int target = x(scene_.target);
  painter.fillRect(QRect(start - 1, kBandTop - 6, 2, kBandHeight + 12), Qt::black);
  painter.setPen(Qt::black);
  const QString startName = QStringLiteral("Start");
  const int nameWidth = metrics.horizontalAdvance(startName);
  const std::pair<int, int> inTheWay[] = {{expected - 8, expected + 9}, {target - 3, target + 2}};
  const auto place = [&](bool leftward) {
    int left = leftward ? start - 4 - nameWidth : start + 4;
    for (int pass = 0; pass < 2; ++pass) {
      for (const auto& [from, to] : inTheWay) {
        if (left >= to || left + nameWidth <= from) continue;
        left = leftward ? from - 2 - nameWidth : to + 2;
      }
    }
    return left;
  };
  const auto fits = [&](int left) { return left >= 0 && left + nameWidth <= width(); };
  const bool leftward = expected >= start;
  int nameLeft = place(leftward);
  if (!fits(nameLeft) && fits(place(!leftward))) nameLeft = place(!leftward);
  nameLeft = std::clamp(nameLeft, 0, std::max(0, width() - nameWidth));
  painter.drawText(QPoint(nameLeft, kBandTop - 8), startName);

  // The expected position: a red line across the band under a red arrow head.
  painter.fillRect(QRect(expected - 1, kBandTop, 3, kBandHeight), kExpected);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath head;
  head.moveTo(expected - 6.5, kBandTop - 10);
  head.lineTo(expected + 7.5, kBandTop - 10);
  head.lineTo(expected + 0.5, kBandTop);
  head.closeSubpath();
  painter.fillPath(head, kExpected);

  // The target: a flag on a pole that stands in the river.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(QRect(target - 1, 4, 2, bandBottom - 3), Qt::black);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath flag;
  flag.moveTo(target + 1, 4);
  flag.lineTo(target + 17, 11);
  flag.lineTo(target + 1, 18);
  flag.closeSubpath();
  painter.fillPath(flag, kFlag);
}

}  // namespace vantrosel
