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

}  // namespace

void TForm1::BuildLayout() {
  ui_ = std::make_unique<Controls>();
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
  ui_->appPanel = MakePanel(this, "AppPanel", QRect(0, 25, 478, 281));
  ui_->appPanel->setFont(SystemFont(true));
  SetColor(ui_->appPanel, QPalette::WindowText, kMaroon);
  for (const auto& [name, place] :
       {std::pair{"Bevel1", QRect(1, 246, 476, 34)}, std::pair{"Bevel2", QRect(1, 148, 476, 98)},
        std::pair{"Bevel3", QRect(1, 88, 476, 60)}}) {
    auto* bevel = new Bevel(ui_->appPanel);
    bevel->setObjectName(name);
    bevel->setGeometry(place);
  }

  // Captions of rows and fields: serif, in the window-text colour.
  auto caption = [&](const char* name, const QString& text, int left, int top, int height,
                     QFont font) {
    auto* label = MakeLabel<CaptionLabel>(ui_->appPanel, name, text, left, top, height, &font);
    SetColor(label, QPalette::WindowText, windowText);
    return label;
  };
  const QFont captionFont = SerifFont(12, false);
  const QFont headingFont = SerifFont(13, true);

  // First section: the event and the end time.
  caption("Label3", "Ereignis", 64, 12, 15, headingFont);
  auto* labelZeit = caption("LabelZeit", "Uhrzeit", 74, 34, 15, captionFont);
  labelZeit->setToolTip("Startzeitpunkt");
  ui_->editzeit = MakeEdit(ui_->appPanel, "editzeit", "00:00", QRect(128, 28, 77, 24),
                           "Startzeitpunkt; Uhrzeit der Beobachtung", 0, "Uhrzeit");
  auto* labelwo = caption("Labelwo", "von wo", 75, 56, 15, captionFont);
  labelwo->setToolTip("Startpunkt");
  ui_->editwo = MakeEdit(ui_->appPanel, "editwo", "716,4", QRect(128, 56, 77, 24),
                         "Startpunkt; Ort der Beobachtung", 1, "von wo");
  ui_->spinButton5 = MakeSpin(ui_->appPanel, "SpinButton5", QRect(204, 56, 20, 24),
                              "Startpunkt; Ort der Beobachtung", 4, ui_->editwo);
  ui_->radiojetzt = MakeRadio(ui_->appPanel, "radiojetzt", "jetzt", QRect(232, 20, 53, 17),
                              "rechne mit aktueller Uhrzeit", true);
  ui_->radiofest = MakeRadio(ui_->appPanel, "radiofest", "fest", QRect(232, 40, 53, 17),
                             "rechne mit vorgegebener Uhrzeit", false);
  ui_->zeitjetzt = MakeLabel(ui_->appPanel, "Zeitjetzt", QString(), 288, 20, 16);
  ui_->zeitjetzt->setToolTip("aktuelle Uhrzeit");
  ui_->zeitjetzt->setAccessibleDescription("aktuelle Uhrzeit");
  ui_->zeitvorgabeedit = MakeEdit(ui_->appPanel, "zeitvorgabeedit", "00:00", QRect(288, 40, 49, 17),
                                  "vorgegebene Uhrzeit", 2, "vorgegebene Uhrzeit");
  ui_->zeitvorgabeedit->setFrame(false);
  ui_->zeitvorgabeedit->setEnabled(false);
  auto* label1 = caption("Label1", "+ Minuten", 359, 30, 15, captionFont);
  label1->setToolTip("addierte Minuten");
  ui_->edit1 = MakeEdit(ui_->appPanel, "Edit1", "0", QRect(420, 28, 33, 21), "addierte Minuten", 5,
                        "+ Minuten");
  ui_->spinButton4 = MakeSpin(ui_->appPanel, "SpinButton4", QRect(452, 28, 20, 21),
                              "addierte Minuten", 5, ui_->edit1);

  // Second section: the three flow speeds.
  caption("Label4", "Berechnung", 43, 96, 15, headingFont);
  auto* gLabel = caption("GLabel", "Strömungsgeschw.", 22, 118, 15, captionFont);
  ui_->editnorm = MakeEdit(ui_->appPanel, "editnorm", "6", QRect(128, 116, 65, 25),
                           "Hier die erwartete Strömumgsgeschwindigkeit angeben", 2,
                           "Strömungsgeschw. erwartet");
  ui_->spinButton1 = MakeSpin(ui_->appPanel, "SpinButton1", QRect(192, 116, 20, 25),
                              "erwartete Strömungsgeschwindigkeit", 1, ui_->editnorm);
  ui_->editmin = MakeEdit(ui_->appPanel, "editmin", "3", QRect(216, 117, 65, 24),
                          "mindeste Strömungsgeschwindigkeit", 3, "Strömungsgeschw. mindestens");
  ui_->spinButton2 = MakeSpin(ui_->appPanel, "SpinButton2", QRect(280, 117, 20, 24),
                              "mindeste Strömungsgeschwindigkeit", 2, ui_->editmin);
  ui_->editmax = MakeEdit(ui_->appPanel, "editmax", "7", QRect(304, 117, 65, 24),
                          "maximale Strömungsgeschwindigkeit", 4, "Strömungsgeschw. höchstens");
  ui_->spinButton3 = MakeSpin(ui_->appPanel, "SpinButton3", QRect(368, 117, 20, 24),
                              "maximale Strömungsgeschwindigkeit", 3, ui_->editmax);

  for (std::size_t i = 0; i < std::size(kNumericInputs); ++i) {
    ui_->numericEdits[i] = ui_->appPanel->findChild<QLineEdit*>(kNumericInputs[i].field);
    ui_->numericSpins[i] = ui_->appPanel->findChild<SpinButton*>(kNumericInputs[i].spin);
  }

  labelZeit->setBuddy(ui_->editzeit);
  labelwo->setBuddy(ui_->editwo);
  gLabel->setBuddy(ui_->editnorm);
  label1->setBuddy(ui_->edit1);
  // Each field's caption for screen readers: "Strömungsgeschw." heads all three speeds, and
  // the fixed time is the one of "fest".
  const std::pair<QLineEdit*, QWidget*> captions[] = {{ui_->editzeit, labelZeit},
                                                      {ui_->editwo, labelwo},
                                                      {ui_->editnorm, gLabel},
                                                      {ui_->editmin, gLabel},
                                                      {ui_->editmax, gLabel},
                                                      {ui_->edit1, label1},
                                                      {ui_->zeitvorgabeedit, ui_->radiofest}};
  for (const auto& [edit, caption] : captions) static_cast<FieldEdit*>(edit)->SetCaption(caption);

  // Third section: the results, bold maroon like the panel.
  const QFont label5Font = SystemFont(true);
  auto* label5 = MakeLabel(ui_->appPanel, "Label5", "Auswertung", 36, 158, 16, &label5Font);
  SetColor(label5, QPalette::WindowText, Qt::black);
  auto* distanceRow = caption("Label6", "Vantrosel", 53, 180, 15, captionFont);
  auto* positionRow = caption("Label7", "wo", 96, 202, 15, captionFont);
  auto* elapsedRow = caption("Label9", "Vergangene Zeit", 34, 224, 15, captionFont);
  // Read as "Vantrosel bei erwarteter Geschwindigkeit: 11,4 km" or "wo bei minimaler
  // Geschwindigkeit: km 727,9".
  auto result = [&](const char* name, int left, int top, const QString& meaning,
                    const QString& unitBefore, const QString& unitAfter, QLabel* row) {
    auto* label = MakeLabel<ResultLabel>(ui_->appPanel, name, QString(), left, top, 16);
    label->setAccessibleDescription(meaning);
    label->SetMeaning(meaning, unitBefore, unitAfter, row);
    return label;
  };
  ui_->label10 = result("Label10", 128, 179, "Vantrosel bei erwarteter Geschwindigkeit", "", " km",
                        distanceRow);
  ui_->label19 = result("Label19", 216, 179, "Vantrosel bei minimaler Geschwindigkeit", "", " km",
                        distanceRow);
  ui_->label22 = result("Label22", 304, 179, "Vantrosel bei maximaler Geschwindigkeit", "", " km",
                        distanceRow);
  ui_->label11 =
      result("Label11", 128, 201, "wo bei erwarteter Geschwindigkeit", "km ", "", positionRow);
  ui_->label20 =
      result("Label20", 216, 201, "wo bei minimaler Geschwindigkeit", "km ", "", positionRow);
  ui_->label23 =
      result("Label23", 304, 201, "wo bei maximaler Geschwindigkeit", "km ", "", positionRow);
  ui_->label12 = result("Label12", 128, 223, "Vergangene Zeit", "", "", elapsedRow);
  for (QLabel* label : {ui_->label10, ui_->label19, ui_->label22}) label->setFont(SystemFont(true));

  // Bottom strip: the profile caption.
  const QFont label2Font = SerifFont(16, true);
  ui_->label2 = MakeLabel(ui_->appPanel, "Label2", "Label2", 192, 256, 19, &label2Font);
  SetColor(ui_->label2, QPalette::WindowText, kBlue);

  // The tool bar after the main panel: its buttons come last in the tab order.
  ui_->kamel = MakePanel(this, "kamel", QRect(0, 0, 478, 25));
  ui_->speedButton1 = MakeToolButton(ui_->kamel, "SpeedButton1", 0, "door", "nach Hause", 0);
  ui_->speedButton2 = MakeToolButton(ui_->kamel, "SpeedButton2", 36, "printer", "Drucken", 0);
  ui_->speedButton4 = MakeToolButton(ui_->kamel, "SpeedButton4", 96, "load", "Profil laden", 0);
  ui_->speedButton3 =
      MakeToolButton(ui_->kamel, "SpeedButton3", 120, "save", "Profil speichern", 0);
  // The keys that do what these buttons do (see ConnectHandlers), told to screen readers.
  ui_->speedButton1->setAccessibleDescription("Tastenkürzel Strg+Q");
  ui_->speedButton2->setAccessibleDescription("Tastenkürzel Strg+P");
  ui_->speedButton4->setAccessibleDescription("Tastenkürzel Strg+O");
  ui_->speedButton3->setAccessibleDescription("Tastenkürzel Strg+S");
  ui_->speedButton5 =
      MakeToolButton(ui_->kamel, "SpeedButton5", 156, "edit", "Profile bearbeiten (löschen)", 3);
  ui_->datumLabel = MakeLabel(ui_->kamel, "DatumLabel", "DatumLabel", 268, 4, 16);
  ui_->datumLabel->setToolTip("Heute!");

  // The inputs in the order of typing, then the switches and steppers, then the tool bar.
  QWidget* order[] = {ui_->editzeit,     ui_->editwo,       ui_->editnorm,        ui_->editmin,
                      ui_->editmax,      ui_->edit1,        ui_->zeitvorgabeedit, ui_->radiojetzt,
                      ui_->radiofest,    ui_->spinButton1,  ui_->spinButton2,     ui_->spinButton3,
                      ui_->spinButton4,  ui_->spinButton5,  ui_->speedButton1,    ui_->speedButton2,
                      ui_->speedButton4, ui_->speedButton3, ui_->speedButton5};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  ui_->timer1 = new QTimer(this);
  ui_->timer1->setObjectName("Timer1");
  ui_->timer1->setInterval(5000);
}

}  // namespace vantrosel
