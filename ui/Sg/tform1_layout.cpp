// The main window's controls: places, sizes, texts, fonts, colours, tooltips, Tags and the
// tab order, as the window was designed at 96 pixels per inch.

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <utility>
#include <vector>

#include "core/text.h"
#include "ui/Sg/tform1.h"
#include "ui/Sg/tform1_controls.h"
#include "ui/Sg/tform1_parts.h"
#include "ui/common/pictures.h"
#include "ui/common/spin_button.h"

namespace vantrosel {
namespace {

template <typename Label = QLabel>
Label* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                 int height, const QFont* font = nullptr) {
  auto* label = MakeTextLabel<Label>(parent, name, text, QPoint(left, top), font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setProperty("Tag", 0);
  label->setProperty("DesignHeight", height);
  FitToText(label);
  return label;
}

FieldEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, const QRect& place,
                    const QString& tip, int tag, const QString& accessibleName) {
  auto* edit = new FieldEdit(parent);
  edit->setObjectName(name);
  edit->setMaxLength(static_cast<int>(kMaxTextCharacters));
  edit->setText(text);
  edit->setGeometry(place);
  edit->setToolTip(tip);
  edit->setProperty("Tag", tag);
  edit->setFont(SystemFont(true));
  SetColor(edit, QPalette::Text, Qt::black);
  edit->setAccessibleName(accessibleName);
  edit->setAccessibleDescription(tip);
  return edit;
}

SpinButton* MakeSpin(QWidget* parent, const char* name, const QRect& place, const QString& tip,
                     int tag, QLineEdit* focusControl) {
  auto* spin = new SpinButton(parent);
  spin->setObjectName(name);
  spin->setGeometry(place);
  spin->setToolTip(tip);
  spin->setProperty("Tag", tag);
  spin->SetFocusControl(focusControl);
  spin->SetAccessibleNames(tip);
  return spin;
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& text, const QRect& place,
                        const QString& tip, bool checked) {
  auto* radio = new QRadioButton(text, parent);
  radio->setObjectName(name);
  radio->setGeometry(place);
  radio->setToolTip(tip);
  radio->setProperty("Tag", 0);
  radio->setChecked(checked);
  radio->setAccessibleDescription(tip);
  return radio;
}

QToolButton* MakeToolButton(QWidget* parent, const char* name, int left, const char* picture,
                            const QString& tip, int tag) {
  auto* button = new PictureButton(parent);
  button->setObjectName(name);
  button->setGeometry(left, 0, 25, 25);
  button->setIcon(ToolPicture(QLatin1String(picture)));
  button->setIconSize(QSize(16, 16));
  button->setAutoRaise(true);
  // Reachable with Tab after the inputs, but a click leaves the cursor where it was.
  button->setFocusPolicy(Qt::TabFocus);
  button->setToolTip(tip);
  button->setAccessibleName(tip);
  button->setProperty("Tag", tag);
  return button;
}

// What a row of the layout builds.
enum class Part { kCaption, kLabel, kResult, kEdit, kSpin, kRadio, kToolButton };
// The fonts of the layout; kInherited takes the panel's.
enum class Look { kInherited, kCaption, kHeading, kBoldSystem, kTitle };
// The text colours; captions take the window's text colour, other labels the panel's maroon.
enum class Ink { kInherited, kWindowText, kBlack, kBlue };

// One control. Labels fit their text: their place gives the left and top edge and, as its
// height, the least height the design gives them (the width is 0).
struct LayoutRow {
  Part part;
  const char* name;
  QRect place;
  const char* text = "";  // a label's or switch's text, an edit's first text, a picture's name
  const char* tip = "";
  int tag = 0;
  // What screen readers are told: an edit's name, a label's or tool button's description, a
  // result's meaning.
  const char* reading = "";
  // A caption's buddy, an edit's caption, a spin button's edit, a result's row caption.
  const char* partner = "";
  Look look = Look::kInherited;
  Ink ink = Ink::kInherited;
  const char* unitBefore = "";  // a result's unit, read before or after its value
  const char* unitAfter = "";
};

// The dividers, first, so that every other control lies above them.
constexpr std::pair<const char*, QRect> kBevels[] = {
    {"Bevel1", {1, 246, 476, 34}}, {"Bevel2", {1, 148, 476, 98}}, {"Bevel3", {1, 88, 476, 60}}};

// The main panel's controls in the order they are made: the event and the end time, the
// three flow speeds, then the results (bold maroon like the panel) and the profile caption.
// "Strömungsgeschw." heads all three speeds for screen readers, and the fixed time is the
// one of "fest".
constexpr LayoutRow kPanelRows[] = {
    {.part = Part::kCaption,
     .name = "Label3",
     .place = {64, 12, 0, 15},
     .text = "Ereignis",
     .look = Look::kHeading,
     .ink = Ink::kWindowText},
    {.part = Part::kCaption,
     .name = "LabelZeit",
     .place = {74, 34, 0, 15},
     .text = "Uhrzeit",
     .tip = "Startzeitpunkt",
     .partner = "editzeit",
     .look = Look::kCaption,
     .ink = Ink::kWindowText},
    {.part = Part::kEdit,
     .name = "editzeit",
     .place = {128, 28, 77, 24},
     .text = "00:00",
     .tip = "Startzeitpunkt; Uhrzeit der Beobachtung",
     .tag = 0,
     .reading = "Uhrzeit",
     .partner = "LabelZeit"},
    {.part = Part::kCaption,
     .name = "Labelwo",
     .place = {75, 56, 0, 15},
     .text = "von wo",
     .tip = "Startpunkt",
     .partner = "editwo",
     .look = Look::kCaption,
     .ink = Ink::kWindowText},
    {.part = Part::kEdit,
     .name = "editwo",
     .place = {128, 56, 77, 24},
     .text = "716,4",
     .tip = "Startpunkt; Ort der Beobachtung",
     .tag = 1,
     .reading = "von wo",
     .partner = "Labelwo"},
    {.part = Part::kSpin,
     .name = "SpinButton5",
     .place = {204, 56, 20, 24},
     .tip = "Startpunkt; Ort der Beobachtung",
     .tag = 4,
     .partner = "editwo"},
    {.part = Part::kRadio,
     .name = "radiojetzt",
     .place = {232, 20, 53, 17},
     .text = "jetzt",
     .tip = "rechne mit aktueller Uhrzeit"},
    {.part = Part::kRadio,
     .name = "radiofest",
     .place = {232, 40, 53, 17},
     .text = "fest",
     .tip = "rechne mit vorgegebener Uhrzeit"},
    {.part = Part::kLabel,
     .name = "Zeitjetzt",
     .place = {288, 20, 0, 16},
     .tip = "aktuelle Uhrzeit",
     .reading = "aktuelle Uhrzeit"},
    {.part = Part::kEdit,
     .name = "zeitvorgabeedit",
     .place = {288, 40, 49, 17},
     .text = "00:00",
     .tip = "vorgegebene Uhrzeit",
     .tag = 2,
     .reading = "vorgegebene Uhrzeit",
     .partner = "radiofest"},
    {.part = Part::kCaption,
     .name = "Label1",
     .place = {359, 30, 0, 15},
     .text = "+ Minuten",
     .tip = "addierte Minuten",
     .partner = "Edit1",
     .look = Look::kCaption,
     .ink = Ink::kWindowText},
    {.part = Part::kEdit,
     .name = "Edit1",
     .place = {420, 28, 33, 21},
     .text = "0",
     .tip = "addierte Minuten",
     .tag = 5,
     .reading = "+ Minuten",
     .partner = "Label1"},
    {.part = Part::kSpin,
     .name = "SpinButton4",
     .place = {452, 28, 20, 21},
     .tip = "addierte Minuten",
     .tag = 5,
     .partner = "Edit1"},

    {.part = Part::kCaption,
     .name = "Label4",
     .place = {43, 96, 0, 15},
     .text = "Berechnung",
     .look = Look::kHeading,
     .ink = Ink::kWindowText},
    {.part = Part::kCaption,
     .name = "GLabel",
     .place = {22, 118, 0, 15},
     .text = "Strömungsgeschw.",
     .partner = "editnorm",
     .look = Look::kCaption,
     .ink = Ink::kWindowText},
    {.part = Part::kEdit,
     .name = "editnorm",
     .place = {128, 116, 65, 25},
     .text = "6",
     .tip = "Hier die erwartete Strömumgsgeschwindigkeit angeben",
     .tag = 2,
     .reading = "Strömungsgeschw. erwartet",
     .partner = "GLabel"},
    {.part = Part::kSpin,
     .name = "SpinButton1",
     .place = {192, 116, 20, 25},
     .tip = "erwartete Strömungsgeschwindigkeit",
     .tag = 1,
     .partner = "editnorm"},
    {.part = Part::kEdit,
     .name = "editmin",
     .place = {216, 117, 65, 24},
     .text = "3",
     .tip = "mindeste Strömungsgeschwindigkeit",
     .tag = 3,
     .reading = "Strömungsgeschw. mindestens",
     .partner = "GLabel"},
    {.part = Part::kSpin,
     .name = "SpinButton2",
     .place = {280, 117, 20, 24},
     .tip = "mindeste Strömungsgeschwindigkeit",
     .tag = 2,
     .partner = "editmin"},
    {.part = Part::kEdit,
     .name = "editmax",
     .place = {304, 117, 65, 24},
     .text = "7",
     .tip = "maximale Strömungsgeschwindigkeit",
     .tag = 4,
     .reading = "Strömungsgeschw. höchstens",
     .partner = "GLabel"},
    {.part = Part::kSpin,
     .name = "SpinButton3",
     .place = {368, 117, 20, 24},
     .tip = "maximale Strömungsgeschwindigkeit",
     .tag = 3,
     .partner = "editmax"},

    {.part = Part::kLabel,
     .name = "Label5",
     .place = {36, 158, 0, 16},
     .text = "Auswertung",
     .look = Look::kBoldSystem,
     .ink = Ink::kBlack},
    {.part = Part::kCaption,
     .name = "Label6",
     .place = {53, 180, 0, 15},
     .text = "Vantrosel",
     .look = Look::kCaption,
     .ink = Ink::kWindowText},
    {.part = Part::kCaption,
     .name = "Label7",
     .place = {96, 202, 0, 15},
     .text = "wo",
     .look = Look::kCaption,
     .ink = Ink::kWindowText},
    {.part = Part::kCaption,
     .name = "Label9",
     .place = {34, 224, 0, 15},
     .text = "Vergangene Zeit",
     .look = Look::kCaption,
     .ink = Ink::kWindowText},
    // Read as "Vantrosel bei erwarteter Geschwindigkeit: 11,4 km" or "wo bei minimaler
    // Geschwindigkeit: km 727,9".
    {.part = Part::kResult,
     .name = "Label10",
     .place = {128, 179, 0, 16},
     .reading = "Vantrosel bei erwarteter Geschwindigkeit",
     .partner = "Label6",
     .look = Look::kBoldSystem,
     .unitAfter = " km"},
    {.part = Part::kResult,
     .name = "Label19",
     .place = {216, 179, 0, 16},
     .reading = "Vantrosel bei minimaler Geschwindigkeit",
     .partner = "Label6",
     .look = Look::kBoldSystem,
     .unitAfter = " km"},
    {.part = Part::kResult,
     .name = "Label22",
     .place = {304, 179, 0, 16},
     .reading = "Vantrosel bei maximaler Geschwindigkeit",
     .partner = "Label6",
     .look = Look::kBoldSystem,
     .unitAfter = " km"},
    {.part = Part::kResult,
     .name = "Label11",
     .place = {128, 201, 0, 16},
     .reading = "wo bei erwarteter Geschwindigkeit",
     .partner = "Label7",
     .unitBefore = "km "},
    {.part = Part::kResult,
     .name = "Label20",
     .place = {216, 201, 0, 16},
     .reading = "wo bei minimaler Geschwindigkeit",
     .partner = "Label7",
     .unitBefore = "km "},
    {.part = Part::kResult,
     .name = "Label23",
     .place = {304, 201, 0, 16},
     .reading = "wo bei maximaler Geschwindigkeit",
     .partner = "Label7",
     .unitBefore = "km "},
    {.part = Part::kResult,
     .name = "Label12",
     .place = {128, 223, 0, 16},
     .reading = "Vergangene Zeit",
     .partner = "Label9"},

    {.part = Part::kLabel,
     .name = "Label2",
     .place = {192, 256, 0, 19},
     .text = "Label2",
     .look = Look::kTitle,
     .ink = Ink::kBlue},
};

// The tool bar, after the main panel: its buttons come last in the tab order. The
// descriptions name the keys that do what the buttons do (see ConnectHandlers).
constexpr LayoutRow kToolBarRows[] = {
    {.part = Part::kToolButton,
     .name = "SpeedButton1",
     .place = {0, 0, 25, 25},
     .text = "door",
     .tip = "nach Hause",
     .reading = "Tastenkürzel Strg+Q"},
    {.part = Part::kToolButton,
     .name = "SpeedButton2",
     .place = {36, 0, 25, 25},
     .text = "printer",
     .tip = "Drucken",
     .reading = "Tastenkürzel Strg+P"},
    {.part = Part::kToolButton,
     .name = "SpeedButton4",
     .place = {96, 0, 25, 25},
     .text = "load",
     .tip = "Profil laden",
     .reading = "Tastenkürzel Strg+O"},
    {.part = Part::kToolButton,
     .name = "SpeedButton3",
     .place = {120, 0, 25, 25},
     .text = "save",
     .tip = "Profil speichern",
     .reading = "Tastenkürzel Strg+S"},
    {.part = Part::kToolButton,
     .name = "SpeedButton5",
     .place = {156, 0, 25, 25},
     .text = "edit",
     .tip = "Profile bearbeiten (löschen)",
     .tag = 3},
    {.part = Part::kLabel,
     .name = "DatumLabel",
     .place = {268, 4, 0, 16},
     .text = "DatumLabel",
     .tip = "Heute!"},
};

// The inputs in the order of typing, then the switches and steppers, then the tool bar.
constexpr const char* kTabOrder[] = {
    "editzeit",     "editwo",          "editnorm",     "editmin",     "editmax",
    "Edit1",        "zeitvorgabeedit", "radiojetzt",   "radiofest",   "SpinButton1",
    "SpinButton2",  "SpinButton3",     "SpinButton4",  "SpinButton5", "SpeedButton1",
    "SpeedButton2", "SpeedButton4",    "SpeedButton3", "SpeedButton5"};

// The controls made so far, by name.
class Built {
 public:
  void Add(QWidget* widget) { widgets_.push_back(widget); }
  template <typename Widget = QWidget>
  Widget* Find(const char* name) const {
    for (QWidget* widget : widgets_) {
      if (widget->objectName() == QLatin1String(name)) return static_cast<Widget*>(widget);
    }
    return nullptr;
  }
  const std::vector<QWidget*>& All() const { return widgets_; }

 private:
  std::vector<QWidget*> widgets_;
};

QFont FontOf(Look look) {
  switch (look) {
    case Look::kCaption:
      return SerifFont(12, false);
    case Look::kHeading:
      return SerifFont(13, true);
    case Look::kBoldSystem:
      return SystemFont(true);
    case Look::kTitle:
      return SerifFont(16, true);
    case Look::kInherited:
      break;
  }
  return QFont();
}

QWidget* MakeRow(QWidget* parent, const LayoutRow& row, const Built& built,
                 const QColor& windowText) {
  const QRect& place = row.place;
  const QFont font = FontOf(row.look);
  const QFont* fontOrNone = row.look == Look::kInherited ? nullptr : &font;
  QLabel* label = nullptr;
  switch (row.part) {
    case Part::kCaption:
      label = MakeLabel<CaptionLabel>(parent, row.name, row.text, place.left(), place.top(),
                                      place.height(), fontOrNone);
      break;
    case Part::kLabel:
      label = MakeLabel(parent, row.name, row.text, place.left(), place.top(), place.height(),
                        fontOrNone);
      break;
    case Part::kResult: {
      auto* result = MakeLabel<ResultLabel>(parent, row.name, QString(), place.left(), place.top(),
                                            place.height(), fontOrNone);
      result->SetMeaning(row.reading, row.unitBefore, row.unitAfter,
                         built.Find<QLabel>(row.partner));
      label = result;
      break;
    }
    case Part::kEdit:
      return MakeEdit(parent, row.name, row.text, place, row.tip, row.tag, row.reading);
    case Part::kSpin:
      return MakeSpin(parent, row.name, place, row.tip, row.tag,
                      built.Find<QLineEdit>(row.partner));
    case Part::kRadio:
      return MakeRadio(parent, row.name, row.text, place, row.tip, false);
    case Part::kToolButton: {
      QToolButton* button =
          MakeToolButton(parent, row.name, place.left(), row.text, row.tip, row.tag);
      if (*row.reading != '\0') button->setAccessibleDescription(row.reading);
      return button;
    }
  }
  switch (row.ink) {
    case Ink::kWindowText:
      SetColor(label, QPalette::WindowText, windowText);
      break;
    case Ink::kBlack:
      SetColor(label, QPalette::WindowText, Qt::black);
      break;
    case Ink::kBlue:
      SetColor(label, QPalette::WindowText, kBlue);
      break;
    case Ink::kInherited:
      break;
  }
  if (*row.tip != '\0') label->setToolTip(row.tip);
  if (*row.reading != '\0') label->setAccessibleDescription(row.reading);
  return label;
}

}  // namespace

void TForm1::BuildLayout() {
  ui_ = std::make_unique<Controls>();
  Controls& ui = *ui_;
  setObjectName("Form1");
  setWindowTitle("Vantrosel");
  // The application's icon where main has set one, shared instead of made a second time.
  const QIcon applicationIcon = QApplication::windowIcon();
  setWindowIcon(applicationIcon.isNull() ? ProgramIcon() : applicationIcon);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(SystemFont(false));
  setFixedSize(478, 306);
  move(51, 95);
  const QColor windowText = palette().color(QPalette::WindowText);

  ui.appPanel = MakePanel(this, "AppPanel", QRect(0, 25, 478, 281));
  ui.appPanel->setFont(SystemFont(true));
  SetColor(ui.appPanel, QPalette::WindowText, kMaroon);
  for (const auto& [name, place] : kBevels) {
    auto* bevel = new Bevel(ui.appPanel);
    bevel->setObjectName(name);
    bevel->setGeometry(place);
  }
  Built built;
  for (const LayoutRow& row : kPanelRows) built.Add(MakeRow(ui.appPanel, row, built, windowText));
  ui.kamel = MakePanel(this, "kamel", QRect(0, 0, 478, 25));
  for (const LayoutRow& row : kToolBarRows) built.Add(MakeRow(ui.kamel, row, built, windowText));

  // What the table names as partners once both ends exist: buddies and captions of fields.
  for (const LayoutRow& row : kPanelRows) {
    if (*row.partner == '\0') continue;
    if (row.part == Part::kCaption) {
      built.Find<QLabel>(row.name)->setBuddy(built.Find(row.partner));
    } else if (row.part == Part::kEdit) {
      built.Find<FieldEdit>(row.name)->SetCaption(built.Find(row.partner));
    }
  }

  ui.editzeit = built.Find<QLineEdit>("editzeit");
  ui.editwo = built.Find<QLineEdit>("editwo");
  ui.editnorm = built.Find<QLineEdit>("editnorm");
  ui.editmin = built.Find<QLineEdit>("editmin");
  ui.editmax = built.Find<QLineEdit>("editmax");
  ui.edit1 = built.Find<QLineEdit>("Edit1");
  ui.zeitvorgabeedit = built.Find<QLineEdit>("zeitvorgabeedit");
  ui.radiojetzt = built.Find<QRadioButton>("radiojetzt");
  ui.radiofest = built.Find<QRadioButton>("radiofest");
  ui.zeitjetzt = built.Find<QLabel>("Zeitjetzt");
  ui.label10 = built.Find<QLabel>("Label10");
  ui.label11 = built.Find<QLabel>("Label11");
  ui.label12 = built.Find<QLabel>("Label12");
  ui.label19 = built.Find<QLabel>("Label19");
  ui.label20 = built.Find<QLabel>("Label20");
  ui.label22 = built.Find<QLabel>("Label22");
  ui.label23 = built.Find<QLabel>("Label23");
  ui.label2 = built.Find<QLabel>("Label2");
  ui.speedButton1 = built.Find<QToolButton>("SpeedButton1");
  ui.speedButton2 = built.Find<QToolButton>("SpeedButton2");
  ui.speedButton3 = built.Find<QToolButton>("SpeedButton3");
  ui.speedButton4 = built.Find<QToolButton>("SpeedButton4");
  ui.speedButton5 = built.Find<QToolButton>("SpeedButton5");
  ui.datumLabel = built.Find<QLabel>("DatumLabel");
  for (std::size_t i = 0; i < std::size(kNumericInputs); ++i) {
    ui.numericEdits[i] = built.Find<QLineEdit>(kNumericInputs[i].field);
    ui.numericSpins[i] = built.Find<SpinButton>(kNumericInputs[i].spin);
  }

  // What the table does not say: "jetzt" is on, and the fixed time, frameless, waits for
  // "fest".
  ui.radiojetzt->setChecked(true);
  ui.zeitvorgabeedit->setFrame(false);
  ui.zeitvorgabeedit->setEnabled(false);

  for (std::size_t i = 1; i < std::size(kTabOrder); ++i) {
    setTabOrder(built.Find(kTabOrder[i - 1]), built.Find(kTabOrder[i]));
  }

  ui.timer1 = new QTimer(this);
  ui.timer1->setObjectName("Timer1");
  ui.timer1->setInterval(5000);
}

}  // namespace vantrosel
