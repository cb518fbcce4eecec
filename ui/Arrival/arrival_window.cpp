/*
 * Takes a target kilometre from the user and shows the arrival there at expected, minimum and
 * maximum speed, with a picture of the stretch below. The program state is only read; the window's
 * own input is target_, in tenths of a kilometre. Follow() works out texts and picture from these
 * two and does nothing while the window is hidden, so showEvent calls it to catch up.
 */
#include "ui/Arrival/arrival_window.h"

#include <QKeyEvent>
#include <algorithm>
#include <limits>

#include "core/arrival.h"
#include "core/decimal.h"
#include "core/drift.h"
#include "core/text.h"
#include "ui/Arrival/stretch_picture.h"
#include "ui/Sg/tform1_parts.h"
#include "ui/common/widget_parts.h"
#include "ui/common/window_role.h"

namespace vantrosel {
namespace {

// The rows of the results: caption, what screen readers call the result, object name.
struct ResultRow {
  const char* caption;
  const char* meaning;
  const char* name;
};
// The order matters: row i names results_[i], which Follow() fills from arrival[i]. Swapping rows
// here alone would put times beside the wrong captions.
constexpr ResultRow kResultRows[] = {
    {"erwartet", "Ankunft bei erwarteter Geschwindigkeit", "expectedArrival"},
    {"minimal", "Ankunft bei minimaler Geschwindigkeit", "minimumArrival"},
    {"maximal", "Ankunft bei maximaler Geschwindigkeit", "maximumArrival"},
};

// With these two values kResultWidth comes to 460 - 112 - 8 = 340 pixels.
constexpr int kWidth = 460;
constexpr int kResultsLeft = 112;
// The results stand in places wide enough for the longest text, so that a new text is only
// drawn, never measured: measuring three texts each tick would cost more than the tick itself.
constexpr int kResultWidth = kWidth - kResultsLeft - 8;

QLabel* MakeCaption(QWidget* parent, const char* name, const char* text, int top) {
  const QFont font = SerifFont(12, false);
  QLabel* label = MakeTextLabel(parent, name, text, QPoint(12, top), &font);
  label->adjustSize();
  return label;
}

}  // namespace

ArrivalWindow::ArrivalWindow(const ProgramState& state, Messages& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), messages_(messages) {
  ShowAsWindowToScreenReaders<ArrivalWindow>();
  InstallPartsAccessibility();
  setObjectName("Arrival");
  setWindowTitle("Ankunft");
  setFont(SystemFont(false));
  setFixedSize(kWidth, 246);

  QLabel* caption = MakeCaption(this, "targetCaption", "Ziel bei km", 16);
  auto* edit = new FieldEdit(this);
  edit->setObjectName("targetEdit");
  edit->setMaxLength(static_cast<int>(kMaxTextCharacters));
  edit->setGeometry(kResultsLeft, 12, 77, 24);
  edit->setFont(SystemFont(true));
  edit->setAccessibleName("Ziel bei km");
  edit->setToolTip("Flusskilometer, an dem die Ankunft berechnet wird");
  edit->SetCaption(caption);
  IgnoreAltLetters(edit);
  caption->setBuddy(edit);
  targetEdit_ = edit;

  const QFont bold = SystemFont(true);
  for (std::size_t i = 0; i < std::size(kResultRows); ++i) {
    const ResultRow& row = kResultRows[i];
    // The rows start at 50, 72 and 94. The last one ends at 94 + 18 = 112, which leaves 12 pixels
    // above the picture at 124.
    const int top = 50 + static_cast<int>(i) * 22;
    QLabel* rowCaption = MakeCaption(this, "", row.caption, top);
    auto* result =
        MakeTextLabel<ResultLabel>(this, row.name, QString(), QPoint(kResultsLeft, top), &bold);
    result->resize(kResultWidth, 18);
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetColor(result, QPalette::WindowText, kMaroon);
    result->SetMeaning(row.meaning, QString(), QString(), rowCaption);
    results_[i] = result;
  }

  picture_ = new StretchPicture(this);
  picture_->setGeometry(12, 124, kWidth - 24, 110);

  // Ten kilometres below the start place, so that the first look shows something to read.
  const std::int64_t start = state_.DriftInputs.StartPlace;
  // Added in 64 bits, so that a start near the 32-bit limit is capped instead of overflowing. A
  // start of 7164 gives 7264, that is kilometre 726.4.
  target_ = static_cast<std::int32_t>(
      std::min<std::int64_t>(start + 100, std::numeric_limits<std::int32_t>::max()));
  // Set before the signal is connected, so the first text does not run TargetChange; target_
  // already holds its value.
  edit->setText(QString::fromStdString(FormatTenths(target_)));
  connect(edit, &QLineEdit::textChanged, this, &ArrivalWindow::TargetChange);
  MoveBeside(*this, parent);
}

void ArrivalWindow::TargetChange() {
  // Read like the start place in the main window: a malformed text keeps the last target.
  const std::int32_t value = ParseDecimal(targetEdit_->text().toStdString(), 1);
  // A negative result stands for a text that cannot be used. As textChanged fires on each edit,
  // the message can come up in the middle of typing.
  if (value < 0) {
    messages_.Inform("falscher Wert");
    return;
  }
  target_ = value;
  Follow();
}

void ArrivalWindow::Follow() {
  // Saves the computation while nobody can see the result.
  if (!isVisible()) return;
  const DriftInputs& inputs = state_.DriftInputs;
  const DriftResult drift = ComputeDrift(inputs);
  const auto arrival = ComputeArrival(inputs, target_);
  const std::int32_t end = EndMinutes(inputs);
  for (std::size_t i = 0; i < results_.size(); ++i) {
    const QString text = QString::fromStdString(ArrivalText(arrival[i], drift.ElapsedMinutes, end));
    // An unchanged text is not set again, so a call that alters nothing leaves the labels alone.
    if (results_[i]->text() != text) results_[i]->setText(text);
  }
  // Rows 0, 1 and 2 of the drift are the expected, lower and upper position, and come from the
  // same inputs as the texts above, so picture and texts agree.
  picture_->SetScene({.start = inputs.StartPlace,
                      .expected = drift.Rows[0].Position,
                      .lower = drift.Rows[1].Position,
                      .upper = drift.Rows[2].Position,
                      .target = target_});
}

// Serves a hidden window and an open one alike: show() brings up the first, raise() and
// activateWindow() fetch the second to the front. Selecting the text lets the next key typed into
// the field replace the old target.
void ArrivalWindow::Open() {
  show();
  raise();
  activateWindow();
  targetEdit_->selectAll();
}

void ArrivalWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Qt already counts the window as visible here, so the check in Follow() lets this call through.
  Follow();
}

void ArrivalWindow::keyPressEvent(QKeyEvent* event) {
  // Only Escape without modifiers hides the window. It is not destroyed, so the target is still
  // there at the next Open().
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace vantrosel
