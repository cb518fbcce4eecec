#include "ui/common/focus_style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTimer>
#include <algorithm>

#include "ui/common/widget_parts.h"

namespace vantrosel {
namespace {

void DrawDottedFrame(QPainter& painter, const QRect& rect, const QColor& colour) {
  painter.save();
  QPen pen(colour, 1, Qt::CustomDashLine, Qt::FlatCap);
  pen.setDashPattern({1, 1});
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

// The text's colour of the ground the mark stands on: on a selected entry its highlighted
// text colour, where that stands out more.
QColor MarkColour(const QStyleOption& option) {
  const QColor text = option.palette.color(QPalette::WindowText);
  const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(&option);
  if (focus == nullptr || !focus->backgroundColor.isValid()) return text;
  const QColor highlighted = option.palette.color(QPalette::HighlightedText);
  return ContrastRatio(highlighted, focus->backgroundColor) >
                 ContrastRatio(text, focus->backgroundColor)
             ? highlighted
             : text;
}

class PlainFocusStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameFocusRect || option == nullptr || painter == nullptr) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    // Shown, as by the styles, once the keyboard has moved the focus in that window.
    if ((option->state & State_KeyboardFocusChange) == 0) return;
    DrawDottedFrame(*painter, option->rect, MarkColour(*option));
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (option == nullptr || painter == nullptr || (option->state & State_HasFocus) == 0) return;
    if (element == CE_PushButton && (option->state & State_KeyboardFocusChange) != 0) {
      // Fusion marks a push button's focus by its outline alone (2.3:1).
      DrawDottedFrame(*painter, subElementRect(SE_PushButtonFocusRect, option, widget),
                      option->palette.color(QPalette::ButtonText));
    } else if (element == CE_ShapedFrame &&
               qobject_cast<const QAbstractItemView*>(widget) != nullptr) {
      // A list without a current entry would show its focus nowhere; a list has no cursor.
      const int inner = std::max(0, pixelMetric(PM_DefaultFrameWidth, option, widget) - 1);
      DrawDottedFrame(*painter, option->rect.adjusted(inner, inner, -inner, -inner),
                      option->palette.color(QPalette::WindowText));
    }
  }
};

}  // namespace

void MarkTheFocusPlainly(QApplication&) {
  if (dynamic_cast<const PlainFocusStyle*>(QApplication::style()) != nullptr) return;
  // The proxy takes the style Qt chose (platform, -style, QT_STYLE_OVERRIDE) as its own.
  QApplication::setStyle(new PlainFocusStyle(QApplication::style()));
}

namespace {

// Waits for the first key, then wraps the style once and leaves.
class FirstKeyWatcher final : public QObject {
 public:
  explicit FirstKeyWatcher(QApplication& app) : QObject(&app), app_(app) {
    setObjectName(QStringLiteral("vantroselFirstKey"));
    app.installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && !seen_) {
      seen_ = true;
      // Once this key has been handled: the style is not changed under a widget's key event.
      QTimer::singleShot(0, this, [this] {
        MarkTheFocusPlainly(app_);
        deleteLater();
      });
    }
    return false;
  }

 private:
  QApplication& app_;
  bool seen_ = false;
};

}  // namespace

void MarkTheFocusPlainlyFromTheFirstKey(QApplication& app) {
  if (dynamic_cast<const PlainFocusStyle*>(QApplication::style()) != nullptr ||
      app.findChild<QObject*>(QStringLiteral("vantroselFirstKey"), Qt::FindDirectChildrenOnly)) {
    return;
  }
  new FirstKeyWatcher(app);
}

}  // namespace vantrosel
