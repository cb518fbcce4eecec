// The arrival window: opening and closing, its three texts, following the main window, the
// target field and the picture of the search stretch.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/decimal.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/Arrival/arrival_window.h"
#include "ui/Arrival/stretch_picture.h"
#include "ui/common/spin_button.h"
#include "ui/common/widget_parts.h"

namespace vantrosel::main_window_testing {
namespace {

using Texts = std::vector<std::string>;

std::string AccessibleText(QObject* object, QAccessible::Text which) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  return accessible != nullptr ? accessible->text(which).toStdString() : "<none>";
}
std::string AccessibleName(QObject* object) { return AccessibleText(object, QAccessible::Name); }
std::string Description(QObject* object) {
  return AccessibleText(object, QAccessible::Description);
}

class ArrivalTest : public MainWindowTest {
 protected:
  // The main window at 9:05, start place 716,4, speeds 6, 3 and 7, and the arrival window
  // opened by its button.
  void Open() {
    Start(true);
    Paste("editwo", "716,4");
    Paste("editnorm", "6");
    Paste("editmin", "3");
    Paste("editmax", "7");
    QTest::mouseClick(Tool("SpeedButton6"), Qt::LeftButton);
    arrival = form->findChild<ArrivalWindow*>();
    ASSERT_NE(arrival, nullptr);
    ASSERT_TRUE(arrival->isVisible());
  }
  QLineEdit* Target() const { return testing::Child<QLineEdit>(*arrival, "targetEdit"); }
  StretchPicture* Picture() const {
    return testing::Child<StretchPicture>(*arrival, "stretchPicture");
  }
  // Expected, minimum, maximum.
  Texts Arrivals() const {
    Texts texts;
    for (const char* name : {"expectedArrival", "minimumArrival", "maximumArrival"}) {
      texts.push_back(testing::Child<QLabel>(*arrival, name)->text().toStdString());
    }
    return texts;
  }
  void Tick(int hour, int minute) {
    clock.now.setTime(QTime(hour, minute));
    form->Timer1Timer();
  }

  ArrivalWindow* arrival = nullptr;
};

TEST_F(ArrivalTest, IsBuiltOnlyWhenFirstShownAndOpensWithoutBlockingTheMainWindow) {
  Start(true);
  EXPECT_EQ(form->findChild<ArrivalWindow*>(), nullptr);
  QAbstractButton* button = Tool("SpeedButton6");
  EXPECT_EQ(button->geometry(), QRect(192, 0, 25, 25));
  EXPECT_EQ(button->toolTip(), "Ankunft bei km");
  EXPECT_EQ(AccessibleName(button), "Ankunft bei km");
  EXPECT_EQ(Tool("SpeedButton5")->nextInFocusChain(), button);

  QTest::mouseClick(button, Qt::LeftButton);
  arrival = form->findChild<ArrivalWindow*>();
  ASSERT_NE(arrival, nullptr);
  EXPECT_TRUE(arrival->isVisible());
  EXPECT_TRUE(arrival->isWindow());
  EXPECT_EQ(arrival->windowTitle(), "Ankunft");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(arrival)->role(), QAccessible::Window);
  EXPECT_EQ(AccessibleName(arrival), "Ankunft");
  EXPECT_FALSE(arrival->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The main window still takes typing.
  Type("editnorm", "5");
  EXPECT_EQ(Text("Label10"), "0,0");
  EXPECT_EQ(state.DriftInputs.SpeedNormal, 50);
}

TEST_F(ArrivalTest, EscapeAndTheCloseButtonHideItAndTheButtonOrCtrlTShowItAgain) {
  Open();
  QTest::keyClick(Target(), Qt::Key_Escape);
  EXPECT_FALSE(arrival->isVisible());
  QTest::mouseClick(Tool("SpeedButton6"), Qt::LeftButton);
  EXPECT_TRUE(arrival->isVisible());
  EXPECT_TRUE(arrival->close());
  EXPECT_FALSE(arrival->isVisible());
  EXPECT_EQ(form->findChild<ArrivalWindow*>(), arrival);
  EXPECT_TRUE(form->isVisible());

  // A change while it is hidden shows once it opens again. The shortcut works from an edit
  // of the main window, which keeps its text.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  Type("editwo", "720");
  QTest::keyClick(Edit("editwo"), Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(arrival->isVisible());
  EXPECT_EQ(Edit("editwo")->text(), "720");
  EXPECT_EQ(Arrivals()[0], "10:09 (noch 1:04)");
  EXPECT_EQ(messages.All(), Texts{});
}

// Opened, the window takes the new target as it is typed: the old one is selected.
TEST_F(ArrivalTest, ItOpensWithTheTargetSelectedSoThatTypingReplacesIt) {
  Open();
  EXPECT_EQ(Target()->selectedText(), Target()->text());
  QTest::keyClicks(Target(), "740,0");
  EXPECT_EQ(Target()->text(), "740,0");
  EXPECT_EQ(arrival->Target(), 7400);
  // Opened again by Ctrl+T from the main window, and while it is still open too.
  QTest::keyClick(Target(), Qt::Key_Escape);
  form->activateWindow();
  QTest::keyClick(Edit("editwo"), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(Target()->selectedText(), "740,0");
  QTest::keyClick(Target(), Qt::Key_End);
  QTest::keyClick(Edit("editwo"), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(Target()->selectedText(), "740,0");
  QTest::keyClicks(Target(), "726,4");
  EXPECT_EQ(arrival->Target(), 7264);
}

TEST_F(ArrivalTest, ShowsTheClockTimeOfArrivalAndWhatIsLeftThenSinceWhenItPassed) {
  Open();
  EXPECT_EQ(Target()->text(), "726,4");
  EXPECT_EQ(AccessibleName(Target()), "Ziel bei km");
  // 10 km: 100 minutes at 6 km/h, 200 at 3, 86 at 7.
  EXPECT_EQ(Arrivals(), (Texts{"10:45 (noch 1:40)", "12:25 (noch 3:20)", "10:31 (noch 1:26)"}));
  EXPECT_EQ(AccessibleName(testing::Child<QLabel>(*arrival, "expectedArrival")),
            "Ankunft bei erwarteter Geschwindigkeit: 10:45 (noch 1:40)");
  EXPECT_EQ(AccessibleName(testing::Child<QLabel>(*arrival, "minimumArrival")),
            "Ankunft bei minimaler Geschwindigkeit: 12:25 (noch 3:20)");
  EXPECT_EQ(AccessibleName(testing::Child<QLabel>(*arrival, "maximumArrival")),
            "Ankunft bei maximaler Geschwindigkeit: 10:31 (noch 1:26)");

  Tick(11, 0);
  EXPECT_EQ(Arrivals(), (Texts{"vorbei seit 0:15", "12:25 (noch 1:25)", "vorbei seit 0:29"}));

  Type("editmin", "0");
  EXPECT_EQ(Arrivals()[1], "nie");
  testing::Type(*Target(), "700");
  EXPECT_EQ(Arrivals(), (Texts{"nie", "nie", "nie"}));
}

TEST_F(ArrivalTest, AnArrivalPastMidnightNamesTheDay) {
  clock.now = QDateTime(QDate(1996, 1, 8), QTime(23, 30));
  Open();
  Paste("editzeit", "23:00");
  Paste("editmax", "0,5");
  Paste("editmin", "0,1");
  Target()->setText("740");
  // 23,6 km: 236 minutes at 6 km/h, 14160 at 0,1 km/h, 2832 at 0,5 km/h.
  EXPECT_EQ(Arrivals(), (Texts{"2:56 (+1 Tag) (noch 3:26)", "19:00 (+10 Tage) (noch 235:30)",
                               "22:12 (+2 Tage) (noch 46:42)"}));
}

TEST_F(ArrivalTest, FollowsTypingSpinButtonsAddedMinutesAndBothModes) {
  Open();
  Type("editwo", "720");
  EXPECT_EQ(Arrivals()[0], "10:09 (noch 1:04)");
  QTest::mouseClick(Spin("SpinButton5")->UpHalf(), Qt::LeftButton);
  EXPECT_EQ(Edit("editwo")->text(), "720,1");
  EXPECT_EQ(Arrivals()[0], "10:08 (noch 1:03)");
  Type("editwo", "716,4");

  // The added minutes put the start back in time: the clock time of arrival moves with them.
  Type("Edit1", "10");
  EXPECT_EQ(Text("Label12"), "0:10");
  EXPECT_EQ(Arrivals()[0], "10:35 (noch 1:30)");
  Type("Edit1", "0");

  QTest::mouseClick(Radio("radiofest"), Qt::LeftButton);
  Type("zeitvorgabeedit", "12:00");
  EXPECT_EQ(Arrivals(), (Texts{"vorbei seit 1:15", "12:25 (noch 0:25)", "vorbei seit 1:29"}));
  // A tick changes nothing while the fixed time holds.
  Tick(9, 30);
  EXPECT_EQ(Arrivals()[1], "12:25 (noch 0:25)");
  QTest::mouseClick(Radio("radiojetzt"), Qt::LeftButton);
  EXPECT_EQ(Arrivals()[0], "10:45 (noch 1:15)");
}

TEST_F(ArrivalTest, FollowsAProfileLoadedWhileItIsOpen) {
  WriteFile(places.BesideFile(), "[Profile]\nRhein=1\n\n" + testing::kRheinSection);
  Open();
  QTest::mouseClick(Tool("SpeedButton4"), Qt::LeftButton);
  ASSERT_EQ(Edit("editnorm")->text(), "6,5");
  // 14:30 fixed, seen at 12:15, 10 minutes added: 145 minutes.
  EXPECT_EQ(Text("Label12"), "2:25");
  EXPECT_EQ(Arrivals(), (Texts{"vorbei seit 0:52", "15:25 (noch 0:55)", "vorbei seit 0:59"}));
  // The target is no part of the profile file.
  EXPECT_EQ(ReadFile(places.BesideFile()).find("726"), std::string::npos);
}

TEST_F(ArrivalTest, AMalformedTargetIsReportedAndTheLastGoodOneKept) {
  Open();
  const DriftInputs before = state.DriftInputs;
  Target()->setText("730");
  const Texts at730 = Arrivals();
  EXPECT_EQ(arrival->Target(), 7300);
  Target()->setText("73x");
  EXPECT_EQ(messages.informed, (Texts{"falscher Wert"}));
  EXPECT_EQ(arrival->Target(), 7300);
  EXPECT_EQ(Arrivals(), at730);
  // The target is read like the start place: one decimal, more are cut off.
  Target()->setText("730,59");
  EXPECT_EQ(arrival->Target(), 7305);
  // Nothing of the main window changed.
  EXPECT_EQ(state.DriftInputs.StartPlace, before.StartPlace);
  EXPECT_EQ(Edit("editwo")->text(), "716,4");
}

// The picture's colour at a point given in the widget's pixels, drawn at a pixel ratio.
QColor ColourAt(StretchPicture& picture, double ratio, double x, int y) {
  QImage image(picture.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  picture.render(&image);
  return image.pixelColor(static_cast<int>(x * ratio + ratio / 2), static_cast<int>(y * ratio));
}

class ArrivalPicture : public ArrivalTest {};

TEST_F(ArrivalPicture, MarksTheStretchTheExpectedPlaceTheStartAndTheTargetAtEachPixelRatio) {
  Open();
  Target()->setText("730");
  Tick(10, 5);  // an hour: expected km 722,4, minimum 719,4, maximum 723,4
  StretchPicture& picture = *Picture();
  EXPECT_EQ(Description(&picture),
            "Suchstrecke km 719,4 bis 723,4, erwartet km 722,4, Ziel km 730,0");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&picture)->role(), QAccessible::Graphic);
  EXPECT_EQ(picture.TickStep(), 50);
  const int band = (picture.BandTop() + picture.BandBottom()) / 2;
  const double screen = picture.devicePixelRatioF();
  struct Mark {
    const char* what;
    double x;
    int y;
    QColor colour;
  };
  const Mark marks[] = {
      {"river before the start", picture.XOf(7160) - 4, band, QColor(190, 220, 245)},
      {"start place", picture.XOf(7164), band, Qt::black},
      {"search stretch", picture.XOf(7210), band, QColor(255, 170, 60)},
      {"expected place", picture.XOf(7224), band, QColor(210, 0, 0)},
      {"river past the stretch", picture.XOf(7270), band, QColor(190, 220, 245)},
      {"flag", picture.XOf(7300) + 6, 11, QColor(0, 150, 60)},
      {"flag pole in the river", picture.XOf(7300) - 0.5, band, Qt::black},
      {"no flag beside the pole", picture.XOf(7300) - 6, 11, Qt::white},
  };
  for (const double ratio : {1.0, 2.0, screen}) {
    SCOPED_TRACE(ratio);
    for (const Mark& mark : marks) {
      SCOPED_TRACE(mark.what);
      EXPECT_EQ(ColourAt(picture, ratio, mark.x, mark.y), mark.colour);
    }
  }
  // The window draws it as a person sees it, at the screen's own ratio.
  const QImage shown = arrival->grab().toImage();
  EXPECT_EQ(shown.devicePixelRatio(), screen);
  const QPoint stretch = picture.mapTo(arrival, QPoint(qRound(picture.XOf(7210)), band));
  EXPECT_EQ(shown.pixelColor(stretch * screen), QColor(255, 170, 60));
}

TEST_F(ArrivalPicture, KeepsEveryMarkInsideForNegativeTimesNieAndHugeStretches) {
  Open();
  StretchPicture& picture = *Picture();
  struct Case {
    const char* what;
    StretchScene scene;
  };
  const Case cases[] = {
      // Seen at 10:00 with the clock at 9:05: every position lies upstream of the start.
      {"negative elapsed time", {7164, 7109, 7137, 7100, 7264}},
      {"target upstream, never reached", {7164, 7224, 7194, 7234, 7000}},
      {"no flow: everything at one point", {7164, 7164, 7164, 7164, 7164}},
      {"far ends of the range", {0, 0, 0, std::int64_t{1} << 56, 2147483647}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    picture.SetScene(c.scene);
    const StretchScene& s = picture.Scene();
    for (const std::int64_t km : {s.start, s.expected, s.lower, s.upper, s.target}) {
      EXPECT_GE(picture.XOf(km), 0);
      EXPECT_LE(picture.XOf(km) + 18, picture.width());  // the flag's width included
    }
    // Ticks far enough apart for their numbers, whatever the length.
    EXPECT_GE(picture.TickStep() * (picture.XOf(1000) - picture.XOf(0)) / 1000, 56);
    EXPECT_FALSE(picture.grab().isNull());
  }
  // Seen in the future: the stretch lies upstream and the picture says so in words.
  Paste("editzeit", "10:00");
  EXPECT_EQ(Text("Label12"), "0:-55");
  EXPECT_EQ(Description(&picture),
            "Suchstrecke km 710,0 bis 713,7, erwartet km 710,9, Ziel km 726,4");
  EXPECT_EQ(Arrivals()[0], "11:40 (noch 2:35)");
}

// No mark hides another: the search stretch shows beside the expected position's line when
// it is one point, the start's name keeps clear of the arrow head and of the flag's pole, and
// tick numbers of any length keep apart.
TEST_F(ArrivalPicture, NoMarkHidesAnother) {
  Open();
  StretchPicture& picture = *Picture();
  const int band = (picture.BandTop() + picture.BandBottom()) / 2;
  const QFontMetrics metrics(SystemFont(false));
  auto at = [&](std::int64_t tenths) { return static_cast<int>(std::lround(picture.XOf(tenths))); };
  // The columns of the start's name: its dark grey pixels above the arrow heads (the flag is
  // green), the pole's own two columns left out.
  auto nameColumns = [&](int pole) {
    QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    picture.render(&image);
    std::pair<int, int> columns{image.width(), -1};
    for (int y = picture.BandTop() - 8 - metrics.ascent() + 2; y < picture.BandTop() - 10; ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor colour = image.pixelColor(x, y);
        if (x == pole - 1 || x == pole || colour.lightness() > 128 || colour.saturation() > 60)
          continue;
        columns = {std::min(columns.first, x), std::max(columns.second, x)};
      }
    }
    return columns;
  };

  picture.SetScene({7164, 7164, 7164, 7164, 7300});  // no flow: the stretch is one point
  for (const int side : {-3, 3}) {
    EXPECT_EQ(ColourAt(picture, 1.0, at(7164) + side, band), QColor(255, 170, 60)) << side;
  }
  // The arrow head stands on the start itself.
  const auto [nameFrom, nameTo] = nameColumns(at(7300));
  ASSERT_LE(nameFrom, nameTo);
  EXPECT_TRUE(nameTo < at(7164) - 7 || nameFrom > at(7164) + 8) << nameFrom << "-" << nameTo;

  for (const std::int64_t target : {7163, 7160, 7155, 7150}) {  // just upstream of the start
    SCOPED_TRACE(target);
    picture.SetScene({7164, 7224, 7194, 7234, target});
    const int pole = at(target);
    const auto [from, to] = nameColumns(pole);
    ASSERT_LE(from, to);
    EXPECT_FALSE(from < pole && pole <= to) << from << "-" << to << " pole " << pole;
  }

  // The far ends of the range: numbers of sixteen digits.
  picture.SetScene({0, 0, 0, std::int64_t{1} << 56, 2147483647});
  const double gap = picture.TickStep() * (picture.XOf(1000) - picture.XOf(0)) / 1000;
  const QString widest = QString::fromStdString(FormatTenths(std::int64_t{1} << 56));
  EXPECT_GT(gap, metrics.horizontalAdvance(widest) + 4);
}

TEST_F(ArrivalTest, TheToolPictureComesForEachPixelDensity) {
  Start();
  const QIcon icon = Tool("SpeedButton6")->icon();
  for (const int size : {16, 24, 32, 48}) {
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
  }
  for (const double ratio : {1.0, 1.5, 2.0, 3.0}) {
    const QPixmap shown = icon.pixmap(QSize(16, 16), ratio);
    EXPECT_EQ(shown.size(), QSize(qRound(16 * ratio), qRound(16 * ratio))) << ratio;
  }
}

}  // namespace
}  // namespace vantrosel::main_window_testing
