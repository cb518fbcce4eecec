#pragma once
// "Strömung messen": a crew times a float over a marked distance along the bank, throw by throw,
// and takes the slowest, the mean and the fastest speed over into the main window's fields.

#include <QDialog>
#include <cstdint>
#include <vector>

#include "ui/common/program_state.h"
#include "ui/common/seams.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace vantrosel {

class MeasureWindow : public QDialog {
  Q_OBJECT
 public:
  // mainWindow holds the fields "editmin", "editnorm" and "editmax" that the speeds go into;
  // the state is only read, for the limits of the spin buttons.
  MeasureWindow(const ProgramState& state, Seams seams, QWidget* mainWindow);
  ~MeasureWindow() override;

  // Starts a throw, or stops the one running and adds its row.
  void StopwatchPress();
  // Removes the selected row.
  void RemoveThrow();
  // Writes slowest, mean and fastest into min, expected and max, as if typed.
  void TakeOver();

  std::int64_t Metres() const { return metres_; }
  bool Running() const { return running_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The running time is drawn only while it can be seen; the watch itself runs on.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  struct Throw {
    int number;
    std::int64_t milliseconds, speedTenths;
  };
  void Build();
  void DistanceChanged();
  void ShowRunningTime();
  void ShowTime(std::int64_t milliseconds);
  // Lists the throws with row current (none when out of range) selected.
  void ShowThrows(int current);
  // What the crew should know: a throw that measured nothing, speeds above the spin range.
  void ShowNote();
  // Which of the speeds lie above the spin buttons' range; empty when none does.
  QString AboveRangeNote() const;
  static QString RowText(const Throw& one);
  std::vector<std::int64_t> Speeds() const;

  const ProgramState& state_;
  Seams seams_;
  QWidget* mainWindow_;
  std::int64_t metres_ = 50;  // kept while the program runs, never stored
  bool running_ = false;
  std::int64_t startedAt_ = 0;
  bool emptyThrow_ = false;  // the last throw stopped before any time had passed
  int throwsCounted_ = 0;
  std::vector<Throw> throws_;

  QLineEdit* distance_ = nullptr;
  QLabel* runningTime_ = nullptr;
  QPushButton* stopwatch_ = nullptr;
  QListWidget* rows_ = nullptr;
  QPushButton* remove_ = nullptr;
  QLabel* slowest_ = nullptr;
  QLabel* mean_ = nullptr;
  QLabel* fastest_ = nullptr;
  QPushButton* takeOver_ = nullptr;
  QLabel* note_ = nullptr;
  QTimer* refresh_ = nullptr;
};

}  // namespace vantrosel
