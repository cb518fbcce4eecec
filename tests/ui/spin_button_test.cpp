// The spin buttons of the main window: steps, limits, holding a half and the keyboard.

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include "tests/ui/main_window_fixture.h"
#include "ui/common/spin_button.h"

namespace vantrosel::main_window_testing {
namespace {

using Texts = std::vector<std::string>;

// One row of the step table: type a text into a field, click one half of a spin button, then
// compare the text shown and the stored input. The member pointer lets a single test body check
// different inputs. Speeds and places are stored in tenths ("24,5" is 245, "720,1" is 7201),
// minutes as whole numbers.
struct StepCase {
  const char* field;
  const char* typed;
  const char* spin;
  bool up;
  const char* shown;
  std::int32_t DriftInputs::*input;
  std::int32_t value;
};

// The first two rows start above the limit of 20. Up clamps 25 to 20, while down takes the plain
// step of 0,5 to 24,5, although that is still too high. In the third row 0,3 - 0,5 would be
// negative and stops at 0.
const StepCase kSteps[] = {
    {"editnorm", "25", "SpinButton1", true, "20", &DriftInputs::SpeedNormal, 200},
    {"editnorm", "25", "SpinButton1", false, "24,5", &DriftInputs::SpeedNormal, 245},
    {"editmin", "0,3", "SpinButton2", false, "0", &DriftInputs::SpeedMin, 0},
    {"editmax", "7", "SpinButton3", true, "7,5", &DriftInputs::SpeedMax, 75},
    {"editwo", "720", "SpinButton5", true, "720,1", &DriftInputs::StartPlace, 7201},
    {"editwo", "0", "SpinButton5", true, "0,1", &DriftInputs::StartPlace, 1},
    {"Edit1", "15", "SpinButton4", true, "16", &DriftInputs::AddedMinutes, 16},
    {"Edit1", "250", "SpinButton4", false, "249", &DriftInputs::AddedMinutes, 249},
};

class SpinStep : public MainWindowTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SpinStep, AHalfStepsTheTypedValueAndClampsAtTheLimitItMovesTowards) {
  const StepCase& c = GetParam();
  Start(true);
  Paste(c.field, c.typed);
  SpinButton* spin = Spin(c.spin);
  QTest::mouseClick(c.up ? spin->UpHalf() : spin->DownHalf(), Qt::LeftButton);
  EXPECT_EQ(Edit(c.field)->text(), c.shown);
  EXPECT_EQ(state.DriftInputs.*c.input, c.value);
  // An out-of-range text such as 25 must be stepped without an information box.
  EXPECT_TRUE(messages.informed.empty());
}

// Test names must be unique within the suite: the direction tells the two SpinButton1 rows apart,
// the typed text the two of SpinButton5.
INSTANTIATE_TEST_SUITE_P(Table, SpinStep, ::testing::ValuesIn(kSteps), [](const auto& row) {
  return testing::RowName({row.param.spin, row.param.up ? "Up" : "Down", row.param.typed});
});

struct LimitCase {
  const char* field;
  const char* spin;
  bool up;
  const char* text;
};

// Each row puts a field exactly on the limit its half moves towards, so the step has nowhere to
// go.
const LimitCase kLimits[] = {{"editnorm", "SpinButton1", true, "20"},
                             {"Edit1", "SpinButton4", false, "0"},
                             {"editwo", "SpinButton5", true, "1000"}};

class SpinAtTheLimit : public MainWindowTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(SpinAtTheLimit, AStepAtTheLimitChangesAndRecomputesNothing) {
  // The binding goes by position, so these names must follow the order of the members in
  // LimitCase.
  const auto& [field, spin, up, text] = GetParam();
  Start(true);
  Paste(field, text);
  // Taken after the paste, which may itself recompute, and before the input is changed behind the
  // window's back.
  const std::vector<std::string> results = Results();
  state.DriftInputs.StartPlace += 1000;  // shows whether anything recomputes
  QTest::mouseClick(up ? Spin(spin)->UpHalf() : Spin(spin)->DownHalf(), Qt::LeftButton);
  EXPECT_EQ(Edit(field)->text(), text);
  EXPECT_EQ(Results(), results);
}

INSTANTIATE_TEST_SUITE_P(Table, SpinAtTheLimit, ::testing::ValuesIn(kLimits), [](const auto& row) {
  return testing::RowName({row.param.spin, row.param.up ? "Up" : "Down", row.param.text});
});

TEST_F(MainWindowTest, HoldingAHalfRepeatsItsStepAfter400MillisecondsThenEvery100) {
  Start(true);
  QLineEdit* minutes = Edit("Edit1");
  QElapsedTimer clockTime;
  std::vector<qint64> changes;
  QObject::connect(minutes, &QLineEdit::textChanged,
                   [&] { changes.push_back(clockTime.elapsed()); });
  SpinHalf* up = Spin("SpinButton4")->UpHalf();
  // Started just before the press, so that changes[0] measures the delay until the first step.
  clockTime.start();
  QTest::mousePress(up, Qt::LeftButton);
  // The wait keeps processing events; without that the repeat timer could not fire while the
  // button is held.
  QTRY_VERIFY_WITH_TIMEOUT(changes.size() >= 3, 5000);
  QTest::mouseRelease(up, Qt::LeftButton);
  // Counted after the release, so a step made by the release itself would be included.
  const std::size_t held = changes.size();
  EXPECT_EQ(minutes->text().toInt(), static_cast<int>(held));  // one step per repeat, one more
  QTest::qWait(250);                                           // nothing after the release
  EXPECT_EQ(changes.size(), held);
  // Timers never fire early by more than their coarse slack of 5 %.
  EXPECT_GE(changes[0], 370);
  // 5 % off 100 ms leaves 95, and 85 allows some more; likewise 370 stays below the 380 that 400
  // ms would leave.
  EXPECT_GE(changes[1] - changes[0], 85);
  EXPECT_TRUE(messages.informed.empty());
}

TEST_F(MainWindowTest, HoldingAHalfAtTheUpperLimitStopsTheTextThere) {
  Start(true);
  Paste("editnorm", "19");
  SpinHalf* up = Spin("SpinButton1")->UpHalf();
  QTest::mousePress(up, Qt::LeftButton);
  QTRY_COMPARE_WITH_TIMEOUT(Edit("editnorm")->text(), QString("20"), 5000);
  // From 19 the limit is reached in two steps, 19,5 and 20. At one repeat per 100 ms, this wait
  // gives about three more the chance to overshoot.
  QTest::qWait(300);
  EXPECT_EQ(Edit("editnorm")->text(), "20");
  QTest::mouseRelease(up, Qt::LeftButton);
  EXPECT_EQ(Edit("editnorm")->text(), "20");
  EXPECT_EQ(state.NormWerte->Value, 200);
  EXPECT_TRUE(messages.informed.empty());
}

// The expected texts form one chain that starts at 6: up gives 6,5, two downs 5,5, the space bar 5
// by repeating the down half, and the final click on the up half 5,5 again.
TEST_F(MainWindowTest, ArrowKeysAndTheSpaceBarClickTheHalvesOfAFocusedSpinButton) {
  Start(true);
  SpinButton* spin = Spin("SpinButton3");
  spin->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(spin->hasFocus());
  QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(Edit("editmax")->text(), "6,5");
  QTest::keyClick(spin, Qt::Key_Down);
  QTest::keyClick(spin, Qt::Key_Down);
  EXPECT_EQ(Edit("editmax")->text(), "5,5");
  QTest::keyClick(spin, Qt::Key_Space);  // the half used last has the focus
  EXPECT_EQ(Edit("editmax")->text(), "5");
  EXPECT_EQ(spin->FocusedHalf(), spin->DownHalf());
  // A press with the mouse puts the cursor into the field that the spin button steps.
  QTest::mouseClick(spin->UpHalf(), Qt::LeftButton);
  EXPECT_EQ(Edit("editmax")->text(), "5,5");
  EXPECT_TRUE(Edit("editmax")->hasFocus());
}

}  // namespace
}  // namespace vantrosel::main_window_testing
