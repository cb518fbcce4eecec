#include "ui/Anschau/tform3.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "profiles/profile_words.h"
#include "ui/common/clock_text.h"
#include "ui/common/modal_results.h"
#include "ui/common/numeric_inputs.h"
#include "ui/common/profile_access.h"
#include "ui/common/widget_parts.h"

namespace vantrosel {
namespace {

constexpr int kInnerWidth = 277;
constexpr int kInnerHeight = 263;

}  // namespace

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

void TForm3::EnsureBuilt() {
  if (panel1_ != nullptr) return;
  panel1_ = MakePanel(this, "Panel1", QRect(0, 0, kInnerWidth, 181));
  MakeLabel(panel1_, "Label3", "Ereignis", 92, 12, 13, true);
  MakeLabel(panel1_, "LabelZeit", "Uhrzeit", 102, 34, 12, false, nullptr, "Startzeitpunkt");
  label5_ = MakeLabel(panel1_, "Label5", "Label5", 168, 34, 13, true, &kMaroon);
  MakeLabel(panel1_, "Label10", "+", 214, 34, 12, false, nullptr, "Startzeitpunkt");
  MakeLabel(panel1_, "Label11", "Lab", 224, 34, 13, true, &kMaroon);
  MakeLabel(panel1_, "Label12", "Jetzt", 115, 53, 12, false, nullptr, "Startzeitpunkt");
  label13_ = MakeLabel(panel1_, "Label13", "Label13", 168, 53, 13, true, &kMaroon);
  MakeLabel(panel1_, "Labelwo", "von wo", 103, 72, 12, false, nullptr, "Startpunkt");
  MakeLabel(panel1_, "Label7", "Label7", 168, 71, 13, true, &kMaroon);
  MakeLabel(panel1_, "Label4", "Berechnung", 71, 104, 13, true);
  MakeLabel(panel1_, "GLabel", "Strömungsgeschw. normal", 14, 126, 12, false);
  MakeLabel(panel1_, "Label6", "Label6", 168, 126, 13, true, &kMaroon);
  MakeLabel(panel1_, "Label1", "min", 121, 144, 12, false);
  MakeLabel(panel1_, "Label8", "Label8", 168, 144, 13, true, &kMaroon);
  MakeLabel(panel1_, "Label2", "max", 120, 162, 12, false);
  MakeLabel(panel1_, "Label9", "Label9", 168, 162, 13, true, &kMaroon);

  panel3_ = MakePanel(this, "Panel3", QRect(0, 181, kInnerWidth, 41));
  label14_ = MakeLabel(panel3_, "Label14", "Label14", 96, 2, 16, true, &kBlue);
  label15_ = MakeLabel(panel3_, "Label15", "Label15", 96, 18, 16, true, &kBlue);

  panel2_ = MakePanel(this, "Panel2", QRect(0, 222, kInnerWidth, 41));
  button1_ = new QPushButton("&Ende", panel2_);
  button1_->setObjectName("Button1");
  button1_->setGeometry(0, 0, kInnerWidth, 41);
  connect(button1_, &QPushButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::setVisible(bool visible) {
  // Before Qt shows the children, so that they appear with the window.
  if (visible) EnsureBuilt();
  QDialog::setVisible(visible);
}

QLabel* TForm3::MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                          int pixelSize, bool bold, const QColor* color, const QString& tip) {
  const QFont font = SerifFont(pixelSize, bold);
  auto* label = MakeTextLabel(parent, name, text, QPoint(left, top), &font);
  if (color != nullptr) SetColor(label, QPalette::WindowText, *color);
  label->setToolTip(tip);
  label->adjustSize();
  return label;
}

void TForm3::SetValue(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

void TForm3::Centre(QLabel* label) {
  // Halving rounds toward zero, so a label wider than the window overhangs both edges.
  label->move((frameGeometry().width() - label->width()) / 2, label->y());
}

void TForm3::FormShow() {
  EnsureBuilt();
  const std::string& name = state_.ChosenProfileName;
  const QString title = "Profil \"" + QString::fromStdString(name) + '"';
  setWindowTitle(title);
  const ProfileFile file = OpenProfileFile(state_, seams_.places);
  const auto read = [&](const char* key, std::string_view fallback) {
    return QString::fromStdString(file.ReadValue(name, key, fallback));
  };
  for (const NumericInput& row : kNumericInputs) {
    SetValue(panel1_->findChild<QLabel*>(row.viewerLabel),
             read(row.key, row.fallback) + QLatin1String(row.viewerUnit));
  }
  SetValue(label13_, read("Vorgabezeit", ""));
  SetValue(label5_, read("Von Zeit", ""));
  SetValue(label14_, title);
  if (name == kDefaultProfile) {
    SetValue(label15_, "Standard!");
  } else {
    const std::string today = TodayText(seams_.clock);
    const std::string now = NowText(seams_.clock);
    SetValue(label15_, read("Datum", today) + " / " + read("Zeit", now));
  }
  Centre(label14_);
  Centre(label15_);
}

void TForm3::Button1Click() { done(kModalCancel); }

void TForm3::reject() { done(kModalCancel); }

void TForm3::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

}  // namespace vantrosel
