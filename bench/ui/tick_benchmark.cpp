// One clock tick of the main window: the clock and date labels, the current minutes and the
// seven result labels, as Timer1 runs it every five seconds; then the same with the arrival
// window open, which follows every tick.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "ui/Sg/tform1.h"
#include "ui/common/program_state.h"
#include "ui/common/seams.h"

namespace vantrosel {
namespace {

class SettableClock final : public Clock {
 public:
  QDateTime now{QDate(1996, 9, 12), QTime(9, 5)};
  QDateTime Now() const override { return now; }
};

class SilentMessages final : public Messages {
 public:
  void Inform(const QString&) override {}
  bool Confirm(const QString&) override { return false; }
  void Error(const QString&) override {}
};

class NoPrinting final : public Printing {
 public:
  std::shared_ptr<QPrinter> NewPrinter(QString*) override { return nullptr; }
  bool Ask(QPrinter&, QWidget*) override { return false; }
  bool Print(QPrinter&, QWidget&) override { return false; }
};

// No profile file: the window starts from its built-in defaults.
class EmptyPlaces final : public Places {
 public:
  std::filesystem::path ExecutablePath() const override { return Root() / "vantrosel"; }
  std::filesystem::path WindowsDirectory() const override { return Root(); }
  std::filesystem::path BesideDirectory() const override { return Root(); }

 private:
  std::filesystem::path Root() const { return dir_.path().toStdString(); }
  QTemporaryDir dir_;
};

struct Window {
  SettableClock clock;
  SilentMessages messages;
  NoPrinting printing;
  EmptyPlaces places;
  ProgramState state;
  TForm1 form{state, Seams{clock, messages, printing, places}};
  explicit Window(bool arrivalOpen = false) {
    form.show();
    if (arrivalOpen) form.SpeedButton6Click();
  }
};

// The clock stands still, as it does for eleven of twelve ticks: every text stays the same.
void BM_TickWithFixedClock(benchmark::State& run) {
  Window window(run.range(0) != 0);
  for (auto _ : run) window.form.Timer1Timer();
}
BENCHMARK(BM_TickWithFixedClock)->ArgName("arrival")->Arg(0)->Arg(1);

// The worst tick: a new minute and a new day, so the clock, the date and every result label
// get a new text and are fitted again. The times are made beforehand, because turning local
// time into a QDateTime asks the system's time zone and would be measured with the tick.
void BM_TickWithEveryTextChanging(benchmark::State& run) {
  std::vector<QDateTime> times;
  for (int i = 0; i < 1440; ++i) {
    times.emplace_back(QDate(1996, 1, 1).addDays(i), QTime(0, 0).addSecs(i * 60));
  }
  Window window(run.range(0) != 0);
  std::size_t next = 0;
  for (auto _ : run) {
    window.clock.now = times[next];
    next = (next + 1) % times.size();
    window.form.Timer1Timer();
  }
}
BENCHMARK(BM_TickWithEveryTextChanging)->ArgName("arrival")->Arg(0)->Arg(1);

}  // namespace
}  // namespace vantrosel

int main(int argc, char** argv) {
  // The window is never put on a screen; a platform without a display keeps runs comparable.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
