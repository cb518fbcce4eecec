#include "ui/Measure/measure_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string>

#include "core/current.h"
#include "core/decimal.h"
#include "ui/common/announcement.h"
#include "ui/common/widget_parts.h"
#include "ui/common/window_role.h"

namespace vantrosel {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& accessibleName) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setAccessibleName(accessibleName);
  // Enter in the distance field must not press a button behind the user's back.
  button->setAutoDefault(false);
  return button;
}

QLabel* MakeSummary(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(SystemFont(true));
  SetColor(label, QPalette::WindowText, kMaroon);
  return label;
}

// The accessible name is set along with the text, so that a screen reader gets the new value and
// not the one before it.
void SetReadText(QLabel* label, const QString& text) {
  label->setText(text);
  label->setAccessibleName(text);
}

// Qt's list tells a screen reader that its new current row has the focus, also while the
// focus is elsewhere: after each Stopp, Orca would say the list is where the keys now go.
class ThrowList final : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    if (hasFocus()) {
      QListWidget::currentChanged(current, previous);
    } else {
      QAbstractItemView::currentChanged(current, previous);
    }
  }
  void focusInEvent(QFocusEvent* event) override {
    QListWidget::focusInEvent(event);
    // A throw about to be removed by Del is the one the screen reader names.
    TellCurrentEntrySoon(this);
  }
};

// How a speed is written into a field: as the spin buttons write it ("2,4", "3").
QString FieldText(std::int64_t tenths) {
  // The TWerte of zeros serves only to reach its formatter; 24 tenths give "2,4" and 30 give "3".
  // The value is narrowed to 32 bits on the way.
  return Text(TWerte(0, 0, 0).FormatDecimal(static_cast<std::int32_t>(tenths), 1));
}

}  // namespace

MeasureWindow::MeasureWindow(const ProgramState& state, Seams seams, QWidget* mainWindow)
    : QDialog(mainWindow), state_(state), seams_(seams), mainWindow_(mainWindow) {
  // A window, though a QDialog: as a dialog, Orca read all its texts (the running time, the
  // speeds, the note) before every announcement and after every removed throw.
  ShowAsWindowToScreenReaders<MeasureWindow>();
  setObjectName("MeasureWindow");
  setWindowTitle("Strömung messen");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(false);
  setFont(SystemFont(false));
  Build();
  MoveBeside(*this, mainWindow);
}

MeasureWindow::~MeasureWindow() = default;

void MeasureWindow::Build() {
  auto* layout = new QVBoxLayout(this);

  auto* distanceRow = new QHBoxLayout;
  // Its text comes after its buddy: a label without one tells screen readers its name with the
  // "&", and Orca 48 keeps that name.
  auto* distanceCaption = new QLabel(this);
  distanceCaption->setObjectName("StreckeCaption");
  distance_ = new QLineEdit(QString::number(metres_), this);
  distance_->setObjectName("Strecke");
  distance_->setAccessibleName("Strecke in m");
  distance_->setMaxLength(255);
  distance_->setFixedWidth(60);
  distance_->setFont(SystemFont(true));
  IgnoreAltLetters(distance_);
  distanceCaption->setBuddy(distance_);
  distanceCaption->setText("&Strecke in m");
  distanceRow->addWidget(distanceCaption);
  distanceRow->addWidget(distance_);
  distanceRow->addStretch();
  layout->addLayout(distanceRow);

  auto* watchRow = new QHBoxLayout;
  stopwatch_ = MakeButton(this, "Stoppuhr", "Start", "Stoppuhr starten");
  stopwatch_->setMinimumWidth(100);
  runningTime_ = new QLabel(this);
  runningTime_->setObjectName("Laufzeit");
  runningTime_->setTextFormat(Qt::PlainText);
  QFont big = SystemFont(true);
  big.setPixelSize(20);
  runningTime_->setFont(big);
  runningTime_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  watchRow->addWidget(stopwatch_);
  watchRow->addWidget(runningTime_, 1);
  layout->addLayout(watchRow);

  rows_ = new ThrowList(this);
  rows_->setObjectName("Wuerfe");
  rows_->setAccessibleName("Würfe");
  rows_->setFixedHeight(120);
  rows_->installEventFilter(this);
  layout->addWidget(rows_);
  remove_ = MakeButton(this, "Entfernen", "Wurf &entfernen", "Wurf entfernen");
  layout->addWidget(remove_);

  slowest_ = MakeSummary(this, "Langsamste");
  mean_ = MakeSummary(this, "Mittel");
  fastest_ = MakeSummary(this, "Schnellste");
  for (QLabel* label : {slowest_, mean_, fastest_}) layout->addWidget(label);

  takeOver_ = MakeButton(this, "Uebernehmen", "&Übernehmen", "Übernehmen");
  layout->addWidget(takeOver_);
  note_ = new QLabel(this);
  note_->setObjectName("Hinweis");
  note_->setTextFormat(Qt::PlainText);
  note_->setWordWrap(true);
  note_->setMinimumHeight(32);
  layout->addWidget(note_);

  setTabOrder(distance_, stopwatch_);
  setTabOrder(stopwatch_, rows_);
  setTabOrder(rows_, remove_);
  setTabOrder(remove_, takeOver_);

  refresh_ = new QTimer(this);
  refresh_->setObjectName("Laufzeituhr");
  // A tenth of a second shown must never wait for a whole tenth.
  refresh_->setInterval(50);

  connect(distance_, &QLineEdit::textChanged, this, &MeasureWindow::DistanceChanged);
  // A stopwatch runs from the moment the button goes down, not when it is let go.
  connect(stopwatch_, &QPushButton::pressed, this, &MeasureWindow::StopwatchPress);
  connect(remove_, &QPushButton::clicked, this, &MeasureWindow::RemoveThrow);
  connect(takeOver_, &QPushButton::clicked, this, &MeasureWindow::TakeOver);
  connect(refresh_, &QTimer::timeout, this, &MeasureWindow::ShowRunningTime);
  connect(rows_, &QListWidget::currentRowChanged, this,
          [this](int row) { remove_->setEnabled(row >= 0); });

  ShowRunningTime();
  ShowThrows(-1);
  setFixedWidth(320);
  setFixedHeight(sizeHint().height());
}

// Runs at each change of the text, in mid-typing too. A value outside the limits leaves metres_ at
// the last accepted distance, so the field can show something other than what the next throw is
// calculated with. Throws already listed keep their speeds.
void MeasureWindow::DistanceChanged() {
  const std::int32_t metres = ParseDecimal(distance_->text().toStdString(), 0);
  if (metres < kMinThrowMetres || metres > kMaxThrowMetres) {
    seams_.messages.Inform("falscher Wert");
    return;
  }
  metres_ = metres;
}

void MeasureWindow::StopwatchPress() {
  const std::int64_t now = seams_.stopwatch.Milliseconds();
  if (!running_) {
    running_ = true;
    startedAt_ = now;
    emptyThrow_ = false;
    ShowNote();
    stopwatch_->setText("Stopp");
    stopwatch_->setAccessibleName("Stoppuhr anhalten");
    refresh_->start();
    ShowRunningTime();
    // The button's new name alone is not spoken by every screen reader: the crew must know
    // that the watch runs.
    Announce(this, "Stoppuhr läuft");
    return;
  }
  running_ = false;
  refresh_->stop();
  stopwatch_->setText("Start");
  stopwatch_->setAccessibleName("Stoppuhr starten");
  const std::int64_t milliseconds = now - startedAt_;
  ShowTime(milliseconds);
  const std::optional<std::int64_t> speed = milliseconds < kShortestThrowMilliseconds
                                                ? std::nullopt
                                                : ThrowSpeedTenths(metres_, milliseconds);
  if (!speed) {
    emptyThrow_ = true;
    ShowNote();
    Announce(this, note_->text());
    return;
  }
  throws_.push_back(Throw{++throwsCounted_, milliseconds, *speed});
  const QString before = note_->text();
  ShowThrows(static_cast<int>(throws_.size()) - 1);
  // The focus stays on the stopwatch: a screen reader hears the new row, and a note it brought.
  QString told = RowText(throws_.back());
  if (!note_->text().isEmpty() && note_->text() != before) told += ". " + note_->text();
  Announce(this, told);
}

void MeasureWindow::ShowRunningTime() {
  // Elapsed time is a difference from the start, not a count of timer ticks, so late or missed
  // ticks do no harm. With the watch stopped this shows zero, which also replaces the last throw's
  // time when the window is shown again.
  ShowTime(running_ ? seams_.stopwatch.Milliseconds() - startedAt_ : 0);
}

void MeasureWindow::ShowTime(std::int64_t milliseconds) {
  const QString text = Text(FormatThrowTime(milliseconds));
  // The timer fires more often than the text needs to change; equal text is skipped to spare the
  // label and screen readers needless updates.
  if (runningTime_->text() == text) return;
  runningTime_->setText(text);
  runningTime_->setAccessibleName("Laufzeit: " + text);
}

void MeasureWindow::RemoveThrow() {
  const int row = rows_->currentRow();
  if (row < 0 || row >= static_cast<int>(throws_.size())) return;
  throws_.erase(throws_.begin() + row);
  ShowThrows(std::min(row, static_cast<int>(throws_.size()) - 1));
  // The removed row was where a screen reader stood; with the last one gone, no new current
  // entry tells it where it is now.
  TellCurrentEntrySoon(rows_);
}

void MeasureWindow::ShowThrows(int current) {
  {
    // Emptied on the way, the list would disable "Wurf entfernen" for a moment, and Qt would
    // hand that button's focus on to "Übernehmen": the next Space would take the speeds over.
    const QSignalBlocker quiet(rows_);
    rows_->clear();
    for (const Throw& one : throws_) {
      const QString text = RowText(one);
      auto* item = new QListWidgetItem(text, rows_);
      item->setData(Qt::AccessibleTextRole, text);
    }
    if (current >= 0 && current < rows_->count()) rows_->setCurrentRow(current);
  }
  const std::optional<CurrentSummary> summary = SummariseThrows(Speeds());
  const auto show = [](QLabel* label, const char* caption, std::optional<std::int64_t> tenths) {
    SetReadText(label, QString::fromUtf8(caption) + ": " +
                           (tenths ? Text(FormatThrowSpeed(*tenths)) : QStringLiteral("–")));
  };
  show(slowest_, "Langsamste", summary ? std::optional(summary->Slowest) : std::nullopt);
  show(mean_, "Mittel", summary ? std::optional(summary->Mean) : std::nullopt);
  show(fastest_, "Schnellste", summary ? std::optional(summary->Fastest) : std::nullopt);
  // With the last row gone, the focus goes back to the stopwatch rather than on to
  // whatever follows the disabled button.
  const auto enable = [this](QPushButton* button, bool enabled) {
    if (!enabled && button->hasFocus()) stopwatch_->setFocus(Qt::OtherFocusReason);
    button->setEnabled(enabled);
  };
  enable(takeOver_, summary.has_value());
  enable(remove_, rows_->currentRow() >= 0);

  ShowNote();
}

QString MeasureWindow::RowText(const Throw& one) {
  return QStringLiteral("Wurf %1: %2, %3")
      .arg(one.number)
      .arg(Text(FormatThrowTime(one.milliseconds)), Text(FormatThrowSpeed(one.speedTenths)));
}

void MeasureWindow::ShowNote() {
  QStringList notes;
  if (emptyThrow_) notes << "Keine Zeit gemessen: kein Wurf gezählt";
  if (const QString above = AboveRangeNote(); !above.isEmpty()) notes << above;
  note_->setText(notes.join('\n'));
}

QString MeasureWindow::AboveRangeNote() const {
  const std::optional<CurrentSummary> summary = SummariseThrows(Speeds());
  if (!summary) return {};
  // A measured speed above the spin buttons' range goes into its field all the same, as typing
  // it would; the crew is told.
  QStringList above;
  std::int32_t top = 0;
  const std::pair<const char*, std::int64_t> taken[] = {{"Langsamste", summary->Slowest},
                                                        {"Mittel", summary->Mean},
                                                        {"Schnellste", summary->Fastest}};
  const TWerte* limits[] = {state_.MinWerte.get(), state_.NormWerte.get(), state_.MaxWerte.get()};
  for (std::size_t i = 0; i < std::size(taken); ++i) {
    if (limits[i] == nullptr || taken[i].second <= limits[i]->Upper) continue;
    above << QString::fromUtf8(taken[i].first);
    top = limits[i]->Upper;
  }
  if (above.isEmpty()) return {};
  return "Über dem Bereich der Pfeile (bis " + Text(FormatThrowSpeed(top)) +
         "): " + above.join(", ");
}

std::vector<std::int64_t> MeasureWindow::Speeds() const {
  std::vector<std::int64_t> speeds;
  for (const Throw& one : throws_) speeds.push_back(one.speedTenths);
  return speeds;
}

void MeasureWindow::TakeOver() {
  const std::optional<CurrentSummary> summary = SummariseThrows(Speeds());
  if (!summary) return;
  // Each as if typed, so that the main window's own change handler checks and recalculates.
  // The handlers check no field against another, so any order leaves all three in force.
  const std::pair<const char*, std::int64_t> targets[] = {
      {"editmin", summary->Slowest}, {"editnorm", summary->Mean}, {"editmax", summary->Fastest}};
  for (const auto& [field, tenths] : targets) {
    if (auto* edit = mainWindow_->findChild<QLineEdit*>(field)) edit->setText(FieldText(tenths));
  }
  // The fields change in another window: a screen reader hears what was written there.
  QString told = "Übernommen: mindestens " + FieldText(summary->Slowest) + ", erwartet " +
                 FieldText(summary->Mean) + ", höchstens " + FieldText(summary->Fastest) + " km/h";
  // Only what concerns the speeds written: an earlier throw of no time is no news here.
  if (const QString above = AboveRangeNote(); !above.isEmpty()) told += ". " + above;
  Announce(this, told);
}

void MeasureWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Each time it opens, the space bar starts (or stops) the stopwatch.
  stopwatch_->setFocus();
  if (running_) refresh_->start();
  ShowRunningTime();
}

void MeasureWindow::hideEvent(QHideEvent* event) {
  refresh_->stop();
  QDialog::hideEvent(event);
}

bool MeasureWindow::eventFilter(QObject* watched, QEvent* event) {
  // The list would see the key before this window does, hence the filter. The event type is tested
  // first because the cast holds only for key events. Delete is consumed even when no row is
  // selected.
  if (watched == rows_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    RemoveThrow();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vantrosel
