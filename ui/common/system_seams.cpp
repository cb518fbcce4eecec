#include "ui/common/system_seams.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

#include "ui/common/install_location.h"
#include "ui/common/window_printing.h"

namespace vantrosel {
namespace {

// A message box that places itself in the middle of the screen, whatever window is active.
class CentredMessageBox final : public QMessageBox {
 public:
  CentredMessageBox(QMessageBox::Icon icon, const QString& text) : QMessageBox(ParentWindow()) {
    setObjectName("MessageBox");
    setIcon(icon);
    setWindowTitle(MessageBoxTitle());
    setText(text);
    setTextFormat(Qt::PlainText);  // names typed by users are never markup
    setWindowModality(Qt::ApplicationModal);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // settles the box's final size
    QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
  }

 private:
  // The box stays above the window it interrupts; its place is the screen's centre anyway.
  static QWidget* ParentWindow() { return QApplication::activeWindow(); }
};

// A box with the one button "&OK", which Enter and Escape press too.
void ShowWithOk(QMessageBox::Icon icon, const QString& text) {
  CentredMessageBox box(icon, text);
  QPushButton* ok = box.addButton("&OK", QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

constexpr const char* kPrintHelp =
    "Gedruckt wird das Fenster auf einer Seite, oben links und so groß, wie es auf dem "
    "Bildschirm ist. Wählen Sie den Drucker und bestätigen Sie mit „Drucken“; "
    "„Abbrechen“ druckt nichts.";

}  // namespace

QString MessageBoxTitle() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

QDateTime SystemClock::Now() const { return QDateTime::currentDateTime(); }

void SystemMessages::Inform(const QString& text) { ShowWithOk(QMessageBox::NoIcon, text); }

bool SystemMessages::Confirm(const QString& text) {
  CentredMessageBox box(QMessageBox::NoIcon, text);
  QPushButton* ok = box.addButton("&OK", QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton("&Abbrechen", QMessageBox::RejectRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == ok;
}

void SystemMessages::Error(const QString& text) { ShowWithOk(QMessageBox::Critical, text); }

bool SystemPrinting::Ask(QPrinter& printer, QWidget* parent) {
  printer.setCopyCount(1);
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName("PrintDialog1");
  // Qt's dialog brings no help of its own; its button row gets a Help button that says what
  // is printed, and the dialog stays open behind the answer.
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
    buttons->addButton(QDialogButtonBox::Help);
    QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog,
                     [] { ShowWithOk(QMessageBox::NoIcon, QString::fromUtf8(kPrintHelp)); });
  }
  return dialog.exec() == QDialog::Accepted;
}

bool SystemPrinting::Print(QPrinter& printer, QWidget& clientArea) {
  return PrintClientArea(printer, clientArea);
}

std::filesystem::path SystemPlaces::ExecutablePath() const {
  return QCoreApplication::applicationFilePath().toStdString();
}

std::filesystem::path SystemPlaces::WindowsDirectory() const {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
}

std::filesystem::path SystemPlaces::BesideDirectory() const {
  return ProfileDirectory(
      QCoreApplication::applicationDirPath().toStdString(),
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
}

}  // namespace vantrosel
