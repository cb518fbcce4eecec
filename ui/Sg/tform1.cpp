// The main window's life (creation, clock, closing) and its input handlers.

#include "ui/Sg/tform1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <utility>

#include "core/clock_time.h"
#include "core/decimal.h"
#include "core/drift.h"
#include "profiles/profile_words.h"
#include "ui/Arrival/arrival_window.h"
#include "ui/Measure/measure_window.h"
#include "ui/Sg/tform1_controls.h"
#include "ui/Sg/tform1_parts.h"
#include "ui/common/clock_text.h"
#include "ui/common/numeric_inputs.h"
#include "ui/common/spin_button.h"
#include "ui/common/widget_parts.h"
#include "ui/common/window_role.h"

namespace vantrosel {
namespace {

int TagOf(const QObject* sender) { return sender != nullptr ? sender->property("Tag").toInt() : 0; }

std::string TextOf(const QLineEdit* edit) { return edit->text().toStdString(); }
std::string TextOf(const QLabel* label) { return label->text().toStdString(); }

// Once a window is worked by keyboard, the windows it opens show where the focus is from their
// first paint; Qt draws the focus frame only after a Tab in that very window.
class KeyboardCues final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* shown = static_cast<QWidget*>(watched);
      const QWidget* opener = QApplication::activeWindow();
      if (shown->isWindow() && opener != nullptr && opener != shown &&
          opener->testAttribute(Qt::WA_KeyboardFocusChange)) {
        shown->setAttribute(Qt::WA_KeyboardFocusChange);
      }
    }
    return false;
  }
};

}  // namespace

TForm1::TForm1(ProgramState& state, Seams seams, QWidget* parent)
    : QWidget(parent), state_(state), seams_(seams) {
  ShowAsWindowToScreenReaders<TForm1>();
  InstallPartsAccessibility();
  qApp->installEventFilter(new KeyboardCues(this));
  BuildLayout();
  ConnectHandlers();
  ui_->timer1->start();
  FormCreate();
  // What screen readers tell of the spin buttons' values: the bounded values' limits and steps.
  for (std::size_t i = 0; i < std::size(kNumericInputs); ++i) {
    const NumericInput& row = kNumericInputs[i];
    const std::unique_ptr<TWerte>& werte = state_.*row.werte;
    if (!werte) continue;
    const double unit = row.decimals == 1 ? 10.0 : 1.0;
    ui_->numericSpins[i]->SetValueRange(werte->Lower / unit, werte->Upper / unit, row.step / unit);
  }
}

TForm1::~TForm1() = default;

void TForm1::ConnectHandlers() {
  connect(ui_->timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  for (QLineEdit* edit : ui_->numericEdits) {
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { editnormChange(edit); });
  }
  for (QLineEdit* edit : {ui_->editzeit, ui_->zeitvorgabeedit}) {
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { editzeitChange(edit); });
  }
  // Like a click: only a change to checked counts, by the user or by the program.
  connect(ui_->radiojetzt, &QRadioButton::toggled, this, [this](bool checked) {
    if (!checked) return;
    KeepTabStopOnTheMode();
    jetztClick();
  });
  connect(ui_->radiofest, &QRadioButton::toggled, this, [this](bool checked) {
    if (!checked) return;
    KeepTabStopOnTheMode();
    festClick();
  });
  // A choice by arrow key gives the focus to the chosen button after its click, so the field
  // the click chose takes it once the key is done with, its text selected as Tab leaves it;
  // after Space or a mouse click the field has it already and gets its text selected.
  for (const auto& mode : {std::pair{ui_->radiojetzt, ui_->editzeit},
                           std::pair{ui_->radiofest, ui_->zeitvorgabeedit}}) {
    connect(
        mode.first, &QRadioButton::clicked, this,
        [this, radio = mode.first, field = mode.second] {
          const QWidget* focused = QApplication::focusWidget();
          if (!radio->isChecked() || (focused != radio && focused != field)) return;
          TryFocus(field);
          field->selectAll();
        },
        Qt::QueuedConnection);
  }
  for (CaptionLabel* label : {ui_->labelZeit, ui_->labelwo, ui_->gLabel, ui_->label1}) {
    connect(label, &CaptionLabel::clicked, this, [this, label] { Label1Click(label); });
  }
  for (SpinButton* spin : ui_->numericSpins) {
    connect(spin, &SpinButton::downClick, this, [this, spin] { SpinButton1DownClick(spin); });
    connect(spin, &SpinButton::upClick, this, [this, spin] { SpinButton1UpClick(spin); });
  }
  for (const Controls::Tool& tool : ui_->tools) {
    connect(tool.button, &QToolButton::clicked, this, tool.click);
  }
  TakeToolKeys(this);
}

void TForm1::TakeToolKeys(QWidget* window) {
  // The keys people try first. Each window has its own, so that two main windows in one
  // process never share a key.
  for (const Controls::Tool& tool : ui_->tools) {
    if (tool.key == Qt::Key(0)) continue;
    connect(new QShortcut(QKeySequence(Qt::CTRL | tool.key), window), &QShortcut::activated, this,
            [this, window, click = tool.click] {
              window->setAttribute(Qt::WA_KeyboardFocusChange);  // the key is keyboard use
              (this->*click)();
            });
  }
}

void TForm1::FormCreate() {
  {
    // Released however the block ends, so that no later recalculation is ever held.
    const QScopedValueRollback<bool> hold(recalculationHeld_, true);
    for (const NumericInput& row : kNumericInputs) {
      state_.*row.werte = std::make_unique<TWerte>(row.start, row.lower, row.upper);
    }
    state_.DriftInputs.StartMinutes = 0;
    LoadProfile(std::string(kDefaultProfile));
    state_.LoadedProfileDate.clear();
    state_.LoadedProfileTime.clear();
    ui_->radiofest->setChecked(false);
    ui_->radiojetzt->setChecked(true);
    const QTime now = seams_.clock.Now().time();
    state_.StartupTimeText = ClockTimeText(now);
    ui_->zeitvorgabeedit->setText(QString::fromStdString(state_.StartupTimeText));
    ui_->zeitvorgabeedit->setEnabled(false);
    ui_->zeitvorgabeedit->update();
    state_.DriftInputs.UseNow = ui_->radiojetzt->isChecked();
    RunNumericChangeHandlers();
    Timer1Timer();
    ui_->editzeit->setText(ui_->zeitjetzt->text());
    state_.DriftInputs.StartMinutes = ParseClockTime(TextOf(ui_->editzeit));
    state_.DriftInputs.NowMinutes = ParseClockTime(TextOf(ui_->zeitjetzt));
    ShowProfileCaption(std::string(kDefaultProfile), true);
  }
  Recalculate();
}

void TForm1::Timer1Timer() {
  const QTime time = seams_.clock.Now().time();
  SetFittedText(ui_->zeitjetzt, QString::fromStdString(ClockTimeText(time)));
  state_.DriftInputs.NowMinutes = ParseClockTime(TextOf(ui_->zeitjetzt));
  const QDate today = seams_.clock.Now().date();
  SetFittedText(ui_->datumLabel, QString::fromStdString(LongDateText(today)));
  // A frame the platform reported since the last event moves the caption too, not only the date.
  FollowOuterWidth();
  PlaceDate();
  Recalculate();
}

void TForm1::SpeedButton7Click() {
  if (!measureWindow_) {
    measureWindow_ = std::make_unique<MeasureWindow>(state_, seams_, this);
    TakeToolKeys(measureWindow_.get());
  }
  measureWindow_->show();
  measureWindow_->raise();
  measureWindow_->activateWindow();
}

void TForm1::FormClose() {
  for (const NumericInput& row : kNumericInputs) (state_.*row.werte).reset();
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) KeepOnScreen(*this);
  // Windows of the program without a parent (a message while none of its windows is active)
  // take the application's icon: the main window's, handed on once its own window exists.
  if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(windowIcon());
  // The window's first expose comes before its first paint: placing there, from the frame
  // the platform then knows, means nothing moves once the window is seen.
  if (QWindow* window = windowHandle()) window->installEventFilter(this);
  FollowOuterWidth();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() &&
      (event->type() == QEvent::Expose || event->type() == QEvent::Move)) {
    FollowOuterWidth();
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::FollowOuterWidth() {
  const int width = OuterWidth();
  if (width == placedOuterWidth_) return;
  placedOuterWidth_ = width;
  PlaceDate();
  ui_->label2->move((width - ui_->label2->width()) / 2, ui_->label2->y());
}

void TForm1::PlaceDate() {
  // Right-aligned: a long weekday and month move the date to the left.
  ui_->datumLabel->move(DateLeft(placedOuterWidth_, ui_->datumLabel->parentWidget()->width(),
                                 ui_->datumLabel->width()),
                        ui_->datumLabel->y());
}

void TForm1::Recalculate() {
  if (recalculationHeld_) return;
  const DriftResult result = ComputeDrift(state_.DriftInputs);
  auto show = [](QLabel* label, const std::string& text) {
    SetFittedText(label, QString::fromStdString(text));
  };
  show(ui_->label12, result.ElapsedText);
  show(ui_->label10, result.Rows[0].DistanceText);
  show(ui_->label11, result.Rows[0].PositionText);
  show(ui_->label19, result.Rows[1].DistanceText);
  show(ui_->label20, result.Rows[1].PositionText);
  show(ui_->label22, result.Rows[2].DistanceText);
  show(ui_->label23, result.Rows[2].PositionText);
  emit Recalculated();
}

void TForm1::RunNumericChangeHandlers() {
  // Expected, maximum, minimum, then place and minutes: not the order a profile stores them.
  static constexpr std::size_t kOrder[] = {
      NumericInputIndex(&DriftInputs::SpeedNormal), NumericInputIndex(&DriftInputs::SpeedMax),
      NumericInputIndex(&DriftInputs::SpeedMin), NumericInputIndex(&DriftInputs::StartPlace),
      NumericInputIndex(&DriftInputs::AddedMinutes)};
  // A numeric input added to the table needs its place in this order too.
  static_assert(std::size(kOrder) == std::size(kNumericInputs));
  for (const std::size_t index : kOrder) editnormChange(ui_->numericEdits[index]);
}

void TForm1::editnormChange(QObject* sender) {
  const auto* edit = qobject_cast<const QLineEdit*>(sender);
  if (edit == nullptr) return;
  const NumericInput* row = NumericInputOfTag(TagOf(sender));
  if (row == nullptr) return;
  const std::int32_t value = ParseDecimal(TextOf(edit), row->decimals);
  if (value < 0) {
    seams_.messages.Inform("falscher Wert");
    return;
  }
  state_.DriftInputs.*row->input = value;
  if (const std::unique_ptr<TWerte>& werte = state_.*row->werte) werte->Value = value;
  Recalculate();
}

void TForm1::editzeitChange(QObject* sender) {
  const auto* edit = qobject_cast<const QLineEdit*>(sender);
  if (edit == nullptr) return;
  const std::int32_t minutes = ParseClockTime(TextOf(edit));
  if (minutes < 0) {
    seams_.messages.Inform("falsche Zeit");
    return;
  }
  switch (TagOf(sender)) {
    case 0:
      state_.DriftInputs.StartMinutes = minutes;
      break;
    case 2:
      state_.DriftInputs.FixedMinutes = minutes;
      break;
    default:
      break;
  }
  Recalculate();
}

void TForm1::KeepTabStopOnTheMode() {
  // Tab reaches the two modes at the one chosen, as the arrow keys leave it; Qt would keep the
  // stop on the button last focused, even after a loaded profile chose the other.
  for (QRadioButton* radio : {ui_->radiojetzt, ui_->radiofest}) {
    const Qt::FocusPolicy policy = radio->focusPolicy();
    radio->setFocusPolicy(radio->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                             : Qt::FocusPolicy(policy & ~Qt::TabFocus));
  }
}

void TForm1::jetztClick() {
  state_.DriftInputs.UseNow = true;
  ui_->zeitvorgabeedit->setEnabled(false);
  TryFocus(ui_->editzeit);
  Timer1Timer();
}

void TForm1::festClick() {
  state_.DriftInputs.UseNow = ui_->radiojetzt->isChecked();
  ui_->zeitvorgabeedit->setEnabled(true);
  if (ui_->radiofest->isChecked()) TryFocus(ui_->zeitvorgabeedit);
  Timer1Timer();
}

void TForm1::Label1Click(QObject* sender) {
  const auto* label = qobject_cast<const QLabel*>(sender);
  if (label != nullptr && label->buddy() != nullptr) label->buddy()->setFocus(Qt::MouseFocusReason);
}

namespace {

// Steps the bounded value and hands its text to the edit, whose change handler does the rest.
void StepSpin(ProgramState& state, QObject* sender, int direction) {
  const auto* spin = qobject_cast<const SpinButton*>(sender);
  if (spin == nullptr) return;
  const NumericInput* row = NumericInputOfSpinTag(TagOf(sender));
  if (row == nullptr || !(state.*row->werte)) return;
  TWerte& werte = *(state.*row->werte);
  const std::int32_t value = werte.Step(direction * row->step);
  if (auto* edit = qobject_cast<QLineEdit*>(spin->FocusControl())) {
    edit->setText(QString::fromStdString(werte.FormatDecimal(value, row->decimals)));
  }
}

}  // namespace

void TForm1::SpinButton1DownClick(QObject* sender) { StepSpin(state_, sender, -1); }

void TForm1::SpinButton1UpClick(QObject* sender) { StepSpin(state_, sender, +1); }

void TForm1::SpeedButton1Click() { close(); }

void TForm1::SpeedButton2Click() {
  if (!printer_) {
    QString whyNot;
    printer_ = seams_.printing.NewPrinter(&whyNot);
    if (!printer_) {
      seams_.messages.Error(whyNot.isEmpty() ? QStringLiteral("Kann nicht drucken.")
                                             : QStringLiteral("Kann nicht drucken.\n") + whyNot);
      return;
    }
  }
  if (seams_.printing.Ask(*printer_, this) && !seams_.printing.Print(*printer_, *this)) {
    seams_.messages.Error("Kann nicht drucken.");
  }
}

void TForm1::SpeedButton6Click() {
  if (arrival_ == nullptr) {
    arrival_ = new ArrivalWindow(state_, seams_.messages, this);
    connect(this, &TForm1::Recalculated, arrival_, &ArrivalWindow::Follow);
    TakeToolKeys(arrival_);
  }
  arrival_->Open();
}

int TForm1::OuterWidth() const {
  // On screen, the platform's own frame: the widget learns of a new frame only with the next
  // move the platform reports.
  if (const QWindow* window = windowHandle(); window != nullptr && isVisible()) {
    return window->frameGeometry().width();
  }
  return frameGeometry().width();
}

void TForm1::TryFocus(QWidget* control) {
  // Mirrors a focus request that fails on a hidden or disabled window: it is dropped.
  if (!isVisible() || !isEnabled() || !control->isEnabled()) return;
  control->setFocus(Qt::OtherFocusReason);
}

}  // namespace vantrosel
