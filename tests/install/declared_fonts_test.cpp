// The three windows as the program starts them, with only the fonts of the package's declared
// dependencies (the test's fontconfig configuration): every text in a proportional face, and
// every caption within its place.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include "ui/Sg/program_start.h"

namespace vantrosel {
namespace {

QString Name(const QWidget* widget) {
  return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                        : widget->objectName();
}

// Each shown widget's face, and for each caption whether its text fits where it is placed.
void ExpectProportionalAndUnclipped(QWidget& window) {
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (QWidget* widget : widgets) {
    if (!widget->isVisibleTo(&window)) continue;
    const QFontInfo face(widget->font());
    SCOPED_TRACE((Name(widget) + " in " + face.family()).toStdString());
    EXPECT_FALSE(face.fixedPitch());
    EXPECT_FALSE(face.family().contains(QLatin1String("Mono")));

    const QFontMetrics metrics = widget->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
      const QRect place = label->contentsRect();
      EXPECT_LE(metrics.horizontalAdvance(label->text()), place.width());
      EXPECT_LE(metrics.height(), place.height());
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
      EXPECT_LE(radio->sizeHint().width(), radio->width());
    } else if (auto* button = qobject_cast<QPushButton*>(widget);
               button && !button->text().isEmpty()) {
      QString text = button->text();
      text.remove(QLatin1Char('&'));
      const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
      EXPECT_LE(metrics.horizontalAdvance(text) + margin, button->width());
    }
  }
}

class DeclaredFonts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { SetUpApplication(*qApp); }
};

TEST_F(DeclaredFonts, TheApplicationsFontIsAProportionalSansFace) {
  const QFontInfo face(QApplication::font());
  EXPECT_FALSE(face.fixedPitch()) << face.family().toStdString();
  EXPECT_FALSE(face.family().contains(QLatin1String("Mono"))) << face.family().toStdString();
}

TEST_F(DeclaredFonts, EveryWindowDrawsItsTextsInProportionalFacesWithinTheirPlaces) {
  ProgramWindows windows;
  QWidget* shown[] = {&windows.MainWindow(), &windows.ProfileDialog(), &windows.Viewer()};
  for (QWidget* window : shown) {
    SCOPED_TRACE(Name(window).toStdString());
    window->show();
    QApplication::processEvents();
    ExpectProportionalAndUnclipped(*window);
    window->hide();
  }
}

}  // namespace
}  // namespace vantrosel
