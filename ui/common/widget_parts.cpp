#include "ui/common/widget_parts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "ui/common/shades.h"

namespace vantrosel {
namespace {

class AltLetterFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<const QKeyEvent*>(event);
      const Qt::KeyboardModifiers mods = key->modifiers();
      if ((mods & Qt::AltModifier) != 0 && (mods & Qt::ControlModifier) == 0 &&
          !key->text().isEmpty() && key->text().front().isPrint()) {
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

// The families a face is asked for by: the first of choices that is installed, alone, or all
// of choices when none is. A font that names further families has fontconfig sort every
// installed face for them when its first engine is made (2.6 million instructions each for the
// window font and the captions' face at start-up); a font naming one installed family looks
// for stand-ins only once a glyph is missing. "Times New Roman" is no family of its own where
// only its metric twin is installed: looked up by that name, it costs the same sort.
QStringList InstalledFirst(QStringList choices) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return choices;
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : choices) {
    if (installed.contains(family, Qt::CaseInsensitive)) return {family};
  }
  return choices;
}

}  // namespace

void IgnoreAltLetters(QWidget* edit) { edit->installEventFilter(new AltLetterFilter(edit)); }

// Both fonts are drawn from their outlines without hinting: text is laid out with the faces'
// own metrics, so every auto-sized label has the same width whatever hinting the desktop
// asks for, and no glyph waits for a hinting pass before the window first shows.

QFont SystemFont(bool bold) {
  // Named, not the toolkit's "Sans Serif": fontconfig resolves that generic name through a
  // list of preferred families that holds none of Liberation 1.x's, and with only the
  // package's fonts-liberation installed it then settles on Liberation Mono. Liberation Sans
  // has Arial's metrics, which the layout's places are measured for; the others stand in
  // where it is missing. A named family is also found without fontconfig's alias pass.
  // The installed fonts do not change while the program runs: chosen once.
  static const QStringList families =
      InstalledFirst({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Noto Sans"), QStringLiteral("Sans Serif")});
  QFont font(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(13);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont SerifFont(int pixelSize, bool bold) {
  // Times New Roman itself where it is installed, else its metric twin, which is what
  // fontconfig's alias would give.
  static const QStringList families =
      InstalledFirst({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
  QFont font(families.size() == 1 ? families : QStringList{QStringLiteral("Times New Roman")});
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double lighter = std::max(luminance(a), luminance(b));
  const double darker = std::min(luminance(a), luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

void SetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Active, role, color);
  palette.setColor(QPalette::Inactive, role, color);
  widget->setPalette(palette);
}

namespace {

// A raised panel whose one-pixel edge is drawn as strips where that is exact (shades.h): the
// style's own drawing is the same qDrawShadePanel, stroked line by line.
class RaisedPanel final : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0 ||
        frameShape() != QFrame::Panel || frameShadow() == QFrame::Plain || lineWidth() != 1) {
      QFrame::paintEvent(event);
      return;
    }
    QPainter painter(this);
    DrawShadePanel(painter, frameRect(), palette(), frameShadow() == QFrame::Sunken);
  }
};

// A panel groups the controls of one window. Qt calls a frame a "frame" for screen readers,
// the word for a window, so Orca took each panel for the whole window: its review of the
// window ended at the panel's edge (the viewer's values, the tool bar from the results).
QAccessibleInterface* PanelAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("QFrame") && dynamic_cast<RaisedPanel*>(object) != nullptr) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
  }
  return nullptr;
}

}  // namespace

QPoint BesidePlace(const QRect& mainFrame, QSize frame, const QRect& screen,
                   std::span<const QRect> taken) {
  constexpr int kGap = 8;  // free pixels between the two frames
  const QPoint places[] = {
      {mainFrame.right() + 1 + kGap, mainFrame.top()},
      {mainFrame.left(), mainFrame.bottom() + 1 + kGap},
      {mainFrame.left() - kGap - frame.width(), mainFrame.top()},
      {mainFrame.left(), mainFrame.top() - kGap - frame.height()},
  };
  const auto hidden = [](const QRect& area, const QRect& other) {
    const QRect both = area.intersected(other);
    return static_cast<long long>(both.width()) * both.height();
  };
  // Else the least hidden, of the main window first: each place as it lies once on the screen.
  std::optional<std::pair<long long, long long>> least;
  QPoint best;
  for (const QPoint& place : places) {
    const QRect area(OnScreenPlace(QRect(place, frame), screen), frame);
    long long others = 0;
    for (const QRect& other : taken) others += hidden(area, other);
    const std::pair cost{hidden(area, mainFrame), others};
    if (cost == std::pair{0LL, 0LL} && area.topLeft() == place) return place;
    if (!least || cost < *least) {
      least = cost;
      best = area.topLeft();
    }
  }
  return best;
}

QPoint OnScreenPlace(const QRect& frame, const QRect& screen) {
  QPoint place = frame.topLeft();
  if (frame.right() > screen.right()) place.setX(screen.right() + 1 - frame.width());
  if (frame.bottom() > screen.bottom()) place.setY(screen.bottom() + 1 - frame.height());
  return {std::max(place.x(), screen.left()), std::max(place.y(), screen.top())};
}

void KeepOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  QRect frame = window.frameGeometry();
  // Under X the frame is known only once the window manager has framed the window: until
  // then, room for a usual title bar and border, which window managers draw in device pixels.
  if (frame == window.geometry()) {
    const double ratio = window.devicePixelRatioF();
    const auto room = [ratio](int pixels) { return static_cast<int>(std::ceil(pixels / ratio)); };
    frame = frame.marginsAdded(QMargins(room(8), room(32), room(8), room(8)));
  }
  const QPoint place = OnScreenPlace(frame, screen->availableGeometry());
  // The client's geometry, as move() means the frame's or the client's place by platform.
  if (place != frame.topLeft())
    window.setGeometry(window.geometry().translated(place - frame.topLeft()));
}

void MoveBeside(QWidget& window, const QWidget* mainWindow) {
  if (mainWindow == nullptr || mainWindow->screen() == nullptr) return;
  std::vector<QRect> taken;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other != &window && other != mainWindow && other->isVisible())
      taken.push_back(other->frameGeometry());
  }
  // A window not yet shown has no frame of its own: it will get one like the main window's.
  const QSize frame =
      window.size() + mainWindow->frameGeometry().size() - mainWindow->geometry().size();
  window.move(BesidePlace(mainWindow->frameGeometry(), frame,
                          mainWindow->screen()->availableGeometry(), taken));
}

QFrame* MakePanel(QWidget* parent, const char* name, const QRect& place) {
  static const bool accessible = [] {
    QAccessible::installFactory(PanelAccessibleFactory);
    return true;
  }();
  Q_UNUSED(accessible);
  auto* panel = new RaisedPanel(parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  if (place.isValid()) panel->setGeometry(place);
  return panel;
}

}  // namespace vantrosel
