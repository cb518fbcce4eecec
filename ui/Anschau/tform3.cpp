/*
 * Shows one stored profile in a fixed-size dialog whose labels stand at absolute positions. The
 * controls are built once, on the first use of Ui(), while their texts are read again for each
 * show. On showing, setVisible builds the controls, Qt shows them, and showEvent calls FormShow to
 * fill them in. The button and reject() both end the run with kModalCancel.
 */
#include "ui/Anschau/tform3.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <array>
#include <memory>

#include "profiles/profile_words.h"
#include "ui/common/clock_text.h"
#include "ui/common/modal_results.h"
#include "ui/common/numeric_inputs.h"
#include "ui/common/profile_access.h"
#include "ui/common/widget_parts.h"

namespace vantrosel {
namespace {

// The three panels fill this area exactly: heights of 181, 41 and 41 add up to 263.
constexpr int kInnerWidth = 277;
constexpr int kInnerHeight = 263;

}  // namespace

// Sets up the bare window only; no label or button exists until Ui() is first called.
TForm3::TForm3(ProgramState& state, Seams seams, QWidget* parent)
    : QDialog(parent), state_(state), seams_(seams) {
  setObjectName("Form3");
  setWindowTitle("Form3");
  // Fixed single border without title-bar icons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(SystemFont(false));
  move(238, 131);
  setFixedSize(kInnerWidth, kInnerHeight);
}

// Plain pointers, because the widgets belong to their Qt parents. Held here are the controls that
// change after building; the fixed captions need no pointer.
struct TForm3::Controls {
  QFrame* panel1 = nullptr;
  QFrame* panel2 = nullptr;
  QFrame* panel3 = nullptr;
  QLabel* label5 = nullptr;  // start time
  // The labels of the stored numbers, row by row of kNumericInputs.
  std::array<QLabel*, std::size(kNumericInputs)> numbers{};
  QLabel* label13 = nullptr;  // end time
  QLabel* label14 = nullptr;  // profile title
  QLabel* label15 = nullptr;  // date and time, or "Standard!"
  QPushButton* button1 = nullptr;
};

// Defined here, where Controls is complete: unique_ptr cannot delete a type that is only declared,
// as it is in the header.
TForm3::~TForm3() = default;

void TForm3::EnsureBuilt() { Ui(); }

TForm3::Controls& TForm3::Ui() {
  if (ui_ == nullptr) Build();
  return *ui_;
}

// Runs once, since Ui() calls it only while ui_ is null. The value labels start with placeholder
// texts that FormShow replaces.
void TForm3::Build() {
  ui_ = std::make_unique<Controls>();
  Controls& ui = *ui_;
  ui.panel1 = MakePanel(this, "Panel1", QRect(0, 0, kInnerWidth, 181));
  MakeLabel(ui.panel1, "Label3", "Ereignis", 92, 12, 13, true);
  MakeLabel(ui.panel1, "LabelZeit", "Uhrzeit", 102, 34, 12, false, nullptr, "Startzeitpunkt");
  ui.label5 = MakeLabel(ui.panel1, "Label5", "Label5", 168, 34, 13, true, &kMaroon);
  MakeLabel(ui.panel1, "Label10", "+", 214, 34, 12, false, nullptr, "Startzeitpunkt");
  MakeLabel(ui.panel1, "Label11", "Lab", 224, 34, 13, true, &kMaroon);
  MakeLabel(ui.panel1, "Label12", "Jetzt", 115, 53, 12, false, nullptr, "Startzeitpunkt");
  ui.label13 = MakeLabel(ui.panel1, "Label13", "Label13", 168, 53, 13, true, &kMaroon);
  MakeLabel(ui.panel1, "Labelwo", "von wo", 103, 72, 12, false, nullptr, "Startpunkt");
  MakeLabel(ui.panel1, "Label7", "Label7", 168, 71, 13, true, &kMaroon);
  MakeLabel(ui.panel1, "Label4", "Berechnung", 71, 104, 13, true);
  MakeLabel(ui.panel1, "GLabel", "Strömungsgeschw. normal", 14, 126, 12, false);
  MakeLabel(ui.panel1, "Label6", "Label6", 168, 126, 13, true, &kMaroon);
  MakeLabel(ui.panel1, "Label1", "min", 121, 144, 12, false);
  MakeLabel(ui.panel1, "Label8", "Label8", 168, 144, 13, true, &kMaroon);
  MakeLabel(ui.panel1, "Label2", "max", 120, 162, 12, false);
  MakeLabel(ui.panel1, "Label9", "Label9", 168, 162, 13, true, &kMaroon);

  ui.panel3 = MakePanel(this, "Panel3", QRect(0, 181, kInnerWidth, 41));
  ui.label14 = MakeLabel(ui.panel3, "Label14", "Label14", 96, 2, 16, true, &kBlue);
  ui.label15 = MakeLabel(ui.panel3, "Label15", "Label15", 96, 18, 16, true, &kBlue);

  // A row naming a label that is not there stops here, named, not at a later show.
  for (std::size_t i = 0; i < std::size(kNumericInputs); ++i) {
    // The lookup goes by object name within panel1, so a row added to kNumericInputs needs a label
    // of that name among those made above.
    ui.numbers[i] = ui.panel1->findChild<QLabel*>(kNumericInputs[i].viewerLabel);
    if (ui.numbers[i] == nullptr) {
      qFatal("viewer layout: no label %s for the stored numbers", kNumericInputs[i].viewerLabel);
    }
  }

  ui.panel2 = MakePanel(this, "Panel2", QRect(0, 222, kInnerWidth, 41));
  ui.button1 = new QPushButton("&Ende", ui.panel2);
  ui.button1->setObjectName("Button1");
  ui.button1->setGeometry(0, 0, kInnerWidth, 41);
  connect(ui.button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::setVisible(bool visible) {
  // Before Qt shows the children, so that they appear with the window.
  if (visible) EnsureBuilt();
  QDialog::setVisible(visible);
}

// No layout manages these labels, so each is sized to its text here. A null color keeps the
// palette's own text colour.
QLabel* TForm3::MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                          int pixelSize, bool bold, const QColor* color, const QString& tip) {
  const QFont font = SerifFont(pixelSize, bold);
  auto* label = MakeTextLabel(parent, name, text, QPoint(left, top), &font);
  if (color != nullptr) SetColor(label, QPalette::WindowText, *color);
  label->setToolTip(tip);
  label->adjustSize();
  return label;
}

// The size has to follow the text, or a longer value would be cut off and Centre would work with
// an old width.
void TForm3::SetValue(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

// Moves the label sideways only. In a frame 281 wide, a label 120 wide gets its left edge at (281
// - 120) / 2 = 80.
void TForm3::Centre(QLabel* label) {
  // Halving rounds toward zero, so a label wider than the window overhangs both edges.
  label->move((frameGeometry().width() - label->width()) / 2, label->y());
}

void TForm3::FormShow() {
  // Going through Ui() lets FormShow run before the window was ever shown.
  Controls& ui = Ui();
  const std::string& name = state_.ChosenProfileName;
  const QString title = "Profil \"" + QString::fromStdString(name) + '"';
  setWindowTitle(title);
  const ProfileFile file = OpenProfileFile(state_, seams_.places);
  const auto read = [&](std::string_view key, std::string_view fallback) {
    return QString::fromStdString(file.ReadValue(name, key, fallback));
  };
  for (std::size_t i = 0; i < std::size(kNumericInputs); ++i) {
    const NumericInput& row = kNumericInputs[i];
    // The stored text is shown as it was read, with the row's unit added; nothing is parsed or
    // rounded.
    SetValue(ui.numbers[i], read(row.key, row.fallback) + QLatin1String(row.viewerUnit));
  }
  SetValue(ui.label13, read(kFixedTimeKey, ""));
  SetValue(ui.label5, read(kStartTimeKey, ""));
  SetValue(ui.label14, title);
  // The default profile gets a fixed word in place of a saved date and time.
  if (name == kDefaultProfile) {
    SetValue(ui.label15, "Standard!");
  } else {
    // The current date and time serve as fallbacks for the two saved ones.
    const std::string today = TodayText(seams_.clock);
    const std::string now = NowText(seams_.clock);
    SetValue(ui.label15, read(kSavedDateKey, today) + " / " + read(kSavedTimeKey, now));
  }
  // Centring comes after the last SetValue, because it depends on the width of the final text.
  Centre(ui.label14);
  Centre(ui.label15);
}

void TForm3::Button1Click() { done(kModalCancel); }

// QDialog sends Escape and the title bar's closing here; without the override they would end with
// Qt's own Rejected.
void TForm3::reject() { done(kModalCancel); }

void TForm3::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous events come from the window system, for example on restoring a minimised window.
  // They must neither move the window nor read the profile again.
  if (event->spontaneous()) return;
  KeepOnScreen(*this);
  FormShow();
}

}  // namespace vantrosel
