// Measuring the current: the stopwatch on an injected clock, the throws, their summary and
// taking them over into the main window's three speed fields.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <vector>

#include "tests/ui/main_window_fixture.h"
#include "ui/Measure/measure_window.h"
#include "ui/common/accessible_text.h"
#include "ui/common/focus_style.h"
#include "ui/common/spin_button.h"
#include "ui/common/widget_parts.h"

namespace vantrosel::main_window_testing {
namespace {

using Texts = std::vector<std::string>;

class FakeStopwatch final : public MonotonicClock {
 public:
  std::int64_t now = 5'000'000;
  std::int64_t Milliseconds() const override { return now; }
};

class MeasureWindowTest : public MainWindowTest {
 protected:
  // The main window with the stopwatch clock under the test's control, and its measuring
  // window opened by the tool button.
  void Open() {
    form = std::make_unique<TForm1>(state, Seams{clock, messages, printing, places, stopwatch});
    form->SetProfileDialog(&dialog);
    ASSERT_EQ(form->findChild<MeasureWindow*>(), nullptr) << "built before it was asked for";
    Tool("SpeedButton7")->click();
    window = form->findChild<MeasureWindow*>("MeasureWindow");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
  }
  template <class T = QWidget>
  T* Part(const char* name) const {
    return testing::Child<T>(*window, name);
  }
  QPushButton* Watch() const { return Part<QPushButton>("Stoppuhr"); }
  // One throw: the button pressed at the first mark and again at the second.
  void Throw(std::int64_t milliseconds) {
    QTest::keyClick(Watch(), Qt::Key_Space);
    stopwatch.now += milliseconds;
    QTest::mouseClick(Watch(), Qt::LeftButton);
  }
  void SetDistance(const QString& metres) { Part<QLineEdit>("Strecke")->setText(metres); }
  Texts Rows() const {
    Texts rows;
    const auto* list = Part<QListWidget>("Wuerfe");
    for (int i = 0; i < list->count(); ++i) {
      const QString text = list->item(i)->text();
      EXPECT_EQ(list->item(i)->data(Qt::AccessibleTextRole).toString(), text);
      rows.push_back(text.toStdString());
    }
    return rows;
  }
  Texts Summary() const {
    Texts texts;
    for (const char* name : {"Langsamste", "Mittel", "Schnellste"}) {
      const QLabel* label = Part<QLabel>(name);
      EXPECT_EQ(label->accessibleName(), label->text());
      texts.push_back(label->text().toStdString());
    }
    return texts;
  }
  Texts Fields() const {
    return {Edit("editmin")->text().toStdString(), Edit("editnorm")->text().toStdString(),
            Edit("editmax")->text().toStdString()};
  }

  FakeStopwatch stopwatch;
  MeasureWindow* window = nullptr;
};

TEST_F(MeasureWindowTest, TheStopwatchRunsFromTheFirstMarkToTheSecondOnTheMonotonicClock) {
  Open();
  EXPECT_EQ(window->windowTitle(), "Strömung messen");
  // A window as the main window and Ankunft are, not a dialog whose texts all get read.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Window);
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(Watch()->accessibleName(), "Stoppuhr starten");
  auto* time = Part<QLabel>("Laufzeit");
  EXPECT_EQ(time->text(), "0,0 s");

  QTest::keyClick(Watch(), Qt::Key_Space);
  EXPECT_TRUE(window->Running());
  EXPECT_EQ(Watch()->accessibleName(), "Stoppuhr anhalten");
  // The display follows the clock by itself, well within a tenth of a second.
  stopwatch.now += 3456;
  QTRY_COMPARE_WITH_TIMEOUT(time->text(), QString("3,4 s"), 150);
  stopwatch.now += 10'899;  // 14,355 s in all
  QTRY_COMPARE_WITH_TIMEOUT(time->text(), QString("14,3 s"), 150);
  EXPECT_EQ(time->accessibleName(), "Laufzeit: 14,3 s");
  // The wall clock jumping back an hour changes nothing.
  clock.now = clock.now.addSecs(-3600);

  QTest::keyClick(Watch(), Qt::Key_Space);
  EXPECT_FALSE(window->Running());
  EXPECT_EQ(Watch()->accessibleName(), "Stoppuhr starten");
  EXPECT_EQ(Rows(), Texts{"Wurf 1: 14,3 s, 12,5 km/h"});  // 50 m: 12,539 km/h
  EXPECT_EQ(time->accessibleName(), "Laufzeit: 14,3 s");
  stopwatch.now += 5000;
  QTest::qWait(120);
  EXPECT_EQ(time->text(), "14,3 s");  // a stopped watch stands still
}

TEST_F(MeasureWindowTest, TheRunningTimeIsDrawnOnlyWhileSeenAndCatchesUpOnShow) {
  Open();
  const auto* refresh = window->findChild<QTimer*>("Laufzeituhr");
  ASSERT_NE(refresh, nullptr);
  EXPECT_FALSE(refresh->isActive());
  QTest::keyClick(Watch(), Qt::Key_Space);
  EXPECT_TRUE(refresh->isActive());
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_FALSE(refresh->isActive());
  EXPECT_TRUE(window->Running());  // the watch itself runs on
  stopwatch.now += 7'250;
  Tool("SpeedButton7")->click();
  EXPECT_TRUE(refresh->isActive());
  EXPECT_EQ(Part<QLabel>("Laufzeit")->text(), "7,2 s");
  QTest::mouseClick(Watch(), Qt::LeftButton);
  EXPECT_FALSE(refresh->isActive());
  EXPECT_EQ(Rows(), Texts{"Wurf 1: 7,2 s, 24,8 km/h"});  // 50 m: 24,83 km/h
}

TEST_F(MeasureWindowTest, SeveralThrowsGiveTheSlowestTheMeanAndTheFastestAndOneCanBeRemoved) {
  Open();
  EXPECT_EQ(Summary(), (Texts{"Langsamste: –", "Mittel: –", "Schnellste: –"}));
  EXPECT_FALSE(Part<QPushButton>("Uebernehmen")->isEnabled());
  Throw(72'000);  // 50 m: 2,5 km/h
  Throw(62'069);  // 2,8999: 2,9
  Throw(75'000);  // 2,4
  EXPECT_EQ(Rows(), (Texts{"Wurf 1: 72,0 s, 2,5 km/h", "Wurf 2: 62,0 s, 2,9 km/h",
                           "Wurf 3: 75,0 s, 2,4 km/h"}));
  EXPECT_EQ(Summary(), (Texts{"Langsamste: 2,4 km/h", "Mittel: 2,6 km/h", "Schnellste: 2,9 km/h"}));

  // The Del key on the list removes the selected row; the others keep their numbers.
  auto* list = Part<QListWidget>("Wuerfe");
  list->setCurrentRow(1);
  QTest::keyClick(list, Qt::Key_Delete);
  EXPECT_EQ(Rows(), (Texts{"Wurf 1: 72,0 s, 2,5 km/h", "Wurf 3: 75,0 s, 2,4 km/h"}));
  EXPECT_EQ(Summary(), (Texts{"Langsamste: 2,4 km/h", "Mittel: 2,5 km/h",  // 2,45 up
                              "Schnellste: 2,5 km/h"}));
  Throw(60'000);
  EXPECT_EQ(Rows().back(), "Wurf 4: 60,0 s, 3,0 km/h");
  // The button removes the selection too, down to no row at all.
  for (int i = 0; i < 3; ++i) {
    list->setCurrentRow(0);
    Part<QPushButton>("Entfernen")->click();
  }
  EXPECT_EQ(Rows(), Texts{});
  EXPECT_EQ(Summary(), (Texts{"Langsamste: –", "Mittel: –", "Schnellste: –"}));
  EXPECT_FALSE(Part<QPushButton>("Uebernehmen")->isEnabled());
}

// By keyboard alone: Space on "Wurf entfernen" removes a row and leaves the focus where it
// was, so a second Space removes the next row, never takes the speeds over.
TEST_F(MeasureWindowTest, RemovingThrowsByKeyKeepsTheFocusOffTakingOver) {
  Open();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  Throw(72'000);
  Throw(62'069);
  const Texts speeds = Fields();
  Part("Entfernen")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Rows(), Texts{"Wurf 1: 72,0 s, 2,5 km/h"});
  EXPECT_EQ(QApplication::focusWidget(), Part("Entfernen"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Rows(), Texts{});
  // Nothing left to remove: the stopwatch has the focus, ready for the next throw.
  EXPECT_EQ(QApplication::focusWidget(), Watch());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(window->Running());
  EXPECT_EQ(Fields(), speeds);
}

TEST_F(MeasureWindowTest, TakingOverWritesTheThreeFieldsAsTypedAndTheResultsFollow) {
  Open();
  Paste("Edit1", "60");  // an hour, so that each speed shows as its distance in km
  Throw(72'000);
  Throw(62'069);
  Throw(75'000);
  Part<QPushButton>("Uebernehmen")->click();
  EXPECT_EQ(Fields(), (Texts{"2,4", "2,6", "2,9"}));
  EXPECT_EQ(std::tuple(state.DriftInputs.SpeedMin, state.DriftInputs.SpeedNormal,
                       state.DriftInputs.SpeedMax),
            std::tuple(24, 26, 29));
  EXPECT_EQ(std::tuple(state.MinWerte->Value, state.NormWerte->Value, state.MaxWerte->Value),
            std::tuple(24, 26, 29));
  EXPECT_EQ(Results(), (Texts{"1:00", "2,6", "719,1", "2,4", "718,9", "2,9", "719,4"}));
  EXPECT_EQ(messages.All(), Texts{});

  // With one throw all three get its speed, a whole one without its decimal.
  {
    auto* list = Part<QListWidget>("Wuerfe");
    while (list->count() > 0) {
      list->setCurrentRow(0);
      QTest::keyClick(list, Qt::Key_Delete);
    }
  }
  Throw(60'000);
  Part<QPushButton>("Uebernehmen")->click();
  EXPECT_EQ(Fields(), (Texts{"3", "3", "3"}));
  EXPECT_EQ(Results(), (Texts{"1:00", "3,0", "719,5", "3,0", "719,5", "3,0", "719,5"}));
  // The spin buttons go on from the value taken over.
  Spin("SpinButton1")->UpHalf()->click();
  EXPECT_EQ(Edit("editnorm")->text(), "3,5");
}

TEST_F(MeasureWindowTest, ASpeedAboveTheSpinRangeIsTakenOverAllTheSameAndTheWindowSaysSo) {
  Open();
  SetDistance("100");
  Throw(10'000);  // 36,0 km/h
  Throw(20'000);  // 18,0 km/h
  const QString note = Part<QLabel>("Hinweis")->text();
  EXPECT_TRUE(note.contains("Über dem Bereich")) << note.toStdString();
  EXPECT_TRUE(note.contains("20,0 km/h")) << note.toStdString();
  EXPECT_TRUE(note.contains("Mittel") && note.contains("Schnellste")) << note.toStdString();
  EXPECT_FALSE(note.contains("Langsamste")) << note.toStdString();
  Part<QPushButton>("Uebernehmen")->click();
  EXPECT_EQ(Fields(), (Texts{"18", "27", "36"}));
  EXPECT_EQ(state.DriftInputs.SpeedMax, 360);
  EXPECT_EQ(messages.All(), Texts{});
  // As with a typed value, the next step up comes down to the limit.
  Spin("SpinButton3")->UpHalf()->click();
  EXPECT_EQ(Edit("editmax")->text(), "20");
}

TEST_F(MeasureWindowTest, AMalformedDistanceIsRefusedAndThePreviousOneStays) {
  Open();
  SetDistance("100");
  ASSERT_EQ(window->Metres(), 100);
  for (const char* text : {"0", "1001", "abc", "-5", "2,5", "12 m", "", "99999999999"}) {
    SCOPED_TRACE(text);
    messages.informed.clear();
    SetDistance(text);
    EXPECT_EQ(messages.informed, Texts{"falscher Wert"});
    EXPECT_EQ(window->Metres(), 100);
  }
  Throw(10'000);  // timed over the 100 m still in force
  EXPECT_EQ(Rows(), Texts{"Wurf 1: 10,0 s, 36,0 km/h"});
  for (const auto& [text, metres] : {std::pair{" 1 ", 1}, {"1000", 1000}, {"007", 7}}) {
    messages.informed.clear();
    SetDistance(text);
    EXPECT_EQ(messages.informed, Texts{});
    EXPECT_EQ(window->Metres(), metres);
  }
}

TEST_F(MeasureWindowTest, AltWithALetterNeverTypesIntoTheDistance) {
  Open();
  SetDistance("10");
  auto* distance = Part<QLineEdit>("Strecke");
  distance->setFocus();
  distance->end(false);
  for (const Qt::Key key : {Qt::Key_X, Qt::Key_5, Qt::Key_Comma}) {
    QTest::keyClick(distance, key, Qt::AltModifier);
  }
  EXPECT_EQ(distance->text(), "10");
  EXPECT_EQ(messages.informed, Texts{});
  QTest::keyClick(distance, Qt::Key_5);
  EXPECT_EQ(window->Metres(), 105);
}

// The windows that work beside the main window take its keys too.
TEST_F(MeasureWindowTest, TheMainWindowsKeysWorkFromTheMeasuringAndTheArrivalWindow) {
  Open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
  auto* arrival = form->findChild<QWidget*>("Arrival");
  ASSERT_NE(arrival, nullptr);
  EXPECT_TRUE(arrival->isVisible());
  for (QWidget* from : {static_cast<QWidget*>(window), static_cast<QWidget*>(arrival)}) {
    SCOPED_TRACE(from->objectName().toStdString());
    from->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(from));
    printing.asked = 0;
    dialog.modes.clear();
    QTest::keyClick(from, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(from, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(printing.asked, 1);
    EXPECT_EQ(dialog.modes, std::vector<int>{1});
  }
  QTest::keyClick(arrival, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(form->isVisible());
}

// Qt 6.4's own text answers hang the program on a word question at the end of a text: every
// edit, the program's own and those of Qt's dialogs, answers with the program's.
TEST_F(MeasureWindowTest, EveryEditAnswersAScreenReadersTextQuestionsItself) {
  Open();
  QLineEdit qtsOwn;  // standing for the edits of Qt's print dialog
  for (QLineEdit* edit : {Part<QLineEdit>("Strecke"), Edit("editwo"), &qtsOwn}) {
    SCOPED_TRACE(edit->objectName().toStdString());
    edit->setText("50 m");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(dynamic_cast<LineEditAccessible*>(accessible), nullptr);
    QAccessibleTextInterface* text = accessible->textInterface();
    int start = 0, end = 0;
    EXPECT_EQ(text->textAtOffset(4, QAccessible::WordBoundary, &start, &end), "m");
    EXPECT_EQ(std::pair(start, end), std::pair(3, 4));
    EXPECT_EQ(text->text(0, text->characterCount()), "50 m");
  }
  // A spin box of Qt's, as the copies in its print dialog: a spin box still, with its value
  // and steps, and the text answers of the program.
  QSpinBox copies;
  copies.setValue(12);
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&copies);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->role(), QAccessible::SpinBox);
  ASSERT_NE(dynamic_cast<LineEditAccessible*>(box->textInterface()), nullptr);
  int start = 0, end = 0;
  EXPECT_EQ(box->textInterface()->textAtOffset(2, QAccessible::WordBoundary, &start, &end), "12");
  EXPECT_EQ(box->text(QAccessible::Value), "12");
  ASSERT_NE(box->valueInterface(), nullptr);
  EXPECT_EQ(box->valueInterface()->currentValue().toInt(), 12);
  box->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(copies.value(), 13);
}

// A distance corrected while the float is on its way counts for that throw; the rows before
// keep theirs.
TEST_F(MeasureWindowTest, AThrowCountsTheDistanceInForceAtStopp) {
  Open();
  Throw(36'000);  // 50 m in 36 s: 5,0 km/h
  QTest::keyClick(Watch(), Qt::Key_Space);
  stopwatch.now += 36'000;
  SetDistance("100");
  QTest::keyClick(Watch(), Qt::Key_Space);
  EXPECT_EQ(Rows(), (Texts{"Wurf 1: 36,0 s, 5,0 km/h", "Wurf 2: 36,0 s, 10,0 km/h"}));
}

// A bounced key or a double tap: the watch shows "0,0 s", and no speed can come of that.
TEST_F(MeasureWindowTest, AThrowOfNoMeasurableTimeAddsNoRow) {
  Open();
  for (const std::int64_t milliseconds : {0, 1, 99}) {
    Throw(milliseconds);
    EXPECT_EQ(Rows(), Texts{}) << milliseconds;
    EXPECT_EQ(Part<QLabel>("Laufzeit")->text(), "0,0 s");
    EXPECT_EQ(Part<QLabel>("Hinweis")->text(), "Keine Zeit gemessen: kein Wurf gezählt");
  }
  Throw(100);  // the first time the watch shows, if a wild speed over 50 m
  EXPECT_EQ(Rows(), Texts{"Wurf 1: 0,1 s, 1800,0 km/h"});
  EXPECT_EQ(Part<QLabel>("Hinweis")->text().contains("Keine Zeit"), false);
}

TEST_F(MeasureWindowTest, CtrlMOpensItFromAnyFieldEscHidesItAndItKeepsWhatWasMeasured) {
  form = std::make_unique<TForm1>(state, Seams{clock, messages, printing, places, stopwatch});
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  Edit("editnorm")->setFocus();
  const QString typed = Edit("editnorm")->text();
  QTest::keyClick(Edit("editnorm"), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(Edit("editnorm")->text(), typed);
  window = form->findChild<MeasureWindow*>("MeasureWindow");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->isVisible());
  EXPECT_EQ(Tool("SpeedButton7")->toolTip(), "Strömung messen");
  EXPECT_EQ(Tool("SpeedButton7")->accessibleName(), "Strömung messen");
  EXPECT_EQ(Tool("SpeedButton7")->geometry(), QRect(216, 0, 25, 25));
  EXPECT_TRUE(Tool("SpeedButton7")->accessibleDescription().contains("Strg+M"));

  // The whole window by keyboard: the watch has the focus, Tab reaches the rest.
  EXPECT_EQ(window->focusWidget(), Watch());
  SetDistance("20");
  Throw(8000);
  Texts chain;
  QWidget* widget = Part("Strecke");
  do {
    if (widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0)
      chain.push_back(widget->objectName().toStdString());
    widget = widget->nextInFocusChain();
  } while (widget != Part("Strecke") && chain.size() < 20);
  EXPECT_EQ(chain, (Texts{"Strecke", "Stoppuhr", "Wuerfe", "Entfernen", "Uebernehmen"}));

  Part("Strecke")->setFocus();
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  Tool("SpeedButton7")->click();
  EXPECT_EQ(form->findChild<MeasureWindow*>("MeasureWindow"), window);
  EXPECT_TRUE(window->isVisible());
  // Opened again, the space bar is the stopwatch's again, wherever the focus was left.
  EXPECT_EQ(window->focusWidget(), Watch());
  EXPECT_EQ(Part<QLineEdit>("Strecke")->text(), "20");
  EXPECT_EQ(Rows(), Texts{"Wurf 1: 8,0 s, 9,0 km/h"});
}

// Opened by its key, the window shows at once which control has the focus; opened by a mouse
// click it looks as Qt draws it, with the focus frame after the first Tab.
TEST_F(MeasureWindowTest, OpenedByKeyItShowsItsFocusFromTheStart) {
  form = std::make_unique<TForm1>(state, Seams{clock, messages, printing, places, stopwatch});
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::mouseClick(Tool("SpeedButton7"), Qt::LeftButton);
  window = form->findChild<MeasureWindow*>("MeasureWindow");
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->testAttribute(Qt::WA_KeyboardFocusChange));
  window->hide();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
  ASSERT_TRUE(window->isVisible());
  EXPECT_TRUE(window->testAttribute(Qt::WA_KeyboardFocusChange));
  // And so does what that window opens in turn.
  QDialog next(window);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  next.show();
  EXPECT_TRUE(next.testAttribute(Qt::WA_KeyboardFocusChange));
}

// A sighted keyboard user sees where the keys go, also on the list, with throws and without.
TEST_F(MeasureWindowTest, EveryControlTabReachesShowsThatItHasTheFocus) {
  MarkTheFocusPlainly(*qApp);
  form = std::make_unique<TForm1>(state, Seams{clock, messages, printing, places, stopwatch});
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
  window = form->findChild<MeasureWindow*>("MeasureWindow");
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
  for (const bool withThrows : {false, true}) {
    SCOPED_TRACE(withThrows ? "with two throws" : "without a throw");
    if (withThrows) {
      Throw(1700);
      Throw(2400);
      Watch()->setFocus(Qt::TabFocusReason);
    }
    const auto shown = testing::FocusShownAlongTab(*window);
    EXPECT_GE(shown.size(), withThrows ? 5U : 3U);
    for (const auto& [control, contrast] : shown) EXPECT_GE(contrast, 3.0) << control;
  }
}

// The measuring and the arrival window open beside the main window, never over its numbers
// or over another of the program's windows that is open at the time; where the screen has no
// such place, as little over them as it allows.
TEST(BesidePlace, TakesTheFirstPlaceOnTheScreenThatHidesNoWindowElseTheOneHidingTheLeast) {
  const QRect screen(0, 0, 1280, 1024);
  const QRect main(51, 95, 480, 330);
  const QSize frame(336, 400);
  const QRect right(QPoint(539, 95), frame);
  const QRect below(QPoint(51, 433), frame);
  struct Case {
    const char* what;
    QRect screen;
    std::vector<QRect> taken;
    QPoint place;
  };
  const Case cases[] = {
      {"right of it", screen, {}, QPoint(539, 95)},
      {"below, where another window is right of it", screen, {right}, QPoint(51, 433)},
      {"below, where the screen ends right of it", QRect(0, 0, 800, 1024), {}, QPoint(51, 433)},
      {"left, where right and below are taken",
       QRect(-400, 0, 1680, 1024),
       {right, below},
       QPoint(51 - 8 - 336, 95)},
      {"above, where only that is free",
       QRect(-400, -450, 1680, 1474),
       {right, below, QRect(-300, 95, 336, 400)},
       QPoint(51, 95 - 8 - 400)},
      {"no place is free on a small screen: the right one moved onto it hides the least",
       QRect(0, 0, 800, 600),
       {},
       QPoint(800 - 336, 95)},
      {"where each place beside it hides another window, the one hiding the least of them",
       QRect(-400, 0, 1280, 1024),
       {QRect(539, 95, 336, 400), QRect(51, 433, 336, 400), QRect(-300, 95, 100, 100)},
       QPoint(51 - 8 - 336, 95)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BesidePlace(main, frame, c.screen, c.taken), c.place) << c.what;
  }
}

// A designed place that a small or scaled screen cannot hold (the main window at 51, 95 on a
// 1024 x 768 screen at 200 %, that is 512 x 384) moves onto it as little as needed.
TEST(OnScreenPlace, MovesAFrameOntoTheScreenOnlyAsFarAsNeeded) {
  const QRect screen(0, 0, 512, 384);
  struct Case {
    const char* what;
    QRect frame;
    QPoint place;
  };
  const Case cases[] = {
      {"fits: stays", QRect(10, 20, 480, 330), QPoint(10, 20)},
      {"too far right and down", QRect(51, 95, 480, 330), QPoint(32, 54)},
      {"wider and taller than the screen: its corner", QRect(51, 95, 600, 400), QPoint(0, 0)},
      {"left of and above the screen", QRect(-30, -5, 100, 100), QPoint(0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(OnScreenPlace(c.frame, screen), c.place) << c.what;
  EXPECT_EQ(OnScreenPlace(QRect(1500, 700, 480, 330), QRect(1024, 0, 800, 600)), QPoint(1344, 270))
      << "a second screen right of the first";
}

TEST(MoveBeside, KeepsClearOfTheMainWindowAndOfTheProgramsOtherShownWindows) {
  QWidget main;
  main.setGeometry(0, 0, 100, 100);
  main.show();
  QWidget first;
  first.resize(60, 40);
  MoveBeside(first, &main);
  const QRect firstFrame(first.pos(), first.size() + QSize(16, 40));
  EXPECT_FALSE(firstFrame.intersects(main.frameGeometry()));
  EXPECT_EQ(first.pos(), QPoint(main.frameGeometry().right() + 9, 0));
  first.show();

  QWidget second;
  second.resize(60, 40);
  MoveBeside(second, &main);
  EXPECT_EQ(second.pos(), QPoint(0, main.frameGeometry().bottom() + 9));
  EXPECT_FALSE(QRect(second.pos(), second.size()).intersects(first.frameGeometry()));
}

}  // namespace
}  // namespace vantrosel::main_window_testing
