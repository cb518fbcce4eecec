// The main window: start-up, layout, typing into the fields, the two modes and the clock.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#ifdef VANTROSEL_HAVE_SVG
#include <QScreen>
#include <QSvgRenderer>
#endif
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "tests/ui/main_window_fixture.h"
#include "ui/Sg/program_start.h"
#include "ui/Sg/tform1_parts.h"
#include "ui/common/focus_style.h"
#include "ui/common/spin_button.h"

namespace vantrosel::main_window_testing {
namespace {

using Texts = std::vector<std::string>;

const QColor kMaroon(128, 0, 0);

// The nine inputs as one value, for a single comparison or a snapshot: the tuple holds copies, so
// later changes to the state do not reach it. Times are minutes since midnight, the place and the
// speeds tenths: 9:05 is 545, km 716,5 is 7165 and 5 km/h is 50.
auto InputsOf(const DriftInputs& i) {
  return std::make_tuple(i.StartMinutes, i.NowMinutes, i.FixedMinutes, i.AddedMinutes, i.UseNow,
                         i.StartPlace, i.SpeedNormal, i.SpeedMin, i.SpeedMax);
}

// Reads through the state's pointers, which are null again once the window has closed, so it may
// be called only while the window is open.
auto WerteOf(const ProgramState& s) {
  return std::make_tuple(s.NormWerte->Value, s.MinWerte->Value, s.MaxWerte->Value,
                         s.OffsetWerte->Value, s.WoWerte->Value);
}

// ---------------------------------------------------------------------------------------
// Start-up

TEST_F(MainWindowTest, StartsWithTheBuiltInDefaultsWhenThereIsNoProfileFile) {
  Start();
  EXPECT_EQ(Edit("editnorm")->text(), "5");
  EXPECT_EQ(Edit("editmin")->text(), "2");
  EXPECT_EQ(Edit("editmax")->text(), "6");
  EXPECT_EQ(Edit("editwo")->text(), "716,5");
  EXPECT_EQ(Edit("Edit1")->text(), "0");
  EXPECT_EQ(Edit("editzeit")->text(), "9:05");
  EXPECT_EQ(Edit("zeitvorgabeedit")->text(), "9:05");
  EXPECT_FALSE(Edit("zeitvorgabeedit")->isEnabled());
  EXPECT_TRUE(Radio("radiojetzt")->isChecked());
  EXPECT_FALSE(Radio("radiofest")->isChecked());
  EXPECT_EQ(Text("Zeitjetzt"), "9:05");
  EXPECT_EQ(Text("DatumLabel"), "Montag, 8. Januar 1996");
  // Start and current time are both 9:05 and no minutes are added, so nothing has elapsed: the
  // distances are 0,0 and the three places equal the start, 716,5.
  EXPECT_EQ(Results(), (Texts{"0:00", "0,0", "716,5", "0,0", "716,5", "0,0", "716,5"}));
  EXPECT_EQ(Text("Label2"), "aktuelles Profil");
  QLabel* caption = Label("Label2");
  EXPECT_EQ(caption->x(), (form->frameGeometry().width() - caption->width()) / 2);
  EXPECT_TRUE(messages.informed.empty());

  const DriftInputs& in = state.DriftInputs;
  EXPECT_EQ(InputsOf(in), std::make_tuple(545, 545, 545, 0, true, 7165, 50, 20, 60));
  EXPECT_EQ(WerteOf(state), std::make_tuple(50, 20, 60, 0, 7165));
  EXPECT_EQ(state.NormWerte->Upper, 200);
  EXPECT_EQ(state.WoWerte->Upper, 10000);
  EXPECT_EQ(state.StartupTimeText, "9:05");
  EXPECT_EQ(state.ProfileFileName, places.BesideFile().string());
  EXPECT_TRUE(state.LoadedProfileDate.empty());
  EXPECT_TRUE(state.LoadedProfileTime.empty());
  EXPECT_FALSE(state.ProfileLoadBusy);
}

// Start-up takes the numbers from the section but not its 8:00, 7:00 or Fest=1. The results are
// worked in tenths with the rest cut off, not rounded: 45 * 15 / 60 = 11.25 gives 1,1 and 10 * 15
// / 60 = 2.5 gives 0,2.
TEST_F(MainWindowTest, ADefaultProfileHoldingFestStillStartsInJetzt) {
  WriteFile(places.BesideFile(),
            "[Profile]\nDefault=1\n\n[Default]\nNormal=4,5\nMin=1\nMax=8\nVon wo=500\n"
            "Offset=15\nVorgabezeit=8:00\nVon Zeit=7:00\nJetzt=0\nFest=1\n"
            "Datum=Montag, 1. Januar 1996\nZeit=8:00\n");
  Start();
  EXPECT_TRUE(Radio("radiojetzt")->isChecked());
  EXPECT_FALSE(Radio("radiofest")->isChecked());
  EXPECT_EQ(Edit("zeitvorgabeedit")->text(), "9:05");
  EXPECT_FALSE(Edit("zeitvorgabeedit")->isEnabled());
  EXPECT_EQ(Edit("editzeit")->text(), "9:05");
  EXPECT_EQ(Edit("editnorm")->text(), "4,5");
  EXPECT_EQ(Edit("editwo")->text(), "500");
  EXPECT_EQ(Edit("Edit1")->text(), "15");
  // Only the added minutes have passed: 15 minutes at 4,5, 1 and 8 km/h from km 500.
  EXPECT_EQ(Results(), (Texts{"0:15", "1,1", "501,1", "0,2", "500,2", "2,0", "502,0"}));
  EXPECT_TRUE(state.DriftInputs.UseNow);
  EXPECT_TRUE(state.LoadedProfileDate.empty());
  EXPECT_EQ(Text("Label2"), "aktuelles Profil");
}

// Two values are bad and each is reported twice, so 2 * 2 = 4 messages. The bad text stays in the
// field for the user to see, and -1 stands in the input and its Werte object for a value that
// could not be read.
TEST_F(MainWindowTest, ARejectedDefaultValueIsReportedAtTheLoadAndAgainWhenTheFieldsAreRead) {
  WriteFile(places.BesideFile(), "[Default]\nNormal=x\nMin=7:00\n");
  Start();
  EXPECT_EQ(messages.informed,
            (Texts{"falscher Wert", "falscher Wert", "falscher Wert", "falscher Wert"}));
  EXPECT_EQ(Edit("editnorm")->text(), "x");
  EXPECT_EQ(state.DriftInputs.SpeedNormal, -1);
  EXPECT_EQ(state.NormWerte->Value, -1);
  EXPECT_EQ(state.DriftInputs.SpeedMin, -1);
  // The window still comes up complete.
  EXPECT_EQ(Text("Label2"), "aktuelles Profil");
  EXPECT_EQ(Text("Zeitjetzt"), "9:05");
}

// Equal minimum and maximum sizes are what keep the window from being resized, matching the absent
// maximize button.
TEST_F(MainWindowTest, TheWindowHasItsDesignedFrame) {
  Start(true);
  EXPECT_EQ(form->windowTitle(), "Vantrosel");
  EXPECT_EQ(form->size(), QSize(478, 306));
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_EQ(form->pos(), QPoint(51, 95));
  EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form->windowFlags() & Qt::WindowSystemMenuHint);
  // No control is named first: the first in tab order takes the cursor.
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "editzeit");
}

// ---------------------------------------------------------------------------------------
// Layout

// Labels fit their text, so a width of 0 checks only their left and top edge. The date and
// the profile caption are placed anew at run time (their own tests).
TEST_F(MainWindowTest, EveryControlStandsWhereTheDesignPutsIt) {
  // The window is built but not shown, so the places hold before the first showing. They fit
  // together: heights of 25 for kamel and 281 for AppPanel make 306, and the bevels stack without
  // a gap, 88 + 60 = 148 and 148 + 98 = 246.
  Start();
  EXPECT_EQ(form->size(), QSize(478, 306));
  ExpectPlaces(*form, {{"kamel", {0, 0, 478, 25}},
                       {"AppPanel", {0, 25, 478, 281}},
                       {"SpeedButton1", {0, 0, 25, 25}},
                       {"SpeedButton2", {36, 0, 25, 25}},
                       {"SpeedButton4", {96, 0, 25, 25}},
                       {"SpeedButton3", {120, 0, 25, 25}},
                       {"SpeedButton5", {156, 0, 25, 25}},
                       {"Label3", {64, 12, 0, 0}},
                       {"LabelZeit", {74, 34, 0, 0}},
                       {"editzeit", {128, 28, 77, 24}},
                       {"Labelwo", {75, 56, 0, 0}},
                       {"editwo", {128, 56, 77, 24}},
                       {"SpinButton5", {204, 56, 20, 24}},
                       {"radiojetzt", {232, 20, 53, 17}},
                       {"radiofest", {232, 40, 53, 17}},
                       {"Zeitjetzt", {288, 20, 0, 0}},
                       {"zeitvorgabeedit", {288, 40, 49, 17}},
                       {"Label1", {359, 30, 0, 0}},
                       {"Edit1", {420, 28, 33, 21}},
                       {"SpinButton4", {452, 28, 20, 21}},
                       {"Label4", {43, 96, 0, 0}},
                       {"GLabel", {22, 118, 0, 0}},
                       {"editnorm", {128, 116, 65, 25}},
                       {"SpinButton1", {192, 116, 20, 25}},
                       {"editmin", {216, 117, 65, 24}},
                       {"SpinButton2", {280, 117, 20, 24}},
                       {"editmax", {304, 117, 65, 24}},
                       {"SpinButton3", {368, 117, 20, 24}},
                       {"Label5", {36, 158, 0, 0}},
                       {"Label6", {53, 180, 0, 0}},
                       {"Label7", {96, 202, 0, 0}},
                       {"Label9", {34, 224, 0, 0}},
                       {"Label10", {128, 179, 0, 0}},
                       {"Label19", {216, 179, 0, 0}},
                       {"Label22", {304, 179, 0, 0}},
                       {"Label11", {128, 201, 0, 0}},
                       {"Label20", {216, 201, 0, 0}},
                       {"Label23", {304, 201, 0, 0}},
                       {"Label12", {128, 223, 0, 0}},
                       {"Bevel1", {1, 246, 476, 34}},
                       {"Bevel2", {1, 148, 476, 98}},
                       {"Bevel3", {1, 88, 476, 60}}});
}

// What the places cannot say by themselves.
TEST_F(MainWindowTest, EveryControlLiesInsideItsParentAndShowsItsWholeText) {
  // The search below goes through the whole tree of children, so a control inside a panel is held
  // against that panel and not against the window.
  Start(true);
  int checked = 0;
  for (QWidget* widget : form->findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;  // Qt's own parts
    SCOPED_TRACE(name.toStdString());
    ++checked;
    EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()))
        << "outside its parent";
#ifdef _WIN32
    continue;  // Qt's offscreen platform has no font database on Windows: texts have no metrics
#endif
    // A label is fitted to its text and must have at least its size hint; an input has a fixed
    // width, so its text is measured instead.
    if (const auto* label = qobject_cast<QLabel*>(widget)) {
      EXPECT_GE(label->width(), label->sizeHint().width()) << "clipped";
      EXPECT_GE(label->height(), label->sizeHint().height()) << "clipped";
    } else if (const auto* edit = qobject_cast<QLineEdit*>(widget)) {
      // Two pixels of frame and two of margin on either side.
      EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width() - 8)
          << "clipped";
    } else if (const auto* radio = qobject_cast<QRadioButton*>(widget)) {
      EXPECT_LE(radio->sizeHint().width(), radio->width()) << "clipped";
    }
  }
  EXPECT_GT(checked, 40);  // the window's own controls, not only Qt's parts
}

TEST_F(MainWindowTest, CaptionsResultsAndFieldsUseTheirFontsAndColours) {
#ifdef _WIN32
  GTEST_SKIP() << "Qt's offscreen platform has no font database on Windows: no face, no metrics";
#endif
  // "Times New Roman" is drawn in its metric twin Liberation Serif.
  const char* const kSerif = "Liberation Serif";
  Start();
  struct Look {
    const char* name;
    const char* family;  // nullptr: the platform's font
    int pixelSize;
    bool bold;
    QColor color;
  };
  const QColor black(Qt::black);
  const QColor text = form->palette().color(QPalette::WindowText);
  const Look looks[] = {
      {"GLabel", kSerif, 12, false, text},        {"LabelZeit", kSerif, 12, false, text},
      {"Label9", kSerif, 12, false, text},        {"Label3", kSerif, 13, true, text},
      {"Label5", nullptr, 13, true, black},       {"Label2", kSerif, 16, true, QColor(0, 0, 255)},
      {"Zeitjetzt", nullptr, 13, true, kMaroon},  {"Label10", nullptr, 13, true, kMaroon},
      {"Label23", nullptr, 13, true, kMaroon},    {"Label12", nullptr, 13, true, kMaroon},
      {"radiojetzt", nullptr, 13, true, kMaroon}, {"DatumLabel", nullptr, 13, false, text},
  };
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    auto* widget = form->findChild<QWidget*>(look.name);
    ASSERT_NE(widget, nullptr);
    // QFontInfo tells the face and size really used after matching, while QFont would only repeat
    // what was requested.
    const QFontInfo info(widget->font());
    if (look.family != nullptr) {
      EXPECT_EQ(info.family(), look.family);
    }
    EXPECT_EQ(info.pixelSize(), look.pixelSize);
    EXPECT_EQ(info.bold(), look.bold);
    // The active group is named so that the check does not depend on whether the window is active;
    // here it is not even shown.
    EXPECT_EQ(widget->palette().color(QPalette::Active, QPalette::WindowText), look.color);
  }
  for (const char* name : {"editnorm", "editzeit", "zeitvorgabeedit"}) {
    SCOPED_TRACE(name);
    const QFontInfo info(Edit(name)->font());
    EXPECT_EQ(info.pixelSize(), 13);
    EXPECT_TRUE(info.bold());
    EXPECT_EQ(Edit(name)->palette().color(QPalette::Active, QPalette::Text), black);
  }
  // A disabled field looks greyed.
  const QPalette fixed = Edit("zeitvorgabeedit")->palette();
  // The same field passed the black check above: only its disabled colour group differs, and that
  // is the group Qt draws with while "jetzt" is chosen.
  EXPECT_NE(fixed.color(QPalette::Disabled, QPalette::Text), black);
}

TEST_F(MainWindowTest, TabGoesThroughTheInputsThenTheSwitchesSteppersAndToolBar) {
  Start();
  const Texts expected{"editzeit",     "editwo",       "editnorm",        "editmin",
                       "editmax",      "Edit1",        "zeitvorgabeedit", "radiojetzt",
                       "radiofest",    "SpinButton1",  "SpinButton2",     "SpinButton3",
                       "SpinButton4",  "SpinButton5",  "SpeedButton1",    "SpeedButton2",
                       "SpeedButton4", "SpeedButton3", "SpeedButton5",    "SpeedButton6",
                       "SpeedButton7"};
  Texts chain;
  QWidget* widget = Edit("editzeit");
  // Qt's focus chain is a ring, so the end is tested after the first step; the limit of 40 names
  // stops the walk should it not close. Disabled widgets are in the ring too: "zeitvorgabeedit"
  // and "radiofest" are expected here, though a Tab press in "jetzt" passes them by.
  do {
    if ((widget->focusPolicy() & Qt::TabFocus) != 0)
      chain.push_back(widget->objectName().toStdString());
    widget = widget->nextInFocusChain();
  } while (widget != Edit("editzeit") && chain.size() < 40);
  EXPECT_EQ(chain, expected);
}

TEST_F(MainWindowTest, ScreenReadersFindNamesForEveryControlAndReadTheResults) {
  Start();
  auto name = [](QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? accessible->text(QAccessible::Name).toStdString()
                                 : std::string("<none>");
  };
  EXPECT_EQ(name(Tool("SpeedButton1")), "nach Hause");
  EXPECT_EQ(name(Tool("SpeedButton2")), "Drucken");
  EXPECT_EQ(name(Tool("SpeedButton5")), "Profile bearbeiten (löschen)");
  EXPECT_EQ(name(Edit("editzeit")), "Uhrzeit");
  EXPECT_EQ(name(Edit("editwo")), "von wo");
  EXPECT_EQ(name(Edit("Edit1")), "+ Minuten");
  EXPECT_NE(name(Edit("editnorm")).find("Strömungsgeschw."), std::string::npos);
  // A result's name joins its caption and its value; the value alone would not say what the number
  // means.
  EXPECT_EQ(name(Label("Label11")), "wo bei erwarteter Geschwindigkeit: km 716,5");
  EXPECT_EQ(name(Label("Label12")), "Vergangene Zeit: 0:00");
  SpinButton* spin = Spin("SpinButton1");
  EXPECT_EQ(name(spin->UpHalf()), "erwartete Strömungsgeschwindigkeit erhöhen");
  EXPECT_EQ(name(spin->DownHalf()), "erwartete Strömungsgeschwindigkeit verringern");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(spin->UpHalf())->role(), QAccessible::Button);
  EXPECT_EQ(Label("GLabel")->buddy(), Edit("editnorm"));
}

// A picture as the build renders it from its SVG. Without the SVG module (the Windows build
// has only the base toolkit) the comparisons below cannot be made.
QImage Rendered(const char* name, int size) {
#ifdef VANTROSEL_HAVE_SVG
  // The directory comes from the build as a string literal and is joined to the pattern; the name
  // then fills %1, so "door" reads door.svg there.
  QSvgRenderer svg(QStringLiteral(VANTROSEL_ICON_DIR "/%1.svg").arg(name));
  EXPECT_TRUE(svg.isValid()) << name;
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels and the renderer blends onto what is there, so it must be
  // cleared first.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  svg.render(&painter, QRectF(0, 0, size, size));
  return image;
#else
  ADD_FAILURE() << "no SVG module to render " << name << " at " << size;
  return {};
#endif
}

// Images of different formats compare unequal, so both sides are brought to the format Rendered
// uses.
QImage Pixels(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Button name and SVG name, in pairs. The numbers in the button names are not the order on the
// tool bar: SpeedButton4 stands left of SpeedButton3.
const char* const kToolPictures[][2] = {{"SpeedButton1", "door"},     {"SpeedButton2", "printer"},
                                        {"SpeedButton3", "save"},     {"SpeedButton4", "load"},
                                        {"SpeedButton5", "edit"},     {"SpeedButton6", "arrival"},
                                        {"SpeedButton7", "stopwatch"}};

TEST_F(MainWindowTest, TheToolPicturesComeDrawnForEachPixelDensityNotScaled) {
#ifndef VANTROSEL_HAVE_SVG
  GTEST_SKIP() << "the pictures are compared with their SVGs, and this build has no SVG module";
#endif
  Start();
  for (const auto& [button, picture] : kToolPictures) {
    SCOPED_TRACE(button);
    const QIcon icon = Tool(button)->icon();
    EXPECT_EQ(Tool(button)->iconSize(), QSize(16, 16));
    for (const double ratio : {1.0, 1.5, 2.0, 3.0}) {
      SCOPED_TRACE(ratio);
      // At 1.5 the button must get a picture of 24 pixels, at 3 one of 48, equal pixel for pixel
      // to a fresh rendering at that size. A small picture scaled up could have the right size but
      // not the right pixels.
      const QPixmap shown = icon.pixmap(QSize(16, 16), ratio);
      const int pixels = qRound(16 * ratio);
      EXPECT_EQ(shown.size(), QSize(pixels, pixels));
      EXPECT_EQ(shown.devicePixelRatio(), ratio);
      EXPECT_EQ(Pixels(shown), Rendered(picture, pixels));
    }
    EXPECT_FALSE(icon.pixmap(QSize(16, 16), QIcon::Disabled).isNull());
    EXPECT_NE(Pixels(icon.pixmap(QSize(16, 16), QIcon::Disabled)), Rendered(picture, 16));
  }
  // Only the sizes a window manager draws: the X11 window sends every size it is given.
  const QIcon icon = form->windowIcon();
  EXPECT_EQ(icon.availableSizes(), kProgramIconSizes);
  for (const QSize& size : kProgramIconSizes) {
    SCOPED_TRACE(size.width());
    EXPECT_EQ(Pixels(icon.pixmap(size, 1.0)), Rendered("vantrosel", size.width()));
  }
}

// The main window brings the program's icon and hands it to the application once its own
// window exists, for windows without a parent; the program's other windows take it as the
// main window's children.
TEST_F(MainWindowTest, TheShownMainWindowHandsItsIconToTheApplication) {
  // Cleared first, so that an icon left by an earlier test in this process cannot make the check
  // pass.
  QApplication::setWindowIcon(QIcon());
  Start(true);
  EXPECT_EQ(QApplication::windowIcon().cacheKey(), form->windowIcon().cacheKey());
  EXPECT_EQ(QApplication::windowIcon().availableSizes(), kProgramIconSizes);
}

// Run once more at 150 % and at 300 % (see main_window.cmake): the button draws the picture
// the screen's pixel density asks for, 1:1, like a button given only that picture.
TEST_F(MainWindowTest, TheToolButtonsDrawTheirPicturesAtTheScreensPixelDensity) {
#ifndef VANTROSEL_HAVE_SVG
  GTEST_SKIP() << "the pictures are compared with their SVGs, and this build has no SVG module";
#endif
  Start(true);
  // A screen too small for the window puts it into its corner: the pointer, resting there,
  // would raise the first button.
  QCursor::setPos(form->screen(), form->screen()->geometry().bottomRight());
  QApplication::processEvents();
  // Taken after the window is shown, when it stands on its screen. At 150 % the 16 pixel picture
  // is 24 pixels wide and the 25 pixel button 25 * 1.5 = 37.5, rounded to 38.
  const double ratio = form->devicePixelRatioF();
  const int pixels = qRound(16 * ratio);
  for (const auto& [button, picture] : kToolPictures) {
    SCOPED_TRACE(button);
    QAbstractButton* shown = Tool(button);
    QPixmap only = QPixmap::fromImage(Rendered(picture, pixels));
    // With the ratio set, the picture counts as 16 x 16 in the button's units and is drawn 1:1;
    // without it a 24 pixel picture would be taken for one of 24 units and shrunk to fit.
    only.setDevicePixelRatio(ratio);
    // The reference has the same parent, place and raise setting, so that the picture is what a
    // difference would come from. Being local, it leaves the parent again at the end of each turn.
    QToolButton reference(shown->parentWidget());
    reference.setGeometry(shown->geometry());
    reference.setAutoRaise(true);
    reference.setIconSize(QSize(16, 16));
    reference.setIcon(QIcon(only));
    reference.show();
    const QPixmap drawn = shown->grab();
    EXPECT_EQ(drawn.size(), QSize(qRound(25 * ratio), qRound(25 * ratio)));
    EXPECT_EQ(Pixels(drawn), Pixels(reference.grab()));
  }
}

// ---------------------------------------------------------------------------------------
// Typing

struct Accepted {
  const char* field;
  const char* text;
  // Here and in the next field a pointer to member, so a row can name the place in the state that
  // its text must set. The test binds it with .* to its own state.
  std::int32_t DriftInputs::*input;
  std::unique_ptr<TWerte> ProgramState::*werte;  // nullptr for the clock-time fields
  std::int32_t value;
  Texts results;
};

// From 9:05 with 60 added minutes: an hour at 5, 2 and 6 km/h from km 716,5.
const Texts kHour{"1:00", "5,0", "721,5", "2,0", "718,5", "6,0", "722,5"};

// Worked in tenths with the rest cut off. "8:30" gives 545 - 510 + 60 = 95 minutes: 50 * 95 / 60 =
// 79.2 becomes 7,9 and 20 * 95 / 60 = 31.7 becomes 3,1. An empty clock time counts as 0:00, so 545
// + 60 = 605 minutes, or 10:05. A typed speed of 25 is taken although the upper limit is 200
// tenths. The last row copies kHour, which therefore has to be defined above.
const Accepted kAccepted[] = {
    {"editnorm",
     "6,5",
     &DriftInputs::SpeedNormal,
     &ProgramState::NormWerte,
     65,
     {"1:00", "6,5", "723,0", "2,0", "718,5", "6,0", "722,5"}},
    {"editnorm",
     "25",
     &DriftInputs::SpeedNormal,
     &ProgramState::NormWerte,
     250,
     {"1:00", "25,0", "741,5", "2,0", "718,5", "6,0", "722,5"}},
    {"editnorm",
     "",
     &DriftInputs::SpeedNormal,
     &ProgramState::NormWerte,
     0,
     {"1:00", "0,0", "716,5", "2,0", "718,5", "6,0", "722,5"}},
    {"editmin",
     "3",
     &DriftInputs::SpeedMin,
     &ProgramState::MinWerte,
     30,
     {"1:00", "5,0", "721,5", "3,0", "719,5", "6,0", "722,5"}},
    {"editmax",
     "12,5",
     &DriftInputs::SpeedMax,
     &ProgramState::MaxWerte,
     125,
     {"1:00", "5,0", "721,5", "2,0", "718,5", "12,5", "729,0"}},
    {"editwo",
     "720",
     &DriftInputs::StartPlace,
     &ProgramState::WoWerte,
     7200,
     {"1:00", "5,0", "725,0", "2,0", "722,0", "6,0", "726,0"}},
    {"Edit1",
     "90",
     &DriftInputs::AddedMinutes,
     &ProgramState::OffsetWerte,
     90,
     {"1:30", "7,5", "724,0", "3,0", "719,5", "9,0", "725,5"}},
    // More minutes than 16 bits hold are kept whole.
    {"Edit1",
     "40000",
     &DriftInputs::AddedMinutes,
     &ProgramState::OffsetWerte,
     40000,
     {"666:40", "3333,3", "4049,8", "1333,3", "2049,8", "4000,0", "4716,5"}},
    {"editzeit",
     "8:30",
     &DriftInputs::StartMinutes,
     nullptr,
     510,
     {"1:35", "7,9", "724,4", "3,1", "719,6", "9,5", "726,0"}},
    {"editzeit",
     "",
     &DriftInputs::StartMinutes,
     nullptr,
     0,
     {"10:05", "50,4", "766,9", "20,1", "736,6", "60,5", "777,0"}},
    // Written down for later; "jetzt" still counts to the current time.
    {"zeitvorgabeedit", "10:00", &DriftInputs::FixedMinutes, nullptr, 600, kHour},
};

class AcceptedText : public MainWindowTest, public ::testing::WithParamInterface<Accepted> {};

TEST_P(AcceptedText, AnAcceptedTextSetsItsInputAndRecomputesEveryResult) {
  const Accepted& c = GetParam();
  Start();
  // With no time elapsed the distances would be zero at whatever speed, and a changed speed would
  // not show in the places; the added hour makes it show.
  Paste("Edit1", "60");
  ASSERT_EQ(Results(), kHour);
  Paste(c.field, c.text);
  EXPECT_EQ(state.DriftInputs.*c.input, c.value);
  // Null for the two clock-time fields, which have no Werte object to compare.
  if (c.werte != nullptr) {
    EXPECT_EQ((state.*c.werte)->Value, c.value);
  }
  EXPECT_EQ(Results(), c.results);
  EXPECT_TRUE(messages.informed.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, AcceptedText, ::testing::ValuesIn(kAccepted), [](const auto& row) {
  return testing::RowName({row.param.field, row.param.text});
});

struct Rejected {
  const char* field;
  const char* text;
  const char* message;
};

// The decimal mark is the comma, so 6.5 is refused; added minutes are whole, so 5,5 is too. 24:00
// and 7:60 each lie just past the end, of the day and of the hour.
const Rejected kRejected[] = {
    {"editnorm", "-1", "falscher Wert"},          {"editnorm", "6.5", "falscher Wert"},
    {"editmin", "3x", "falscher Wert"},           {"editmax", "a", "falscher Wert"},
    {"editwo", "716 4", "falscher Wert"},         {"Edit1", "5,5", "falscher Wert"},
    {"editzeit", "24:00", "falsche Zeit"},        {"editzeit", "7:60", "falsche Zeit"},
    {"zeitvorgabeedit", "12-30", "falsche Zeit"},
};

class RejectedText : public MainWindowTest, public ::testing::WithParamInterface<Rejected> {};

TEST_P(RejectedText, ARejectedTextIsReportedAndChangesAndRecomputesNothing) {
  const Rejected& c = GetParam();
  Start();
  Paste("Edit1", "60");
  // Inputs changed behind the window's back show whether anything recomputes.
  state.DriftInputs.StartPlace += 1000;
  // Taken after the shift, so the snapshot holds the shifted place. A recomputation would add the
  // 100 km to the results, 821,5 in place of 721,5, and the comparison with kHour would fail.
  const auto inputs = InputsOf(state.DriftInputs);
  const auto werte = WerteOf(state);
  Paste(c.field, c.text);
  EXPECT_EQ(messages.informed, Texts{c.message});
  EXPECT_EQ(Edit(c.field)->text(), c.text);
  EXPECT_EQ(InputsOf(state.DriftInputs), inputs);
  EXPECT_EQ(WerteOf(state), werte);
  EXPECT_EQ(Results(), kHour);
}

INSTANTIATE_TEST_SUITE_P(Table, RejectedText, ::testing::ValuesIn(kRejected), [](const auto& row) {
  return testing::RowName({row.param.field, row.param.text});
});

// Half-typed times such as "12:" and "12:3" must pass without a message. The elapsed time is then
// 545 - 750 = -205 minutes; it is split into -3 hours and -25 minutes, so both parts carry the
// sign.
TEST_F(MainWindowTest, TypingAClockTimeKeyByKeyShowsNoMessageOnTheWay) {
  Start(true);
  Type("editzeit", "12:30");
  EXPECT_TRUE(messages.informed.empty());
  EXPECT_EQ(state.DriftInputs.StartMinutes, 750);
  EXPECT_EQ(Text("Label12"), "-3:-25");
}

// Four texts are refused: "4x", "7:6", "7:60" and, after the first Backspace, "7:6" again. The
// value from the last accepted text stays: 40 from "4", and 420 from "7:", which reads as 7 hours.
TEST_F(MainWindowTest, EveryKeyThatLeavesAFieldMalformedIsReportedAgain) {
  Start(true);
  Type("editnorm", "4x");
  Type("editzeit", "7:6");                               // a single minute digit is tens: 7:60
  QTest::keyClick(Edit("editzeit"), Qt::Key_0);          // 7:60
  QTest::keyClick(Edit("editzeit"), Qt::Key_Backspace);  // 7:6
  QTest::keyClick(Edit("editzeit"), Qt::Key_Backspace);  // 7:
  EXPECT_EQ(messages.informed,
            (Texts{"falscher Wert", "falsche Zeit", "falsche Zeit", "falsche Zeit"}));
  EXPECT_EQ(state.DriftInputs.SpeedNormal, 40);
  EXPECT_EQ(state.DriftInputs.StartMinutes, 420);
}

// ---------------------------------------------------------------------------------------
// Modes, captions and the clock

TEST_F(MainWindowTest, FestEnablesTheFixedTimeAndJetztTakesTheCursorBack) {
  Start(true);
  clock.now = clock.now.addSecs(60);  // the switch refreshes the clock at once
  QTest::mouseClick(Radio("radiofest"), Qt::LeftButton);
  EXPECT_TRUE(Radio("radiofest")->isChecked());
  EXPECT_FALSE(Radio("radiojetzt")->isChecked());
  EXPECT_FALSE(state.DriftInputs.UseNow);
  EXPECT_TRUE(Edit("zeitvorgabeedit")->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), Edit("zeitvorgabeedit"));
  EXPECT_EQ(Text("Zeitjetzt"), "9:06");
  EXPECT_EQ(Text("Label12"), "0:00");  // counts to the fixed 9:05

  // The fixed time 635 less the start 545 is 90 minutes. The tick that follows must not change
  // this, since in "fest" the count runs to the fixed time and not to the current 9:06.
  Type("zeitvorgabeedit", "10:35");
  EXPECT_EQ(Text("Label12"), "1:30");
  form->Timer1Timer();
  EXPECT_EQ(Text("Label12"), "1:30");

  clock.now = clock.now.addSecs(60);
  QTest::mouseClick(Radio("radiojetzt"), Qt::LeftButton);
  EXPECT_TRUE(state.DriftInputs.UseNow);
  EXPECT_FALSE(Edit("zeitvorgabeedit")->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), Edit("editzeit"));
  EXPECT_EQ(Text("Zeitjetzt"), "9:07");
  EXPECT_EQ(Text("Label12"), "0:02");

  // Clicking the selected mode again runs nothing.
  clock.now = clock.now.addSecs(60);
  // The clock now stands at 9:08, but the window keeps 9:07: a change of mode refreshes it, and
  // this click changes nothing.
  QTest::mouseClick(Radio("radiojetzt"), Qt::LeftButton);
  EXPECT_TRUE(Radio("radiojetzt")->isChecked());
  EXPECT_EQ(Text("Zeitjetzt"), "9:07");
  EXPECT_TRUE(messages.informed.empty());
}

TEST_F(MainWindowTest, ChoosingAModeByKeyPutsTheCursorIntoItsTime) {
  // Down from "jetzt", Space on "fest" reached by Tab, Up from "fest" back to "jetzt".
  struct Case {
    const char* from;
    Qt::Key key;
    const char* chosen;
    const char* field;
  };
  // Space on "fest" presses a button that is already chosen, so nothing toggles, yet the cursor
  // must still move into its field.
  for (const Case& key : {Case{"radiojetzt", Qt::Key_Down, "radiofest", "zeitvorgabeedit"},
                          Case{"radiofest", Qt::Key_Space, "radiofest", "zeitvorgabeedit"},
                          Case{"radiofest", Qt::Key_Up, "radiojetzt", "editzeit"}}) {
    SCOPED_TRACE(std::string(key.from) + " " + std::to_string(key.key));
    // Each case begins with a new window; the old one goes first because both would work on the
    // same state.
    form.reset();
    Start(true);
    if (std::string(key.from) == "radiofest") Radio("radiofest")->setChecked(true);
    Radio(key.from)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Radio(key.from), key.key);
    EXPECT_TRUE(Radio(key.chosen)->isChecked());
    QLineEdit* field = Edit(key.field);
    // Waited for, since the cursor may move only once the event loop runs. The whole text must be
    // selected so that the next keys replace it: otherwise 10:35 would be added to the time
    // already there.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          return QApplication::focusWidget() == field && field->selectedText() == field->text();
        },
        2000));
    // What is typed next is that time.
    QTest::keyClicks(QApplication::focusWidget(), "10:35");
    EXPECT_EQ(field->text(), "10:35");
  }
}

// Tab stops at the chosen mode, also when a profile chose it after the other had the focus.
TEST_F(MainWindowTest, TabReachesTheChosenModeWhoeverChoseIt) {
  Start(true);
  Radio("radiojetzt")->setFocus(Qt::TabFocusReason);
  Radio("radiofest")->setChecked(true);  // as a loaded profile sets it
  Edit("zeitvorgabeedit")->setFocus(Qt::TabFocusReason);
  // The Tab starts in the field just before the two mode buttons in the tab order. Of the two it
  // must stop at the one chosen now, not at "radiojetzt", which had the focus earlier.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Radio("radiofest"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "SpinButton1");
}

// A sighted keyboard user sees where the keys go, on every control of the window.
TEST_F(MainWindowTest, EveryControlTabReachesShowsThatItHasTheFocus) {
  MarkTheFocusPlainly(*qApp);
  Start(true);
  const auto shown = testing::FocusShownAlongTab(*form);
  EXPECT_EQ(shown.size(), 19U);  // the chosen mode's button only, and no greyed fixed time
  for (const auto& [control, contrast] : shown) EXPECT_GE(contrast, 3.0) << control;
}

// The plain focus marks come with the first key; until then the start draws through the style
// Qt chose, unwrapped.
TEST_F(MainWindowTest, ThePlainFocusMarksComeWithTheFirstKey) {
  // QApplication hands out the outermost style. A class derived from QProxyStyle without Q_OBJECT
  // reports the name of its base, so the comparison finds such a wrapper too.
  const auto wrapped = [] {
    return std::string(QApplication::style()->metaObject()->className()) == "QProxyStyle";
  };
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  SetUpApplication(*qApp);
  Start(true);
  // Lets events queued at the start run, so the check below would find a wrap that came too early.
  QCoreApplication::processEvents();
  EXPECT_FALSE(wrapped());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(QTest::qWaitFor(wrapped, 2000));
  const auto shown = testing::FocusShownAlongTab(*form);
  for (const auto& [control, contrast] : shown) EXPECT_GE(contrast, 3.0) << control;
}

TEST_F(MainWindowTest, AClickOnAFieldCaptionPutsTheCursorIntoItsField) {
  Start(true);
  for (const auto& [caption, field] :
       {std::pair{"LabelZeit", "editzeit"}, std::pair{"Labelwo", "editwo"},
        std::pair{"GLabel", "editnorm"}, std::pair{"Label1", "Edit1"}}) {
    SCOPED_TRACE(caption);
    // The focus is put on a field that none of the four captions belongs to, so the check can pass
    // only through the click. Qt itself moves to a label's buddy on a shortcut key, not on a
    // click.
    Edit("editmax")->setFocus();
    QTest::mouseClick(Label(caption), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), Edit(field));
  }
}

// Nothing wraps at midnight: 0 - 1439 minutes is -23:-59. In tenths 50 * -1439 / 60 = -1199.2, cut
// toward zero to -1199, is shown as -119,-9, and the place is 7165 - 1199 = 5966, km 596,6.
TEST_F(MainWindowTest, ATickAcrossMidnightShowsZeroHoursAndANegativeElapsedTime) {
  clock.now = QDateTime(QDate(1996, 9, 11), QTime(23, 59));
  Start();
  EXPECT_EQ(Text("Zeitjetzt"), "23:59");
  clock.now = QDateTime(QDate(1996, 9, 12), QTime(0, 0));
  form->Timer1Timer();
  EXPECT_EQ(Text("Zeitjetzt"), "0:00");
  EXPECT_EQ(state.DriftInputs.NowMinutes, 0);
  EXPECT_EQ(Text("DatumLabel"), "Donnerstag, 12. September 1996");
  EXPECT_EQ(Results(),
            (Texts{"-23:-59", "-119,-9", "596,6", "-47,-9", "668,6", "-143,-9", "572,6"}));
}

TEST_F(MainWindowTest, ALongDateMovesLeftSoThatItsRightEdgeStays) {
#ifdef _WIN32
  GTEST_SKIP() << "Qt's offscreen platform has no font database on Windows: no face, no metrics";
#endif
  clock.now = QDateTime(QDate(1996, 5, 1), QTime(9, 5));
  Start();
  QLabel* date = Label("DatumLabel");
  EXPECT_EQ(date->text(), "Mittwoch, 1. Mai 1996");
  const int shortLeft = date->x();
  // The date ends 10 pixels inside the outer width and grows to the left, so a longer text lowers
  // x while x + width stays the same.
  const int right = form->frameGeometry().width() - 10;
  EXPECT_EQ(date->x() + date->width(), right);

  clock.now = QDateTime(QDate(1996, 9, 12), QTime(9, 5));
  form->Timer1Timer();
  EXPECT_EQ(date->text(), "Donnerstag, 12. September 1996");
  EXPECT_LT(date->x(), shortLeft);
  EXPECT_EQ(date->x() + date->width(), right);
  EXPECT_GE(date->width(), date->sizeHint().width());
  // Still clear of the tool buttons.
  EXPECT_GT(date->x(), Tool("SpeedButton7")->geometry().right());
}

// The date's end stays 10 pixels inside the outer width, as long as that keeps it inside the
// window: frames of 1 to 5 pixels a side keep the design's place, wider ones the window's edge.
TEST(DateLeft, EndsTenPixelsInsideTheFrameButNeverBeyondTheWindow) {
  // The rule changes over between 5 and 6 pixels of frame. At 5 the outer width is 488 and the
  // date ends at 478, exactly the inner edge; at 6 it would end at 480, so it is held at 478 - 190
  // = 288.
  constexpr int kInner = 478, kWidth = 190;
  for (const int frame : {0, 1, 3, 5}) {
    EXPECT_EQ(DateLeft(kInner + 2 * frame, kInner, kWidth), kInner + 2 * frame - 10 - kWidth)
        << frame;
  }
  for (const int frame : {6, 7, 12}) {
    EXPECT_EQ(DateLeft(kInner + 2 * frame, kInner, kWidth), kInner - kWidth) << frame;
  }
}

// Records where a widget stood each time it was painted.
class PaintPlaces final : public QObject {
 public:
  explicit PaintPlaces(QWidget* widget) { widget->installEventFilter(this); }
  std::vector<int> lefts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The place is read before the widget handles the event; returning false then lets the paint
    // go on.
    if (event->type() == QEvent::Paint) lefts.push_back(static_cast<QWidget*>(watched)->x());
    return false;
  }
};

TEST_F(MainWindowTest, TheDateAndTheCaptionStandOnTheFrameFromTheFirstPaintOn) {
  Start();
  // The recorders are set between building and showing, or the first paint would be missed.
  PaintPlaces datePainted(Label("DatumLabel")), captionPainted(Label("Label2"));
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  // The headless platform frames a window once it is shown, as a window manager does.
  const int outer = form->frameGeometry().width();
  // Without a frame the outer width is 478 too, and the checks could not tell it from the inner
  // one.
  ASSERT_GT(outer, 478) << "no frame to test against";
  QLabel* date = Label("DatumLabel");
  QLabel* caption = Label("Label2");
  const int dateLeft = outer - date->width() - 10;
  const int captionLeft = (outer - caption->width()) / 2;
  EXPECT_EQ(date->x(), dateLeft);
  EXPECT_EQ(caption->x(), captionLeft);
  ASSERT_FALSE(datePainted.lefts.empty());
  // The first paint counts, not just the final place: a later correction would be seen as a jump.
  EXPECT_EQ(datePainted.lefts.front(), dateLeft);
  ASSERT_FALSE(captionPainted.lefts.empty());
  EXPECT_EQ(captionPainted.lefts.front(), captionLeft);
  form->Timer1Timer();  // the first tick moves nothing
  EXPECT_EQ(date->x(), dateLeft);
  EXPECT_EQ(caption->x(), captionLeft);
}

TEST_F(MainWindowTest, TheClockTicksOnItsOwn) {
  Start();
  auto* timer = form->findChild<QTimer*>("Timer1");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 5000);
  EXPECT_TRUE(timer->isActive());
  timer->setInterval(10);  // so that the test need not wait five seconds
  clock.now = clock.now.addSecs(120);
  // Nothing here calls Timer1Timer, as other tests do; the macro runs the event loop while it
  // waits, and the timer has to bring the new time.
  QTRY_COMPARE(Text("Zeitjetzt"), QString("9:07"));
  EXPECT_EQ(Text("Label12"), "0:02");
}

// ---------------------------------------------------------------------------------------
// Closing

// Runs the program's event loop until the main window has closed; false when it does not.
bool RunsUntilClosed(const std::function<void()>& close) {
  bool timedOut = false;
  // The call is queued and runs once exec has the loop going. Closing before exec would let the
  // quit be lost, and the loop would run on.
  QTimer::singleShot(0, close);
  // If the window does not end the loop within ten seconds, the guard leaves it with 1, so the
  // test fails and does not hang. An ordinary end gives 0 from exec.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&timedOut] {
    timedOut = true;
    QCoreApplication::exit(1);
  });
  guard.start(10000);
  const int code = QApplication::exec();
  return !timedOut && code == 0;
}

TEST_F(MainWindowTest, TheDoorButtonClosesTheWindowAndEndsTheProgram) {
  Start(true);
  EXPECT_TRUE(RunsUntilClosed([this] { QTest::mouseClick(Tool("SpeedButton1"), Qt::LeftButton); }));
  EXPECT_FALSE(form->isVisible());
  // Closing releases the Werte objects, so code that runs after it must not reach through these
  // pointers.
  EXPECT_EQ(state.NormWerte, nullptr);
  EXPECT_EQ(state.WoWerte, nullptr);
  EXPECT_TRUE(messages.informed.empty());
  EXPECT_FALSE(std::filesystem::exists(places.BesideFile()));  // closing saves nothing
}

TEST_F(MainWindowTest, AWindowCloseRequestClosesLikeTheDoorButton) {
  Start(true);
  // The window handle comes with the showing. Closing through it takes the way of a window
  // manager's request, past the door button.
  ASSERT_NE(form->windowHandle(), nullptr);
  EXPECT_TRUE(RunsUntilClosed([this] { form->windowHandle()->close(); }));
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(state.OffsetWerte, nullptr);
  EXPECT_EQ(state.MinWerte, nullptr);
}

TEST_F(MainWindowTest, APlaceTheScreenCannotHoldGivesWayToOneOnIt) {
  Start();
  const QRect screen = form->screen()->availableGeometry();
  // About 100 of the window's 478 pixels fit to the right of this place and 50 of its 306 below,
  // so the showing has to move it. The frame must lie on the screen as well, not just the inside.
  form->move(screen.right() - 100, screen.bottom() - 50);
  form->show();
  QApplication::processEvents();
  EXPECT_TRUE(screen.contains(form->frameGeometry()))
      << form->frameGeometry().x() << "," << form->frameGeometry().y();
}

// Under a colour scheme the design's colours would not stand out on, every enabled text of
// the started window still does (WCAG's 4.5:1); a scheme they stand out on is kept.
class ColourSchemes : public MainWindowTest {
 protected:
  void ExpectEveryTextStandsOut(const QPalette& scheme) {
    // The palette must be set first, as SetUpApplication judges the scheme by it, and both come
    // before the window, which takes its colours from the result.
    QApplication::setPalette(scheme);
    SetUpApplication(*qApp);
    Start(true);
    // Also once the first key has brought the plain focus marks: the style they wrap is set
    // anew, after the palette was chosen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The object of this name disappears once the first key has been dealt with; without the wait
    // the colours might be read too early. An ASSERT in a helper leaves just the helper, so on
    // failure the checks below are skipped and the test still fails.
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return qApp->findChild<QObject*>("vantroselFirstKey") == nullptr; }, 2000));
    for (QLabel* label : form->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(form.get()) || label->text().isEmpty()) continue;
      const QPalette& colours = label->palette();
      EXPECT_GE(
          ContrastRatio(colours.color(label->foregroundRole()), colours.color(QPalette::Window)),
          4.5)
          << label->objectName().toStdString();
    }
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
      if (!edit->isEnabled()) continue;  // greyed on purpose
      const QPalette& colours = edit->palette();
      EXPECT_GE(ContrastRatio(colours.color(QPalette::Text), colours.color(QPalette::Base)), 4.5)
          << edit->objectName().toStdString();
    }
  }
};

TEST_F(ColourSchemes, UnderADarkOneEveryTextStillStandsOutFromItsGround) {
  QApplication::setStyle(QStyleFactory::create("Fusion"));  // not yet wrapped
  // Breeze Dark's colours, as a Plasma desktop hands them to Qt.
  const QColor text(252, 252, 252);
  ExpectEveryTextStandsOut(QPalette(text, QColor(49, 54, 59), QColor(70, 76, 82),
                                    QColor(20, 22, 24), QColor(40, 44, 48), text, Qt::white,
                                    QColor(27, 30, 32), QColor(42, 46, 50)));
}

TEST_F(ColourSchemes, UnderAMidGreyOneEveryTextStillStandsOutFromItsGround) {
  QApplication::setStyle(QStyleFactory::create("Fusion"));  // not yet wrapped
  // Just light enough by its lightness, but maroon on it is 2.8:1.
  QPalette grey(QColor(230, 230, 230));  // from its button colour
  // The palette built from one button colour picks its own grounds, so the window's grey has to be
  // put in afterwards. Labels are measured against this grey, while the input fields get white.
  grey.setColor(QPalette::Base, Qt::white);
  grey.setColor(QPalette::Window, QColor(130, 130, 130));
  ExpectEveryTextStandsOut(grey);
}

// Windows' own style hands on the system's colours as its light palette: under a high-contrast
// black scheme that is the scheme again.
TEST_F(ColourSchemes, WhereTheStylesOwnPaletteIsTheDarkSchemeTooEveryTextStillStandsOut) {
  const QColor white(255, 255, 255);
  const QPalette highContrast(white, Qt::black, QColor(64, 64, 64), Qt::black, QColor(32, 32, 32),
                              white, white, Qt::black, Qt::black);
  // With this style, falling back on the style's own palette brings the same black ground again,
  // and maroon on black does not stand out. Readable colours have to come from elsewhere.
  class SchemeAsStandard final : public QProxyStyle {
   public:
    SchemeAsStandard(QStyle* style, QPalette scheme)
        : QProxyStyle(style), scheme_(std::move(scheme)) {}
    QPalette standardPalette() const override { return scheme_; }

   private:
    QPalette scheme_;
  };
  // The name is kept, not the style: the next call deletes the style object, and a new one is made
  // from the name at the end.
  const QString before = QApplication::style()->name();
  // QApplication takes over the new style, and the proxy takes over the Fusion style inside it, so
  // neither is deleted here.
  QApplication::setStyle(new SchemeAsStandard(QStyleFactory::create("Fusion"), highContrast));
  ExpectEveryTextStandsOut(highContrast);
  // The window goes before its style is replaced, so it is not left to be restyled when the test's
  // own style is deleted.
  form.reset();
  QApplication::setStyle(QStyleFactory::create(before));
}

// No window is needed: the question is whether SetUpApplication leaves the application's palette
// alone. The colours are unlike a style's usual ones, so a replaced palette would show.
TEST_F(ColourSchemes, ALightOneIsKept) {
  QPalette beige(QColor(240, 235, 220));  // from its button colour
  beige.setColor(QPalette::Window, QColor(245, 240, 225));
  beige.setColor(QPalette::Base, QColor(255, 255, 245));
  QApplication::setPalette(beige);
  SetUpApplication(*qApp);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(245, 240, 225));
  EXPECT_EQ(QApplication::palette().color(QPalette::Base), QColor(255, 255, 245));
}

}  // namespace
}  // namespace vantrosel::main_window_testing
