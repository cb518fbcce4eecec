// The yardstick for the program's start-up: a plain Qt Widgets window that shows the main
// window's texts, at their places and in their fonts, and nothing else (no pictures, no icon,
// no spin buttons, no other windows). It asks for the fonts as a plain window would, by the
// families the layout names: "Times New Roman" for the captions, Liberation Sans, the window
// font's face, for "System"; at the layout's sizes and, like the program, without hinting.
// Built as bench_same_texts_program_fonts it asks through the program's own font functions
// instead, which name an installed family; then all that is left above it is the program's
// own work (pictures, spin buttons, the other windows, the profile file).

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "bench/ui/first_paint.h"
#include "ui/common/widget_parts.h"

namespace {

enum class Face { kSystem, kBoldSystem, kCaption, kHeading, kTitle };

struct Text {
  const char* text;
  int left, top;
  Face face;
};

// As the main window shows them at start: a clock time, the defaults and their results.
constexpr Text kLabels[] = {
    {"Dienstag, 22. Dezember 2026", 268, 4, Face::kSystem},
    {"Ereignis", 64, 37, Face::kHeading},
    {"Uhrzeit", 74, 59, Face::kCaption},
    {"von wo", 75, 81, Face::kCaption},
    {"7:56", 288, 45, Face::kBoldSystem},
    {"+ Minuten", 359, 55, Face::kCaption},
    {"Berechnung", 43, 121, Face::kHeading},
    {"Strömungsgeschw.", 22, 143, Face::kCaption},
    {"Auswertung", 36, 183, Face::kBoldSystem},
    {"Vantrosel", 53, 205, Face::kCaption},
    {"wo", 96, 227, Face::kCaption},
    {"Vergangene Zeit", 34, 249, Face::kCaption},
    {"0,0", 128, 204, Face::kBoldSystem},
    {"0,0", 216, 204, Face::kBoldSystem},
    {"0,0", 304, 204, Face::kBoldSystem},
    {"716,5", 128, 226, Face::kBoldSystem},
    {"716,5", 216, 226, Face::kBoldSystem},
    {"716,5", 304, 226, Face::kBoldSystem},
    {"0:00", 128, 248, Face::kBoldSystem},
    {"aktuelles Profil", 192, 281, Face::kTitle},
};

struct Field {
  const char* text;
  QRect place;
};

constexpr Field kFields[] = {
    {"7:56", {128, 53, 77, 24}}, {"716,5", {128, 81, 77, 24}}, {"7:56", {288, 65, 49, 17}},
    {"0", {420, 53, 33, 21}},    {"5", {128, 141, 65, 25}},    {"2", {216, 142, 65, 24}},
    {"6", {304, 142, 65, 24}},
};

#ifdef VANTROSEL_PROGRAM_FONTS
QFont Sans(bool bold) { return vantrosel::SystemFont(bold); }
QFont Serif(int pixels, bool bold) { return vantrosel::SerifFont(pixels, bold); }
#else
QFont Named(const char* family, int pixels, bool bold) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}
QFont Sans(bool bold) { return Named("Liberation Sans", 13, bold); }
QFont Serif(int pixels, bool bold) { return Named("Times New Roman", pixels, bold); }
#endif

QFont FontOf(Face face) {
  switch (face) {
    case Face::kSystem:
      return Sans(false);
    case Face::kBoldSystem:
      return Sans(true);
    case Face::kCaption:
      return Serif(12, false);
    case Face::kHeading:
      return Serif(13, true);
    case Face::kTitle:
      return Serif(16, true);
  }
  return QFont();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setFont(Sans(false));
  QWidget window;
  window.setWindowTitle(QStringLiteral("Vantrosel"));
  window.setFixedSize(478, 306);
  for (const Text& text : kLabels) {
    auto* label = new QLabel(QString::fromUtf8(text.text), &window);
    label->setFont(FontOf(text.face));
    label->move(text.left, text.top);
  }
  for (const Field& field : kFields) {
    auto* edit = new QLineEdit(QString::fromUtf8(field.text), &window);
    edit->setFont(Sans(true));
    edit->setGeometry(field.place);
  }
  auto* now = new QRadioButton(QStringLiteral("jetzt"), &window);
  now->setGeometry(232, 45, 53, 17);
  now->setChecked(true);
  auto* fixed = new QRadioButton(QStringLiteral("fest"), &window);
  fixed->setGeometry(232, 65, 53, 17);
  for (QRadioButton* button : {now, fixed}) button->setFont(Sans(true));
  vantrosel::bench::QuitOnFirstPaint quit(window);
  window.show();
  return app.exec();
}
