#include "ui/common/spin_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/decimal.h"
#include "ui/common/accessible_text.h"
#include "ui/common/pictures.h"
#include "ui/common/shades.h"

namespace vantrosel {
namespace {

constexpr int kFirstRepeatMilliseconds = 400;
constexpr int kRepeatMilliseconds = 100;

// What screen readers see of a spin button: a spin box with the value of its edit, that
// increases and decreases as its halves do. The edit's text is its text too: screen readers
// read that as it is shown ("6,5") where they would print the number with a point.
class SpinButtonAccessible final : public QAccessibleWidget,
                                   public QAccessibleValueInterface,
                                   public QAccessibleTextInterface {
 public:
  explicit SpinButtonAccessible(SpinButton* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text text) const override {
    if (text == QAccessible::Value) return EditText();
    return QAccessibleWidget::text(text);
  }

  // Text, read only.
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    const QString text = EditText();
    const auto length = static_cast<int>(text.size());
    if (endOffset < 0 || endOffset > length) endOffset = length;
    startOffset = std::clamp(startOffset, 0, endOffset);
    return text.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(EditText().size()); }
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // No attributes, as one run over the whole text: screen readers read a text run by run.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    const auto length = static_cast<int>(EditText().size());
    *startOffset = offset < 0 || offset > length ? offset : 0;
    *endOffset = offset < 0 || offset > length ? offset : length;
    return QString();
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override {
    return TextPiece(EditText(), boundaryType, offset, -1, startOffset, endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override {
    return TextPiece(EditText(), boundaryType, offset, 0, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override {
    return TextPiece(EditText(), boundaryType, offset, +1, startOffset, endOffset);
  }

  QStringList actionNames() const override {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == increaseAction()) {
      Spin()->UpHalf()->click();
    } else if (action == decreaseAction()) {
      Spin()->DownHalf()->click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

  QVariant currentValue() const override { return Spin()->Value(); }
  // The value changes only by its steps or by typing into the edit.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return Spin()->Maximum(); }
  QVariant minimumValue() const override { return Spin()->Minimum(); }
  QVariant minimumStepSize() const override { return Spin()->StepSize(); }

 private:
  SpinButton* Spin() const { return static_cast<SpinButton*>(widget()); }
  QString EditText() const {
    const auto* edit = qobject_cast<const QLineEdit*>(Spin()->FocusControl());
    return edit != nullptr ? edit->text() : QString();
  }
};

QAccessibleInterface* SpinButtonAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(SpinButton::staticMetaObject.className())) {
    if (auto* spin = qobject_cast<SpinButton*>(object)) return new SpinButtonAccessible(spin);
  }
  return nullptr;
}

// The style's arrow as the screen shows it, in a transparent image of the arrow's rectangle.
QImage ScreenArrow(const QStyle& style, QStyle::PrimitiveElement element, QStyleOption arrow,
                   const QWidget* widget) {
  QImage image(arrow.rect.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  arrow.rect.moveTopLeft(QPoint(0, 0));
  QPainter imagePainter(&image);
  style.drawPrimitive(element, &arrow, &imagePainter, widget);
  return image;
}

// A triangle pointing up or down that fills the box of the arrow's pixels, in the colour of
// its most opaque pixel; drawn as a path, so that it is sharp at any resolution.
void DrawArrowAsTriangle(QPainter& painter, const QImage& arrow, const QRect& place,
                         SpinHalf::Direction direction) {
  QRect box;
  QRgb colour = 0;
  for (int y = 0; y < arrow.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(arrow.constScanLine(y));
    for (int x = 0; x < arrow.width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      box |= QRect(x, y, 1, 1);
      if (qAlpha(line[x]) > qAlpha(colour)) colour = line[x];
    }
  }
  if (box.isEmpty()) return;
  const QRectF area = QRectF(box).translated(place.topLeft());
  const bool up = direction == SpinHalf::Direction::Up;
  const QPointF tip(area.center().x(), up ? area.top() : area.bottom());
  const double base = up ? area.bottom() : area.top();
  const QPointF triangle[] = {tip, QPointF(area.left(), base), QPointF(area.right(), base)};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(qUnpremultiply(colour)));
  painter.drawPolygon(triangle, 3);
  painter.restore();
}

}  // namespace

SpinHalf::SpinHalf(Direction direction, QWidget* parent)
    : QAbstractButton(parent), direction_(direction) {
  setObjectName(direction == Direction::Up ? "Up" : "Down");
  setFocusPolicy(Qt::NoFocus);  // the spin button as a whole takes the focus
  setAutoRepeat(true);
  setAutoRepeatDelay(kFirstRepeatMilliseconds);
  setAutoRepeatInterval(kRepeatMilliseconds);
}

void SpinHalf::SetFocusMarked(bool marked) {
  if (focusMarked_ == marked) return;
  focusMarked_ = marked;
  update();
}

namespace {

// The style keeps the arrows it has drawn by the identity of the palette they were drawn in,
// and every half has a palette of its own. Where a half's palette is the one it inherits, the
// palette of the widget it inherits from draws the same arrow and lets all halves share it.
QPalette SharedArrowPalette(const QWidget& half, const QPalette& own) {
  for (const QWidget* widget = half.parentWidget(); widget != nullptr;
       widget = widget->parentWidget()) {
    if (!widget->testAttribute(Qt::WA_SetPalette) && !widget->isWindow()) continue;
    QPalette shared = widget->palette();
    shared.setCurrentColorGroup(own.currentColorGroup());
    return shared == own ? shared : own;
  }
  return own;
}

}  // namespace

void SpinHalf::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  option.initFrom(this);
  option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
  option.state &= ~QStyle::State_HasFocus;
  // The classic raised bevel of a spin control, sunken while pressed.
  DrawWinButton(painter, rect(), palette(), isDown());

  QStyleOption arrow = option;
  arrow.palette = SharedArrowPalette(*this, option.palette);
  const int side = std::max(3, std::min(width(), height()) - 6);
  arrow.rect = QRect(0, 0, side, side);
  arrow.rect.moveCenter(rect().center());
  if (isDown()) arrow.rect.translate(1, 1);
  const QStyle::PrimitiveElement element =
      direction_ == Direction::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown;
  if (const double scale = VectorDeviceScale(painter); scale > 1) {
    // Styles draw arrows from small bitmaps of screen pixels, which a printer would show as
    // blocks; onto a printer the arrow is a filled triangle in the screen arrow's place.
    DrawArrowAsTriangle(painter, ScreenArrow(*style(), element, arrow, this), arrow.rect,
                        direction_);
  } else if (scale > 0) {
    // A recording at the screen's own scale keeps the screen's pixels exactly.
    painter.drawImage(arrow.rect, ScreenArrow(*style(), element, arrow, this));
  } else {
    painter.drawPrimitive(element, arrow);
  }

  if (focusMarked_) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(2, 2, -2, -2);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent),
      up_(new SpinHalf(SpinHalf::Direction::Up, this)),
      down_(new SpinHalf(SpinHalf::Direction::Down, this)),
      focused_(up_) {
  setFocusPolicy(Qt::TabFocus);
  connect(up_, &QAbstractButton::clicked, this, &SpinButton::upClick);
  connect(down_, &QAbstractButton::clicked, this, &SpinButton::downClick);
  up_->installEventFilter(this);
  down_->installEventFilter(this);
  connect(this, &SpinButton::valueChanged, this, [this](const QVariant& value) {
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(this, value);
    QAccessible::updateAccessibility(&event);
  });
  // Asked for only while a screen reader is active; installed once for all spin buttons.
  static const bool accessible = [] {
    QAccessible::installFactory(SpinButtonAccessibleFactory);
    return true;
  }();
  Q_UNUSED(accessible);
}

void SpinButton::SetFocusControl(QWidget* control) {
  focusControl_ = control;
  disconnect(valueAnnouncer_);
  // A changed field is a changed value, whether stepped, typed or loaded.
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    inForce_ = edit->text();
    valueAnnouncer_ = connect(edit, &QLineEdit::textChanged, this, [this, edit] {
      // A refused text leaves the previous value in force, as the field's handler does.
      if (!ValueOf(edit->text()).isValid()) return;
      inForce_ = edit->text();
      emit valueChanged(Value());
    });
  }
}

void SpinButton::SetValueRange(double minimum, double maximum, double step) {
  minimum_ = minimum;
  maximum_ = maximum;
  step_ = step;
}

QVariant SpinButton::Value() const {
  const auto* edit = qobject_cast<const QLineEdit*>(focusControl_.data());
  if (edit == nullptr) return QVariant();
  const QVariant value = ValueOf(edit->text());
  return value.isValid() ? value : ValueOf(inForce_);
}

QVariant SpinButton::ValueOf(const QString& text) const {
  // Read as the field's own change handler reads it, so that a screen reader hears the value
  // the program computes with ("6,55" is 6,5; "6,5 km/h" is 6,5).
  const bool tenths = step_ != std::floor(step_);
  const std::int32_t value = ParseDecimal(text.toStdString(), tenths ? 1 : 0);
  if (value < 0) return QVariant();
  return tenths ? value / 10.0 : static_cast<double>(value);
}

void SpinButton::SetAccessibleNames(const QString& name) {
  setAccessibleName(name);
  up_->setAccessibleName(name + " erhöhen");
  down_->setAccessibleName(name + " verringern");
}

void SpinButton::resizeEvent(QResizeEvent*) {
  const int upper = height() / 2;
  up_->setGeometry(0, 0, width(), upper);
  down_->setGeometry(0, upper, width(), height() - upper);
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      SetFocusedHalf(up_);
      up_->click();
      break;
    case Qt::Key_Down:
      SetFocusedHalf(down_);
      down_->click();
      break;
    case Qt::Key_Space:
      focused_->click();
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void SpinButton::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  focused_->SetFocusMarked(true);
}

void SpinButton::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  focused_->SetFocusMarked(false);
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    SetFocusedHalf(watched == up_ ? up_ : down_);
    // Pressing a half puts the cursor into the edit it steps, as typing goes on there.
    QWidget* control = focusControl_.data();
    if (control != nullptr && control->isEnabled() && control->isVisible() &&
        (control->focusPolicy() & Qt::TabFocus) != 0) {
      if (!control->hasFocus()) control->setFocus(Qt::MouseFocusReason);
    } else if (!hasFocus()) {
      setFocus(Qt::MouseFocusReason);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SpinButton::SetFocusedHalf(SpinHalf* half) {
  if (focused_ == half) return;
  focused_->SetFocusMarked(false);
  focused_ = half;
  focused_->SetFocusMarked(hasFocus());
}

}  // namespace vantrosel
