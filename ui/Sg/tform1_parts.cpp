#include "ui/Sg/tform1_parts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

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
