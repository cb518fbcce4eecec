// The main window's controls: places, sizes, texts, fonts, colours, tooltips, Tags and the
// tab order, as the window was designed at 96 pixels per inch.

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "core/text.h"
#include "ui/Sg/tform1.h"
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

}  // namespace

void TForm1::BuildLayout() {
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

  // The dividers first, so that every other control lies above them.
  appPanel_ = MakePanel(this, "AppPanel", QRect(0, 25, 478, 281));
  appPanel_->setFont(SystemFont(true));
  SetColor(appPanel_, QPalette::WindowText, kMaroon);
  for (const auto& [name, place] :
       {std::pair{"Bevel1", QRect(1, 246, 476, 34)}, std::pair{"Bevel2", QRect(1, 148, 476, 98)},
        std::pair{"Bevel3", QRect(1, 88, 476, 60)}}) {
    auto* bevel = new Bevel(appPanel_);
    bevel->setObjectName(name);
    bevel->setGeometry(place);
  }

  // Captions of rows and fields: serif, in the window-text colour.
  auto caption = [&](const char* name, const QString& text, int left, int top, int height,
                     QFont font) {
    auto* label = MakeLabel<CaptionLabel>(appPanel_, name, text, left, top, height, &font);
    SetColor(label, QPalette::WindowText, windowText);
    return label;
  };
  const QFont captionFont = SerifFont(12, false);
  const QFont headingFont = SerifFont(13, true);

  // First section: the event and the end time.
  caption("Label3", "Ereignis", 64, 12, 15, headingFont);
  auto* labelZeit = caption("LabelZeit", "Uhrzeit", 74, 34, 15, captionFont);
  labelZeit->setToolTip("Startzeitpunkt");
  editzeit_ = MakeEdit(appPanel_, "editzeit", "00:00", QRect(128, 28, 77, 24),
                       "Startzeitpunkt; Uhrzeit der Beobachtung", 0, "Uhrzeit");
  auto* labelwo = caption("Labelwo", "von wo", 75, 56, 15, captionFont);
  labelwo->setToolTip("Startpunkt");
  editwo_ = MakeEdit(appPanel_, "editwo", "716,4", QRect(128, 56, 77, 24),
                     "Startpunkt; Ort der Beobachtung", 1, "von wo");
  spinButton5_ = MakeSpin(appPanel_, "SpinButton5", QRect(204, 56, 20, 24),
                          "Startpunkt; Ort der Beobachtung", 4, editwo_);
  radiojetzt_ = MakeRadio(appPanel_, "radiojetzt", "jetzt", QRect(232, 20, 53, 17),
                          "rechne mit aktueller Uhrzeit", true);
  radiofest_ = MakeRadio(appPanel_, "radiofest", "fest", QRect(232, 40, 53, 17),
                         "rechne mit vorgegebener Uhrzeit", false);
  zeitjetzt_ = MakeLabel(appPanel_, "Zeitjetzt", QString(), 288, 20, 16);
  zeitjetzt_->setToolTip("aktuelle Uhrzeit");
  zeitjetzt_->setAccessibleDescription("aktuelle Uhrzeit");
  zeitvorgabeedit_ = MakeEdit(appPanel_, "zeitvorgabeedit", "00:00", QRect(288, 40, 49, 17),
                              "vorgegebene Uhrzeit", 2, "vorgegebene Uhrzeit");
  zeitvorgabeedit_->setFrame(false);
  zeitvorgabeedit_->setEnabled(false);
  auto* label1 = caption("Label1", "+ Minuten", 359, 30, 15, captionFont);
  label1->setToolTip("addierte Minuten");
  edit1_ =
      MakeEdit(appPanel_, "Edit1", "0", QRect(420, 28, 33, 21), "addierte Minuten", 5, "+ Minuten");
  spinButton4_ =
      MakeSpin(appPanel_, "SpinButton4", QRect(452, 28, 20, 21), "addierte Minuten", 5, edit1_);

  // Second section: the three flow speeds.
  caption("Label4", "Berechnung", 43, 96, 15, headingFont);
  auto* gLabel = caption("GLabel", "Strömungsgeschw.", 22, 118, 15, captionFont);
  editnorm_ = MakeEdit(appPanel_, "editnorm", "6", QRect(128, 116, 65, 25),
                       "Hier die erwartete Strömumgsgeschwindigkeit angeben", 2,
                       "Strömungsgeschw. erwartet");
  spinButton1_ = MakeSpin(appPanel_, "SpinButton1", QRect(192, 116, 20, 25),
                          "erwartete Strömungsgeschwindigkeit", 1, editnorm_);
  editmin_ = MakeEdit(appPanel_, "editmin", "3", QRect(216, 117, 65, 24),
                      "mindeste Strömungsgeschwindigkeit", 3, "Strömungsgeschw. mindestens");
  spinButton2_ = MakeSpin(appPanel_, "SpinButton2", QRect(280, 117, 20, 24),
                          "mindeste Strömungsgeschwindigkeit", 2, editmin_);
  editmax_ = MakeEdit(appPanel_, "editmax", "7", QRect(304, 117, 65, 24),
                      "maximale Strömungsgeschwindigkeit", 4, "Strömungsgeschw. höchstens");
  spinButton3_ = MakeSpin(appPanel_, "SpinButton3", QRect(368, 117, 20, 24),
                          "maximale Strömungsgeschwindigkeit", 3, editmax_);

  for (std::size_t i = 0; i < std::size(kNumericInputs); ++i) {
    numericEdits_[i] = appPanel_->findChild<QLineEdit*>(kNumericInputs[i].field);
    numericSpins_[i] = appPanel_->findChild<SpinButton*>(kNumericInputs[i].spin);
  }

  labelZeit->setBuddy(editzeit_);
  labelwo->setBuddy(editwo_);
  gLabel->setBuddy(editnorm_);
  label1->setBuddy(edit1_);
  // Each field's caption for screen readers: "Strömungsgeschw." heads all three speeds, and
  // the fixed time is the one of "fest".
  const std::pair<QLineEdit*, QWidget*> captions[] = {
      {editzeit_, labelZeit}, {editwo_, labelwo}, {editnorm_, gLabel},           {editmin_, gLabel},
      {editmax_, gLabel},     {edit1_, label1},   {zeitvorgabeedit_, radiofest_}};
  for (const auto& [edit, caption] : captions) static_cast<FieldEdit*>(edit)->SetCaption(caption);

  // Third section: the results, bold maroon like the panel.
  const QFont label5Font = SystemFont(true);
  auto* label5 = MakeLabel(appPanel_, "Label5", "Auswertung", 36, 158, 16, &label5Font);
  SetColor(label5, QPalette::WindowText, Qt::black);
  auto* distanceRow = caption("Label6", "Vantrosel", 53, 180, 15, captionFont);
  auto* positionRow = caption("Label7", "wo", 96, 202, 15, captionFont);
  auto* elapsedRow = caption("Label9", "Vergangene Zeit", 34, 224, 15, captionFont);
  // Read as "Vantrosel bei erwarteter Geschwindigkeit: 11,4 km" or "wo bei minimaler
  // Geschwindigkeit: km 727,9".
  auto result = [&](const char* name, int left, int top, const QString& meaning,
                    const QString& unitBefore, const QString& unitAfter, QLabel* row) {
    auto* label = MakeLabel<ResultLabel>(appPanel_, name, QString(), left, top, 16);
    label->setAccessibleDescription(meaning);
    label->SetMeaning(meaning, unitBefore, unitAfter, row);
    return label;
  };
  label10_ = result("Label10", 128, 179, "Vantrosel bei erwarteter Geschwindigkeit", "", " km",
                    distanceRow);
  label19_ = result("Label19", 216, 179, "Vantrosel bei minimaler Geschwindigkeit", "", " km",
                    distanceRow);
  label22_ = result("Label22", 304, 179, "Vantrosel bei maximaler Geschwindigkeit", "", " km",
                    distanceRow);
  label11_ =
      result("Label11", 128, 201, "wo bei erwarteter Geschwindigkeit", "km ", "", positionRow);
  label20_ =
      result("Label20", 216, 201, "wo bei minimaler Geschwindigkeit", "km ", "", positionRow);
  label23_ =
      result("Label23", 304, 201, "wo bei maximaler Geschwindigkeit", "km ", "", positionRow);
  label12_ = result("Label12", 128, 223, "Vergangene Zeit", "", "", elapsedRow);
  for (QLabel* label : {label10_, label19_, label22_}) label->setFont(SystemFont(true));

  // Bottom strip: the profile caption.
  const QFont label2Font = SerifFont(16, true);
  label2_ = MakeLabel(appPanel_, "Label2", "Label2", 192, 256, 19, &label2Font);
  SetColor(label2_, QPalette::WindowText, kBlue);

  // The tool bar after the main panel: its buttons come last in the tab order.
  kamel_ = MakePanel(this, "kamel", QRect(0, 0, 478, 25));
  speedButton1_ = MakeToolButton(kamel_, "SpeedButton1", 0, "door", "nach Hause", 0);
  speedButton2_ = MakeToolButton(kamel_, "SpeedButton2", 36, "printer", "Drucken", 0);
  speedButton4_ = MakeToolButton(kamel_, "SpeedButton4", 96, "load", "Profil laden", 0);
  speedButton3_ = MakeToolButton(kamel_, "SpeedButton3", 120, "save", "Profil speichern", 0);
  // The keys that do what these buttons do (see ConnectHandlers), told to screen readers.
  speedButton1_->setAccessibleDescription("Tastenkürzel Strg+Q");
  speedButton2_->setAccessibleDescription("Tastenkürzel Strg+P");
  speedButton4_->setAccessibleDescription("Tastenkürzel Strg+O");
  speedButton3_->setAccessibleDescription("Tastenkürzel Strg+S");
  speedButton5_ =
      MakeToolButton(kamel_, "SpeedButton5", 156, "edit", "Profile bearbeiten (löschen)", 3);
  datumLabel_ = MakeLabel(kamel_, "DatumLabel", "DatumLabel", 268, 4, 16);
  datumLabel_->setToolTip("Heute!");

  // The inputs in the order of typing, then the switches and steppers, then the tool bar.
  QWidget* order[] = {editzeit_,     editwo_,          editnorm_,     editmin_,     editmax_,
                      edit1_,        zeitvorgabeedit_, radiojetzt_,   radiofest_,   spinButton1_,
                      spinButton2_,  spinButton3_,     spinButton4_,  spinButton5_, speedButton1_,
                      speedButton2_, speedButton4_,    speedButton3_, speedButton5_};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setInterval(5000);
}

}  // namespace vantrosel
