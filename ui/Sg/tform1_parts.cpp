#include "ui/Sg/tform1_parts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

#include "ui/common/pictures.h"

namespace vantrosel {

namespace {

// QLabel::sizeHint() lays a changed text out three times (for its size hint and both halves
// of its minimum size hint). A one-line plain text without frame, margin or indent needs only
// the first of them, measured as QLabel measures it; every other label takes Qt's own path.
QSize TextSize(QLabel* label) {
  const QString text = label->text();
  if (label->textFormat() != Qt::PlainText || label->wordWrap() || label->frameWidth() != 0 ||
      label->margin() != 0 || label->indent() > 0 || label->minimumWidth() != 0 ||
      label->minimumHeight() != 0 || text.isEmpty() || text.contains(u'&')) {
    return label->sizeHint();
  }
  label->ensurePolished();  // as sizeHint() does, so that the font is the one shown
  const int align = QStyle::visualAlignment(
      text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, label->alignment());
  const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
  const QRect bounds = label->fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text);
  const QMargins margins = label->contentsMargins();
  return {bounds.width() + margins.left() + margins.right(),
          bounds.height() + margins.top() + margins.bottom()};
}

}  // namespace

void FitToText(QLabel* label) {
  const QSize size = TextSize(label);
  const int designHeight = label->property("DesignHeight").toInt();
  label->resize(size.width(), std::max(designHeight, size.height()));
}

void SetFittedText(QLabel* label, const QString& text) {
  if (label->text() == text) return;
  label->setText(text);
  FitToText(label);
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

void PictureButton::paintEvent(QPaintEvent* event) {
  QStylePainter painter(this);
  const double scale = VectorDeviceScale(painter);
  if (scale <= 0) {
    painter.end();
    QToolButton::paintEvent(event);
    return;
  }
  // The style draws the button without its picture; the picture goes where the style puts
  // it (centred in the label inside the frame, shifted while pressed), from a sharp variant.
  QStyleOptionToolButton option;
  initStyleOption(&option);
  const QIcon picture = option.icon;
  option.icon = QIcon();
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
  if (picture.isNull()) return;
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  QRect label = rect().adjusted(frame, frame, -frame, -frame);
  if ((option.state & (QStyle::State_Sunken | QStyle::State_On)) != 0) {
    label.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  }
  const QSize size = iconSize().boundedTo(rect().size());
  const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled
                           : (option.state & QStyle::State_MouseOver) != 0 &&
                                   (option.state & QStyle::State_AutoRaise) != 0
                               ? QIcon::Active
                               : QIcon::Normal;
  const QPixmap pixels = picture.pixmap(size, scale, mode, isChecked() ? QIcon::On : QIcon::Off);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, label), pixels);
}

Bevel::Bevel(QWidget* parent) : QFrame(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFrameStyle(QFrame::NoFrame);
}

void Bevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(0, 0, width() - 1, 0);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(0, 1, width() - 1, 1);
}

}  // namespace vantrosel
