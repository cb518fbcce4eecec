// The main window's controls: places, sizes, texts, fonts, colours, tooltips, Tags and the
// tab order, as the window was designed at 96 pixels per inch.

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text.h"
#include "ui/Sg/tform1.h"
#include "ui/Sg/tform1_controls.h"
#include "ui/Sg/tform1_parts.h"
#include "ui/common/pictures.h"
#include "ui/common/spin_button.h"
#include "ui/common/widget_parts.h"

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
  IgnoreAltLetters(edit);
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

// One maker per part, so that each row names only what its part needs.
constexpr LayoutRow Caption(const char* name, int left, int top, const char* text, Look look,
                            const char* tip = "", const char* buddy = "") {
  return {.part = Part::kCaption,
          .name = name,
          .place = {left, top, 0, 15},
          .text = text,
          .tip = tip,
          .partner = buddy,
          .look = look,
          .ink = Ink::kWindowText};
}
constexpr LayoutRow Label(const char* name, int left, int top, int height, const char* text,
                          Look look = Look::kInherited, Ink ink = Ink::kInherited,
                          const char* tip = "", const char* reading = "") {
  return {.part = Part::kLabel,
          .name = name,
          .place = {left, top, 0, height},
          .text = text,
          .tip = tip,
          .reading = reading,
          .look = look,
          .ink = ink};
}
constexpr LayoutRow Result(const char* name, int left, int top, const char* meaning,
                           const char* rowCaption, const char* unitBefore, const char* unitAfter,
                           Look look = Look::kInherited) {
  return {.part = Part::kResult,
          .name = name,
          .place = {left, top, 0, 16},
          .reading = meaning,
          .partner = rowCaption,
          .look = look,
          .unitBefore = unitBefore,
          .unitAfter = unitAfter};
}
constexpr LayoutRow Edit(const char* name, QRect place, const char* text, const char* tip, int tag,
                         const char* accessibleName, const char* caption) {
  return {.part = Part::kEdit,
          .name = name,
          .place = place,
          .text = text,
          .tip = tip,
          .tag = tag,
          .reading = accessibleName,
          .partner = caption};
}
constexpr LayoutRow Spin(const char* name, QRect place, const char* tip, int tag,
                         const char* edit) {
  return {
      .part = Part::kSpin, .name = name, .place = place, .tip = tip, .tag = tag, .partner = edit};
}
constexpr LayoutRow Radio(const char* name, QRect place, const char* text, const char* tip) {
  return {.part = Part::kRadio, .name = name, .place = place, .text = text, .tip = tip};
}
constexpr LayoutRow Tool(const char* name, int left, const char* picture, const char* tip, int tag,
                         const char* shortcut) {
  return {.part = Part::kToolButton,
          .name = name,
          .place = {left, 0, 25, 25},
          .text = picture,
          .tip = tip,
          .tag = tag,
          .reading = shortcut};
}

// The main panel's controls in the order they are made: the event and the end time, the
// three flow speeds, then the results (bold maroon like the panel) and the profile caption.
// "Strömungsgeschw." heads all three speeds for screen readers, and the fixed time is the
// one of "fest".
constexpr LayoutRow kPanelRows[] = {
    Caption("Label3", 64, 12, "Ereignis", Look::kHeading),
    Caption("LabelZeit", 74, 34, "Uhrzeit", Look::kCaption, "Startzeitpunkt", "editzeit"),
    Edit("editzeit", {128, 28, 77, 24}, "00:00", "Startzeitpunkt; Uhrzeit der Beobachtung", 0,
         "Uhrzeit", "LabelZeit"),
    Caption("Labelwo", 75, 56, "von wo", Look::kCaption, "Startpunkt", "editwo"),
    Edit("editwo", {128, 56, 77, 24}, "716,4", "Startpunkt; Ort der Beobachtung", 1, "von wo",
         "Labelwo"),
    Spin("SpinButton5", {204, 56, 20, 24}, "Startpunkt; Ort der Beobachtung", 4, "editwo"),
    Radio("radiojetzt", {232, 20, 53, 17}, "jetzt", "rechne mit aktueller Uhrzeit"),
    Radio("radiofest", {232, 40, 53, 17}, "fest", "rechne mit vorgegebener Uhrzeit"),
    Label("Zeitjetzt", 288, 20, 16, "", Look::kInherited, Ink::kInherited, "aktuelle Uhrzeit",
          "aktuelle Uhrzeit"),
    Edit("zeitvorgabeedit", {288, 40, 49, 17}, "00:00", "vorgegebene Uhrzeit", 2,
         "vorgegebene Uhrzeit", "radiofest"),
    Caption("Label1", 359, 30, "+ Minuten", Look::kCaption, "addierte Minuten", "Edit1"),
    Edit("Edit1", {420, 28, 33, 21}, "0", "addierte Minuten", 5, "+ Minuten", "Label1"),
    Spin("SpinButton4", {452, 28, 20, 21}, "addierte Minuten", 5, "Edit1"),

    Caption("Label4", 43, 96, "Berechnung", Look::kHeading),
    Caption("GLabel", 22, 118, "Strömungsgeschw.", Look::kCaption, "", "editnorm"),
    Edit("editnorm", {128, 116, 65, 25}, "6", "Hier die erwartete Strömumgsgeschwindigkeit angeben",
         2, "Strömungsgeschw. erwartet", "GLabel"),
    Spin("SpinButton1", {192, 116, 20, 25}, "erwartete Strömungsgeschwindigkeit", 1, "editnorm"),
    Edit("editmin", {216, 117, 65, 24}, "3", "mindeste Strömungsgeschwindigkeit", 3,
         "Strömungsgeschw. mindestens", "GLabel"),
    Spin("SpinButton2", {280, 117, 20, 24}, "mindeste Strömungsgeschwindigkeit", 2, "editmin"),
    Edit("editmax", {304, 117, 65, 24}, "7", "maximale Strömungsgeschwindigkeit", 4,
         "Strömungsgeschw. höchstens", "GLabel"),
    Spin("SpinButton3", {368, 117, 20, 24}, "maximale Strömungsgeschwindigkeit", 3, "editmax"),

    Label("Label5", 36, 158, 16, "Auswertung", Look::kBoldSystem, Ink::kBlack),
    Caption("Label6", 53, 180, "Vantrosel", Look::kCaption),
    Caption("Label7", 96, 202, "wo", Look::kCaption),
    Caption("Label9", 34, 224, "Vergangene Zeit", Look::kCaption),
    // Read as "Vantrosel bei erwarteter Geschwindigkeit: 11,4 km" or "wo bei minimaler
    // Geschwindigkeit: km 727,9".
    Result("Label10", 128, 179, "Vantrosel bei erwarteter Geschwindigkeit", "Label6", "", " km",
           Look::kBoldSystem),
    Result("Label19", 216, 179, "Vantrosel bei minimaler Geschwindigkeit", "Label6", "", " km",
           Look::kBoldSystem),
    Result("Label22", 304, 179, "Vantrosel bei maximaler Geschwindigkeit", "Label6", "", " km",
           Look::kBoldSystem),
    Result("Label11", 128, 201, "wo bei erwarteter Geschwindigkeit", "Label7", "km ", ""),
    Result("Label20", 216, 201, "wo bei minimaler Geschwindigkeit", "Label7", "km ", ""),
    Result("Label23", 304, 201, "wo bei maximaler Geschwindigkeit", "Label7", "km ", ""),
    Result("Label12", 128, 223, "Vergangene Zeit", "Label9", "", ""),

    Label("Label2", 192, 256, 19, "Label2", Look::kTitle, Ink::kBlue),
};

// The tool bar, after the main panel: its buttons come last in the tab order. The
// descriptions name the keys that do what the buttons do (see ConnectHandlers).
constexpr LayoutRow kToolBarRows[] = {
    Tool("SpeedButton1", 0, "door", "nach Hause", 0, "Tastenkürzel Strg+Q"),
    Tool("SpeedButton2", 36, "printer", "Drucken", 0, "Tastenkürzel Strg+P"),
    Tool("SpeedButton4", 96, "load", "Profil laden", 0, "Tastenkürzel Strg+O"),
    Tool("SpeedButton3", 120, "save", "Profil speichern", 0, "Tastenkürzel Strg+S"),
    Tool("SpeedButton5", 156, "edit", "Profile bearbeiten (löschen)", 3, ""),
    Tool("SpeedButton7", 216, "stopwatch", "Strömung messen", 0, "Tastenkürzel Strg+M"),
    Label("DatumLabel", 268, 4, 16, "DatumLabel", Look::kInherited, Ink::kInherited, "Heute!"),
};

// The handlers find a numeric input's row by the Tag of its edit or spin button.
constexpr int TagInLayout(std::string_view name) {
  for (const LayoutRow& row : kPanelRows) {
    if (name == row.name) return row.tag;
  }
  return -1;
}
constexpr bool NumericTagsAgree() {
  for (const NumericInput& input : kNumericInputs) {
    if (TagInLayout(input.field) != input.tag || TagInLayout(input.spin) != input.spinTag) {
      return false;
    }
  }
  return true;
}
static_assert(NumericTagsAgree(), "kNumericInputs and the layout give the inputs other Tags");

// The inputs in the order of typing, then the switches and steppers, then the tool bar.
constexpr const char* kTabOrder[] = {
    "editzeit",     "editwo",          "editnorm",     "editmin",      "editmax",
    "Edit1",        "zeitvorgabeedit", "radiojetzt",   "radiofest",    "SpinButton1",
    "SpinButton2",  "SpinButton3",     "SpinButton4",  "SpinButton5",  "SpeedButton1",
    "SpeedButton2", "SpeedButton4",    "SpeedButton3", "SpeedButton5", "SpeedButton7"};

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
