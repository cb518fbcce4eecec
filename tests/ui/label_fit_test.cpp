// Fitting a label to its text: one text layout instead of Qt's three must give the size Qt's
// own size hint gives, for every kind of text the window shows.

#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>

#include "ui/Sg/tform1_parts.h"

namespace vantrosel {
namespace {

struct FitCase {
  const char* text;
  QFont font;
};

// The parent owns the label. The designed height is kept as its minimum height, so that is where a
// fit has to find the lower bound.
QLabel* MakeDesignedLabel(QWidget& parent, int designHeight) {
  auto* label = new QLabel(&parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setMinimumHeight(designHeight);
  return label;
}

TEST(LabelFit, AFittedLabelHasTheSizeOfQtsOwnHintAndAtLeastItsDesignedHeight) {
  const FitCase cases[] = {
      {"9:05", SystemFont(true)},
      {"-23:-59", SystemFont(true)},
      {"716,5", SystemFont(true)},
      {"-119,-9", SystemFont(true)},
      {"Donnerstag, 12. September 1996", SystemFont(false)},
      {"Strömungsgeschw.", SerifFont(12, false)},
      {"Berechnung", SerifFont(13, true)},
      {"Profil \"Urlaub im Süden\" vom 8.1.1996 / 9:05", SerifFont(16, true)},
      {"Kaffee & Kuchen", SerifFont(12, false)},  // an ampersand takes Qt's own path
  };
  QWidget parent;
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.text);
    QLabel* label = MakeDesignedLabel(parent, 16);
    // The font goes in before the text: the size is fitted during SetFittedText, and the hint
    // below is measured with the label's current font.
    label->setFont(c.font);
    SetFittedText(label, QString::fromUtf8(c.text));
    const QSize hint = label->sizeHint();
    // Width must match the hint exactly, while height has a floor of 16: a hint 14 high gives 16,
    // one 19 high stays 19.
    EXPECT_EQ(label->size(), QSize(hint.width(), std::max(16, hint.height())));
  }
}

TEST(LabelFit, ALabelWithAFrameOrMarginIsFittedWithThemAsQtMeasuresThem) {
  QWidget parent;
  // With a designed height of 0 no floor can hide a missing frame or margin, so the whole size
  // must equal the hint.
  QLabel* framed = MakeDesignedLabel(parent, 0);
  framed->setFrameStyle(QFrame::Box);
  framed->setMargin(3);
  SetFittedText(framed, "Vantrosel");
  EXPECT_EQ(framed->size(), framed->sizeHint());
}

TEST(LabelFit, ANewTextRefitsTheLabelAndAnEmptyOneShrinksIt) {
  QWidget parent;
  QLabel* label = MakeDesignedLabel(parent, 16);
  label->setFont(SystemFont(true));
  SetFittedText(label, "1,0");
  // Saved now because the same label is refitted below; it serves as the bound for both the longer
  // and the empty text.
  const int narrow = label->width();
  SetFittedText(label, "1234,5");
  EXPECT_GT(label->width(), narrow);
  EXPECT_EQ(label->width(), label->sizeHint().width());
  SetFittedText(label, QString());
  EXPECT_EQ(label->width(), label->sizeHint().width());
  EXPECT_LT(label->width(), narrow);
}

}  // namespace
}  // namespace vantrosel
