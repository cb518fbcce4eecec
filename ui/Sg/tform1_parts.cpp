#include "ui/Sg/tform1_parts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

#include "ui/common/accessible_text.h"
#include "ui/common/pictures.h"
#include "ui/common/related_label_accessible.h"
#include "ui/common/shades.h"

namespace vantrosel {

namespace {

// QLabel::sizeHint() lays a changed text out three times (for its size hint and both halves
// of its minimum size hint). A one-line plain text without frame, margin or indent needs only
// the first of them, measured as QLabel measures it; every other label takes Qt's own path.
// A minimum width changes the width the text is laid out in; a minimum height only bounds
// the size, as FitToText does.
QSize TextSize(QLabel* label) {
  const QString text = label->text();
  if (label->textFormat() != Qt::PlainText || label->wordWrap() || label->frameWidth() != 0 ||
      label->margin() != 0 || label->indent() > 0 || label->minimumWidth() != 0 || text.isEmpty() ||
      text.contains(u'&')) {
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
  label->resize(size.width(), std::max(label->minimumHeight(), size.height()));
}

void SetFittedText(QLabel* label, const QString& text) {
  // An unchanged text skips the measuring too, so after a change of font alone FitToText has to be
  // called directly.
  if (label->text() == text) return;
  label->setText(text);
  FitToText(label);
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // The press keeps the mouse with this label, so the release can arrive from outside it; dragging
  // off the label before letting go cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

namespace {

class ResultAccessible final : public RelatedLabelAccessible {
 public:
  explicit ResultAccessible(ResultLabel* label)
      : RelatedLabelAccessible(label, QAccessible::Label) {}

 protected:
  QString Name() const override { return Label()->AccessibleText(); }
  QWidget* Related() const override { return Label()->RowCaption(); }

 private:
  // The cast holds because the constructor takes nothing but a ResultLabel.
  ResultLabel* Label() const { return static_cast<ResultLabel*>(widget()); }
};

// A field, with its caption as label where the caption is not its buddy.
class FieldAccessible final : public LineEditAccessible {
 public:
  explicit FieldAccessible(FieldEdit* edit) : LineEditAccessible(edit) {}

  // Screen readers say a field's label in place of its name. A caption that heads several
  // fields ("Strömungsgeschw.") or names a switch ("fest") would make them sound alike, so
  // only a caption that says the field's own name is its label.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    QWidget* caption = Field()->Caption();
    const bool captionNames =
        caption != nullptr && QAccessible::queryAccessibleInterface(caption) != nullptr &&
        QAccessible::queryAccessibleInterface(caption)->text(QAccessible::Name) ==
            Field()->accessibleName();
    found.removeIf([&](const QPair<QAccessibleInterface*, QAccessible::Relation>& relation) {
      return (relation.second & QAccessible::Label) != 0 && !captionNames;
    });
    const auto* buddyLabel = qobject_cast<const QLabel*>(caption);
    if ((match & QAccessible::Label) != 0 && captionNames &&
        (buddyLabel == nullptr || buddyLabel->buddy() != Field())) {
      found.append({QAccessible::queryAccessibleInterface(caption), QAccessible::Label});
    }
    return found;
  }

 private:
  FieldEdit* Field() const { return static_cast<FieldEdit*>(widget()); }
};

QAccessibleInterface* PartsAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(ResultLabel::staticMetaObject.className())) {
    if (auto* label = qobject_cast<ResultLabel*>(object)) return new ResultAccessible(label);
  }
  if (className == QLatin1String(FieldEdit::staticMetaObject.className())) {
    if (auto* edit = qobject_cast<FieldEdit*>(object)) return new FieldAccessible(edit);
  }
  // A line between two groups: as a "frame", Qt's word for it, it read as a window.
  if (className == QLatin1String(Bevel::staticMetaObject.className())) {
    if (auto* bevel = qobject_cast<Bevel*>(object)) {
      return new QAccessibleWidget(bevel, QAccessible::Separator);
    }
  }
  return nullptr;
}

}  // namespace

void InstallPartsAccessibility() {
  // Asked for only while a screen reader is active; installed once.
  static const bool installed = [] {
    // Every other edit too, those of Qt's print dialog among them.
    InstallEditAccessibility();
    QAccessible::installFactory(PartsAccessibleFactory);
    return true;
  }();
  Q_UNUSED(installed);
}

void ResultLabel::SetMeaning(const QString& meaning, const QString& unitBefore,
                             const QString& unitAfter, QLabel* rowCaption) {
  // The units bring their own spaces, as in "km " and " km", because AccessibleText adds none.
  meaning_ = meaning;
  unitBefore_ = unitBefore;
  unitAfter_ = unitAfter;
  rowCaption_ = rowCaption;
}

QString ResultLabel::AccessibleText() const {
  // A result without a value is read as its meaning alone, without colon or units. With both units
  // empty, "Vergangene Zeit" and the text "01:30" give "Vergangene Zeit: 01:30".
  if (text().isEmpty()) return meaning_;
  return meaning_ + QStringLiteral(": ") + unitBefore_ + text() + unitAfter_;
}

void PictureButton::paintEvent(QPaintEvent* event) {
  QStylePainter painter(this);
  const double scale = VectorDeviceScale(painter);
  if (scale <= 0) {
    // QToolButton opens its own painter on this widget, and only one may be active at a time.
    painter.end();
    QToolButton::paintEvent(event);
    return;
  }
  // The style draws the button without its picture; the picture goes where the style puts
  // it (centred in the label inside the frame, shifted while pressed), from a sharp variant.
  QStyleOptionToolButton option;
  initStyleOption(&option);
  // The icon is copied out before the option is emptied; the style then draws just the button's
  // background and frame.
  const QIcon picture = option.icon;
  option.icon = QIcon();
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
  if (picture.isNull()) return;
  // With a frame width of 1, a button of 25 leaves a label of 23, and a picture of 16 centred in
  // it starts at 4, 4.
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  QRect label = rect().adjusted(frame, frame, -frame, -frame);
  if ((option.state & (QStyle::State_Sunken | QStyle::State_On)) != 0) {
    label.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  }
  const QSize size = iconSize().boundedTo(rect().size());
  // Disabled wins over hovering, and the hover picture is used only for auto-raise buttons.
  const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled
                           : (option.state & QStyle::State_MouseOver) != 0 &&
                                   (option.state & QStyle::State_AutoRaise) != 0
                               ? QIcon::Active
                               : QIcon::Normal;
  // size is in logical pixels: at a scale of 1.5, a picture of 16 asks for 24 device pixels.
  // Drawing into a rectangle of the logical size keeps its place the same at any scale.
  const QPixmap pixels = picture.pixmap(size, scale, mode, isChecked() ? QIcon::On : QIcon::Off);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, label), pixels);
}

Bevel::Bevel(QWidget* parent) : QFrame(parent) {
  // Clicks on a divider's area pass through to what lies beneath it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFrameStyle(QFrame::NoFrame);
}

int DateLeft(int outerWidth, int innerWidth, int dateWidth) {
  return std::min(outerWidth - dateWidth - 10, innerWidth - dateWidth);
}

void Bevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawHorizontalEdge(painter, 0, width() - 1, 0, palette().color(QPalette::Dark));
  DrawHorizontalEdge(painter, 0, width() - 1, 1, palette().color(QPalette::Light));
}

}  // namespace vantrosel
