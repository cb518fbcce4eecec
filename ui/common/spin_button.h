#pragma once
// A spin button: an up half over a down half, each an accessible push button. A half counts
// a click when the mouse is released over it and repeats it while held (first after 400 ms,
// then every 100 ms). With the focus, Up and Down click their half and the space bar clicks
// the half that has the focus. Screen readers see a spin box whose value is that of the edit
// it steps, with actions to increase and decrease it.

#include <QAbstractButton>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace vantrosel {

class SpinHalf : public QAbstractButton {
  Q_OBJECT
 public:
  enum class Direction { Up, Down };
  SpinHalf(Direction direction, QWidget* parent);
  Direction direction() const { return direction_; }
  // Drawn with a focus mark while its spin button has the focus and this is the focused half.
  void SetFocusMarked(bool marked);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Direction direction_;
  bool focusMarked_ = false;
};

class SpinButton : public QWidget {
  Q_OBJECT
 public:
  explicit SpinButton(QWidget* parent = nullptr);

  // The edit that a mouse press on either half gives the focus to (when it can take it), and
  // whose value the spin button tells screen readers.
  void SetFocusControl(QWidget* control);
  QWidget* FocusControl() const { return focusControl_; }
  SpinHalf* UpHalf() const { return up_; }
  SpinHalf* DownHalf() const { return down_; }
  SpinHalf* FocusedHalf() const { return focused_; }
  // Names the control and both halves for assistive technology.
  void SetAccessibleNames(const QString& name);
  // The range and the step of the value, as screen readers tell them.
  void SetValueRange(double minimum, double maximum, double step);
  double Minimum() const { return minimum_; }
  double Maximum() const { return maximum_; }
  double StepSize() const { return step_; }
  // The value of the edit's text as the program reads it (decimal comma, one decimal where
  // the step has a fraction; empty counts as 0); while the text is malformed, the value of the
  // last well-formed one, which stays in force.
  QVariant Value() const;

 signals:
  void upClick();
  void downClick();
  // The value screen readers are told of has changed (its edit's text did); announced to them
  // while one is active.
  void valueChanged(const QVariant& value);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetFocusedHalf(SpinHalf* half);
  // The value of a text of the edit; invalid when malformed.
  QVariant ValueOf(const QString& text) const;

  SpinHalf* up_;
  SpinHalf* down_;
  SpinHalf* focused_;
  QPointer<QWidget> focusControl_;
  QMetaObject::Connection valueAnnouncer_;
  QString inForce_;  // the edit's last well-formed text
  double minimum_ = 0, maximum_ = 0, step_ = 0;
};

}  // namespace vantrosel
