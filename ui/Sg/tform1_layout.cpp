// The main window's controls: places, sizes, texts, fonts, colours, tooltips, Tags and the
// tab order, as the window was designed at 96 pixels per inch.

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <string>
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
  // The height the design gives is the least the label ever has.
  label->setMinimumHeight(height);
  FitToText(label);
  return label;
}

FieldEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, const QRect& place,
                    const QString& tip, int tag, const QString& accessibleName) {
  auto* edit = new FieldEdit(parent);
  edit->setObjectName(name);
  // The font before the text, so that the text is laid out once, in its own font.
  edit->setFont(SystemFont(true));
  edit->setMaxLength(static_cast<int>(kMaxTextCharacters));
  edit->setText(text);
  edit->setGeometry(place);
  edit->setToolTip(tip);
  edit->setProperty("Tag", tag);
  SetColor(edit, QPalette::Text, Qt::black);
  edit->setAccessibleName(accessibleName);
  edit->setAccessibleDescription(tip);
  IgnoreAltLetters(edit);
  return edit;
}

SpinButton* MakeSpin(QWidget* parent, const char* name, const QRect& place, const QString& tip,
                     int tag) {
  auto* spin = new SpinButton(parent);
  spin->setObjectName(name);
  spin->setGeometry(place);
  spin->setToolTip(tip);
  spin->setProperty("Tag", tag);
  spin->SetAccessibleNames(tip);
  return spin;
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& text, const QRect& place,
                        const QString& tip) {
  auto* radio = new QRadioButton(text, parent);
  radio->setObjectName(name);
  radio->setGeometry(place);
  radio->setToolTip(tip);
  radio->setProperty("Tag", 0);
  radio->setAccessibleDescription(tip);
  return radio;
}

// How the tool bar and its tooltips name a Ctrl key.
QString KeyText(Qt::Key key) { return QStringLiteral("Strg+") + QChar(key); }

QToolButton* MakeToolButton(QWidget* parent, const char* name, int left, const char* picture,
                            const QString& hint, int tag, Qt::Key key, bool tipNamesKey) {
  auto* button = new PictureButton(parent);
  button->setObjectName(name);
  button->setGeometry(left, 0, 25, 25);
  button->setIcon(ToolPicture(QLatin1String(picture)));
  button->setIconSize(QSize(16, 16));
  button->setAutoRaise(true);
  // Reachable with Tab after the inputs, but a click leaves the cursor where it was.
  button->setFocusPolicy(Qt::TabFocus);
  // Screen readers find the button by its bare hint and hear the key as its description.
  button->setAccessibleName(hint);
  if (key == Qt::Key(0) || !tipNamesKey) {
    button->setToolTip(hint);
  } else {
    button->setToolTip(hint + QStringLiteral(" (") + KeyText(key) + QLatin1Char(')'));
  }
  if (key != Qt::Key(0)) {
    button->setAccessibleDescription(QStringLiteral("Tastenkürzel ") + KeyText(key));
  }
  button->setProperty("Tag", tag);
  return button;
}

using Controls = TForm1::Controls;

// A control that a row refers to, reached through the member that keeps it, so that a
// misspelt member fails to build where a misspelt name would only fail at run time.
using Ref = QWidget* (*)(const Controls&);
template <auto member>
QWidget* Of(const Controls& ui) {
  return ui.*member;
}
// A numeric input's edit or spin button, by the member of DriftInputs it feeds.
template <auto input>
QWidget* EditOf(const Controls& ui) {
  constexpr std::size_t index = NumericInputIndex(input);
  return ui.numericEdits[index];
}
template <auto input>
QWidget* SpinOf(const Controls& ui) {
  constexpr std::size_t index = NumericInputIndex(input);
  return ui.numericSpins[index];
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
  const char* tip = "";   // the tooltip; a tool button's hint, which its key is added to
  int tag = 0;
  // What screen readers are told: an edit's name, a label's description, a result's meaning.
  const char* reading = "";
  // An edit's caption (whose buddy the first edit naming it becomes), a result's row caption.
  Ref partner = nullptr;
  int input = -1;  // a numeric edit's or spin button's row of kNumericInputs
  Look look = Look::kInherited;
  Ink ink = Ink::kInherited;
  const char* unitBefore = "";  // a result's unit, read before or after its value
  const char* unitAfter = "";
  // The member that keeps the control, of the type its part builds; none where nothing
  // refers to it.
  CaptionLabel* Controls::*caption = nullptr;
  QLabel* Controls::*label = nullptr;
  QLineEdit* Controls::*edit = nullptr;
  QRadioButton* Controls::*radio = nullptr;
  void (TForm1::*click)() = nullptr;  // a tool button's handler
  Qt::Key key = Qt::Key(0);           // the key that runs it with Ctrl
  bool tipNamesKey = true;            // false: the tooltip is the bare hint
};

// The dividers, first, so that every other control lies above them.
constexpr std::pair<const char*, QRect> kBevels[] = {
    {"Bevel1", {1, 246, 476, 34}}, {"Bevel2", {1, 148, 476, 98}}, {"Bevel3", {1, 88, 476, 60}}};

// One maker per part, so that each row names only what its part needs.
constexpr LayoutRow Caption(CaptionLabel* Controls::*member, const char* name, int left, int top,
                            const char* text, Look look, const char* tip = "") {
  return {.part = Part::kCaption,
          .name = name,
          .place = {left, top, 0, 15},
          .text = text,
          .tip = tip,
          .look = look,
          .ink = Ink::kWindowText,
          .caption = member};
}
constexpr LayoutRow Label(QLabel* Controls::*member, const char* name, int left, int top,
                          int height, const char* text, Look look = Look::kInherited,
                          Ink ink = Ink::kInherited, const char* tip = "",
                          const char* reading = "") {
  return {.part = Part::kLabel,
          .name = name,
          .place = {left, top, 0, height},
          .text = text,
          .tip = tip,
          .reading = reading,
          .look = look,
          .ink = ink,
          .label = member};
}
constexpr LayoutRow Result(QLabel* Controls::*member, const char* name, int left, int top,
                           const char* meaning, Ref rowCaption, const char* unitBefore,
                           const char* unitAfter, Look look = Look::kInherited) {
  return {.part = Part::kResult,
          .name = name,
          .place = {left, top, 0, 16},
          .reading = meaning,
          .partner = rowCaption,
          .look = look,
          .unitBefore = unitBefore,
          .unitAfter = unitAfter,
          .label = member};
}
constexpr LayoutRow Edit(QLineEdit* Controls::*member, const char* name, QRect place,
                         const char* text, const char* tip, int tag, const char* accessibleName,
                         Ref caption) {
  return {.part = Part::kEdit,
          .name = name,
          .place = place,
          .text = text,
          .tip = tip,
          .tag = tag,
          .reading = accessibleName,
          .partner = caption,
          .edit = member};
}
// A numeric input's edit and spin button take their Tags, and the edit its text, from its row
// of kNumericInputs.
consteval LayoutRow Number(std::int32_t DriftInputs::*input, const char* name, QRect place,
                           const char* tip, const char* accessibleName, Ref caption) {
  const std::size_t index = NumericInputIndex(input);
  return {.part = Part::kEdit,
          .name = name,
          .place = place,
          .text = kNumericInputs[index].layoutText,
          .tip = tip,
          .tag = kNumericInputs[index].tag,
          .reading = accessibleName,
          .partner = caption,
          .input = static_cast<int>(index)};
}
consteval LayoutRow Spin(std::int32_t DriftInputs::*input, const char* name, QRect place,
                         const char* tip) {
  const std::size_t index = NumericInputIndex(input);
  return {.part = Part::kSpin,
          .name = name,
          .place = place,
          .tip = tip,
          .tag = kNumericInputs[index].spinTag,
          .input = static_cast<int>(index)};
}
constexpr LayoutRow Radio(QRadioButton* Controls::*member, const char* name, QRect place,
                          const char* text, const char* tip) {
  return {.part = Part::kRadio,
          .name = name,
          .place = place,
          .text = text,
          .tip = tip,
          .radio = member};
}
// key: the letter that runs the button's handler with Ctrl; its description names it, and so
// does its tooltip unless tipNamesKey is false.
constexpr LayoutRow Tool(const char* name, int left, const char* picture, const char* hint, int tag,
                         void (TForm1::*click)(), Qt::Key key = Qt::Key(0),
                         bool tipNamesKey = true) {
  return {.part = Part::kToolButton,
          .name = name,
          .place = {left, 0, 25, 25},
          .text = picture,
          .tip = hint,
          .tag = tag,
          .click = click,
          .key = key,
          .tipNamesKey = tipNamesKey};
}

// The main panel's controls in the order they are made: the event and the end time, the
// three flow speeds, then the results (bold maroon like the panel) and the profile caption.
// "Strömungsgeschw." heads all three speeds for screen readers, and the fixed time is the
// one of "fest".
constexpr LayoutRow kPanelRows[] = {
    Caption(nullptr, "Label3", 64, 12, "Ereignis", Look::kHeading),
    Caption(&Controls::labelZeit, "LabelZeit", 74, 34, "Uhrzeit", Look::kCaption, "Startzeitpunkt"),
    Edit(&Controls::editzeit, "editzeit", {128, 28, 77, 24}, "00:00",
         "Startzeitpunkt; Uhrzeit der Beobachtung", 0, "Uhrzeit", Of<&Controls::labelZeit>),
    Caption(&Controls::labelwo, "Labelwo", 75, 56, "von wo", Look::kCaption, "Startpunkt"),
    Number(&DriftInputs::StartPlace, "editwo", {128, 56, 77, 24}, "Startpunkt; Ort der Beobachtung",
           "von wo", Of<&Controls::labelwo>),
    Spin(&DriftInputs::StartPlace, "SpinButton5", {204, 56, 20, 24},
         "Startpunkt; Ort der Beobachtung"),
    Radio(&Controls::radiojetzt, "radiojetzt", {232, 20, 53, 17}, "jetzt",
          "rechne mit aktueller Uhrzeit"),
    Radio(&Controls::radiofest, "radiofest", {232, 40, 53, 17}, "fest",
          "rechne mit vorgegebener Uhrzeit"),
    Label(&Controls::zeitjetzt, "Zeitjetzt", 288, 20, 16, "", Look::kInherited, Ink::kInherited,
          "aktuelle Uhrzeit", "aktuelle Uhrzeit"),
    Edit(&Controls::zeitvorgabeedit, "zeitvorgabeedit", {288, 40, 49, 17}, "00:00",
         "vorgegebene Uhrzeit", 2, "vorgegebene Uhrzeit", Of<&Controls::radiofest>),
    Caption(&Controls::label1, "Label1", 359, 30, "+ Minuten", Look::kCaption, "addierte Minuten"),
    Number(&DriftInputs::AddedMinutes, "Edit1", {420, 28, 33, 21}, "addierte Minuten", "+ Minuten",
           Of<&Controls::label1>),
    Spin(&DriftInputs::AddedMinutes, "SpinButton4", {452, 28, 20, 21}, "addierte Minuten"),

    Caption(nullptr, "Label4", 43, 96, "Berechnung", Look::kHeading),
    Caption(&Controls::gLabel, "GLabel", 22, 118, "Strömungsgeschw.", Look::kCaption),
    Number(&DriftInputs::SpeedNormal, "editnorm", {128, 116, 65, 25},
           "Hier die erwartete Strömumgsgeschwindigkeit angeben", "Strömungsgeschw. erwartet",
           Of<&Controls::gLabel>),
    Spin(&DriftInputs::SpeedNormal, "SpinButton1", {192, 116, 20, 25},
         "erwartete Strömungsgeschwindigkeit"),
    Number(&DriftInputs::SpeedMin, "editmin", {216, 117, 65, 24},
           "mindeste Strömungsgeschwindigkeit", "Strömungsgeschw. mindestens",
           Of<&Controls::gLabel>),
    Spin(&DriftInputs::SpeedMin, "SpinButton2", {280, 117, 20, 24},
         "mindeste Strömungsgeschwindigkeit"),
    Number(&DriftInputs::SpeedMax, "editmax", {304, 117, 65, 24},
           "maximale Strömungsgeschwindigkeit", "Strömungsgeschw. höchstens",
           Of<&Controls::gLabel>),
    Spin(&DriftInputs::SpeedMax, "SpinButton3", {368, 117, 20, 24},
         "maximale Strömungsgeschwindigkeit"),

    Label(nullptr, "Label5", 36, 158, 16, "Auswertung", Look::kBoldSystem, Ink::kBlack),
    Caption(&Controls::label6, "Label6", 53, 180, "Vantrosel", Look::kCaption),
    Caption(&Controls::label7, "Label7", 96, 202, "wo", Look::kCaption),
    Caption(&Controls::label9, "Label9", 34, 224, "Vergangene Zeit", Look::kCaption),
    // Read as "Vantrosel bei erwarteter Geschwindigkeit: 11,4 km" or "wo bei minimaler
    // Geschwindigkeit: km 727,9".
    Result(&Controls::label10, "Label10", 128, 179, "Vantrosel bei erwarteter Geschwindigkeit",
           Of<&Controls::label6>, "", " km", Look::kBoldSystem),
    Result(&Controls::label19, "Label19", 216, 179, "Vantrosel bei minimaler Geschwindigkeit",
           Of<&Controls::label6>, "", " km", Look::kBoldSystem),
    Result(&Controls::label22, "Label22", 304, 179, "Vantrosel bei maximaler Geschwindigkeit",
           Of<&Controls::label6>, "", " km", Look::kBoldSystem),
    Result(&Controls::label11, "Label11", 128, 201, "wo bei erwarteter Geschwindigkeit",
           Of<&Controls::label7>, "km ", ""),
    Result(&Controls::label20, "Label20", 216, 201, "wo bei minimaler Geschwindigkeit",
           Of<&Controls::label7>, "km ", ""),
    Result(&Controls::label23, "Label23", 304, 201, "wo bei maximaler Geschwindigkeit",
           Of<&Controls::label7>, "km ", ""),
    Result(&Controls::label12, "Label12", 128, 223, "Vergangene Zeit", Of<&Controls::label9>, "",
           ""),

    Label(&Controls::label2, "Label2", 192, 256, 19, "Label2", Look::kTitle, Ink::kBlue),
};

// The tool bar, after the main panel: its buttons come last in the tab order, in the order
// of this table.
constexpr LayoutRow kToolBarRows[] = {
    Tool("SpeedButton1", 0, "door", "nach Hause", 0, &TForm1::SpeedButton1Click, Qt::Key_Q),
    Tool("SpeedButton2", 36, "printer", "Drucken", 0, &TForm1::SpeedButton2Click, Qt::Key_P),
    Tool("SpeedButton4", 96, "load", "Profil laden", 0, &TForm1::SpeedButton4Click, Qt::Key_O),
    Tool("SpeedButton3", 120, "save", "Profil speichern", 0, &TForm1::SpeedButton3Click, Qt::Key_S),
    Tool("SpeedButton5", 156, "edit", "Profile bearbeiten (löschen)", 3,
         &TForm1::SpeedButton5Click),
    // The windows beyond the profile actions keep their bare hint as the tooltip.
    Tool("SpeedButton6", 192, "arrival", "Ankunft bei km", 0, &TForm1::SpeedButton6Click, Qt::Key_T,
         false),
    Tool("SpeedButton7", 216, "stopwatch", "Strömung messen", 0, &TForm1::SpeedButton7Click,
         Qt::Key_M, false),
    Label(&Controls::datumLabel, "DatumLabel", 268, 4, 16, "DatumLabel", Look::kInherited,
          Ink::kInherited, "Heute!"),
};

// The inputs in the order of typing, then the switches and steppers; the tool bar follows.
constexpr Ref kTabOrder[] = {Of<&Controls::editzeit>,
                             EditOf<&DriftInputs::StartPlace>,
                             EditOf<&DriftInputs::SpeedNormal>,
                             EditOf<&DriftInputs::SpeedMin>,
                             EditOf<&DriftInputs::SpeedMax>,
                             EditOf<&DriftInputs::AddedMinutes>,
                             Of<&Controls::zeitvorgabeedit>,
                             Of<&Controls::radiojetzt>,
                             Of<&Controls::radiofest>,
                             SpinOf<&DriftInputs::SpeedNormal>,
                             SpinOf<&DriftInputs::SpeedMin>,
                             SpinOf<&DriftInputs::SpeedMax>,
                             SpinOf<&DriftInputs::AddedMinutes>,
                             SpinOf<&DriftInputs::StartPlace>};

// A row that refers to a control no row keeps is a fault of the tables: it stops the
// program at once, named, instead of leaving a null behind for a later click.
QWidget* Required(QWidget* widget, const char* row) {
  if (widget == nullptr) qFatal("main window layout: %s refers to a control no row keeps", row);
  return widget;
}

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

// Keeps a row's control in its member: a member another row filled already is a fault of the
// table (two rows naming one member), which stops the program at once with the row's name.
template <typename Member, typename Control>
void Fill(Member*& member, Control* control, const char* row) {
  if (member != nullptr) {
    qFatal("main window layout: rows %s and %s name one member", qPrintable(member->objectName()),
           row);
  }
  member = control;
}

// Builds the row's control and keeps it in its member of ui.
QWidget* MakeRow(QWidget* parent, const LayoutRow& row, Controls& ui, const QColor& windowText) {
  const QRect& place = row.place;
  const QFont font = FontOf(row.look);
  const QFont* fontOrNone = row.look == Look::kInherited ? nullptr : &font;
  QLabel* label = nullptr;
  switch (row.part) {
    case Part::kCaption: {
      auto* caption = MakeLabel<CaptionLabel>(parent, row.name, row.text, place.left(), place.top(),
                                              place.height(), fontOrNone);
      if (row.caption != nullptr) Fill(ui.*row.caption, caption, row.name);
      label = caption;
      break;
    }
    case Part::kLabel:
      label = MakeLabel(parent, row.name, row.text, place.left(), place.top(), place.height(),
                        fontOrNone);
      break;
    case Part::kResult:
      label = MakeLabel<ResultLabel>(parent, row.name, QString(), place.left(), place.top(),
                                     place.height(), fontOrNone);
      break;
    case Part::kEdit: {
      FieldEdit* edit = MakeEdit(parent, row.name, row.text, place, row.tip, row.tag, row.reading);
      if (row.input >= 0)
        Fill(ui.numericEdits[static_cast<std::size_t>(row.input)], edit, row.name);
      if (row.edit != nullptr) Fill(ui.*row.edit, edit, row.name);
      return edit;
    }
    case Part::kSpin: {
      SpinButton* spin = MakeSpin(parent, row.name, place, row.tip, row.tag);
      Fill(ui.numericSpins[static_cast<std::size_t>(row.input)], spin, row.name);
      return spin;
    }
    case Part::kRadio: {
      QRadioButton* radio = MakeRadio(parent, row.name, row.text, place, row.tip);
      if (row.radio != nullptr) Fill(ui.*row.radio, radio, row.name);
      return radio;
    }
    case Part::kToolButton: {
      QToolButton* button = MakeToolButton(parent, row.name, place.left(), row.text, row.tip,
                                           row.tag, row.key, row.tipNamesKey);
      ui.tools.push_back({button, row.click, row.key});
      return button;
    }
  }
  if (row.label != nullptr) Fill(ui.*row.label, label, row.name);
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

// What the rows name as partners, once every control exists: the fields' captions (and the
// captions' buddies), the spin buttons' fields and the results' row captions.
void ConnectPartners(const LayoutRow& row, QWidget* built, const Controls& ui) {
  switch (row.part) {
    case Part::kEdit: {
      QWidget* caption = Required(row.partner(ui), row.name);
      static_cast<FieldEdit*>(built)->SetCaption(caption);
      auto* label = qobject_cast<QLabel*>(caption);
      if (label != nullptr && label->buddy() == nullptr) label->setBuddy(built);
      break;
    }
    case Part::kSpin:
      static_cast<SpinButton*>(built)->SetFocusControl(
          ui.numericEdits[static_cast<std::size_t>(row.input)]);
      break;
    case Part::kResult: {
      auto* result = static_cast<ResultLabel*>(built);
      result->SetMeaning(row.reading, row.unitBefore, row.unitAfter,
                         qobject_cast<QLabel*>(Required(row.partner(ui), row.name)));
      break;
    }
    default:
      break;
  }
}

}  // namespace

std::string TForm1::Controls::FirstUnfilled() const {
  const std::pair<const QWidget*, const char*> members[] = {
      {datumLabel, "datumLabel"}, {labelZeit, "labelZeit"},
      {labelwo, "labelwo"},       {gLabel, "gLabel"},
      {label1, "label1"},         {label6, "label6"},
      {label7, "label7"},         {label9, "label9"},
      {editzeit, "editzeit"},     {zeitvorgabeedit, "zeitvorgabeedit"},
      {radiojetzt, "radiojetzt"}, {radiofest, "radiofest"},
      {zeitjetzt, "zeitjetzt"},   {label10, "label10"},
      {label11, "label11"},       {label12, "label12"},
      {label19, "label19"},       {label20, "label20"},
      {label22, "label22"},       {label23, "label23"},
      {label2, "label2"}};
  for (const auto& [member, name] : members) {
    if (member == nullptr) return name;
  }
  for (std::size_t i = 0; i < std::size(kNumericInputs); ++i) {
    if (numericEdits[i] == nullptr) return std::string("the field of ") + kNumericInputs[i].caption;
    if (numericSpins[i] == nullptr) {
      return std::string("the spin button of ") + kNumericInputs[i].caption;
    }
  }
  return {};
}

void TForm1::BuildLayout() {
  ui_ = std::make_unique<Controls>();
  Controls& ui = *ui_;
  setObjectName("Form1");
  setWindowTitle("Vantrosel");
  // The application's icon where one is set already, shared instead of made a second time.
  const QIcon applicationIcon = QApplication::windowIcon();
  setWindowIcon(applicationIcon.isNull() ? ProgramIcon() : applicationIcon);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(SystemFont(false));
  setFixedSize(478, 306);
  move(51, 95);
  const QColor windowText = palette().color(QPalette::WindowText);

  QFrame* appPanel = MakePanel(this, "AppPanel", QRect(0, 25, 478, 281));
  appPanel->setFont(SystemFont(true));
  SetColor(appPanel, QPalette::WindowText, kMaroon);
  for (const auto& [name, place] : kBevels) {
    auto* bevel = new Bevel(appPanel);
    bevel->setObjectName(name);
    bevel->setGeometry(place);
  }
  std::vector<QWidget*> panel;
  for (const LayoutRow& row : kPanelRows) panel.push_back(MakeRow(appPanel, row, ui, windowText));
  QFrame* kamel = MakePanel(this, "kamel", QRect(0, 0, 478, 25));
  for (const LayoutRow& row : kToolBarRows) MakeRow(kamel, row, ui, windowText);
  // A row naming no member, or the wrong one, left a member empty that a handler would use.
  if (const std::string empty = ui.FirstUnfilled(); !empty.empty()) {
    qFatal("main window layout: no row fills %s", empty.c_str());
  }
  for (std::size_t i = 0; i < std::size(kPanelRows); ++i) {
    ConnectPartners(kPanelRows[i], panel[i], ui);
  }

  // What the table does not say: "jetzt" is on, and the fixed time, frameless, waits for
  // "fest".
  ui.radiojetzt->setChecked(true);
  ui.zeitvorgabeedit->setFrame(false);
  ui.zeitvorgabeedit->setEnabled(false);

  std::vector<QWidget*> tabOrder;
  for (const Ref control : kTabOrder) tabOrder.push_back(Required(control(ui), "the tab order"));
  for (const Controls::Tool& tool : ui.tools) tabOrder.push_back(tool.button);
  for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

  ui.timer1 = new QTimer(this);
  ui.timer1->setObjectName("Timer1");
  ui.timer1->setInterval(5000);
}

}  // namespace vantrosel
