#include "ui/common/system_seams.h"

#ifdef _WIN32
#include <shlobj.h>
#include <windows.h>
#endif

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <chrono>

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

std::int64_t SystemMonotonicClock::Milliseconds() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

MonotonicClock& SteadyClock() {
  // Stateless, so one shared instance is no mutable global.
  static SystemMonotonicClock clock;
  return clock;
}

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
  // Qt names the file after the document only on X11; elsewhere it proposes the bare folder,
  // into which nothing can be printed.
  if (auto* file = dialog.findChild<QLineEdit*>("filename");
      file != nullptr && !printer.docName().isEmpty() && file->text().endsWith(u'/')) {
    file->setText(file->text() + printer.docName() + ".pdf");
  }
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

#ifdef _WIN32
// The system's own answers, in wide names: the path as the system reports it (its letter case
// is the bare name's), the Windows directory where the original program's bare name lay,
// and the user's roaming application data for an installed copy.
std::filesystem::path SystemPlaces::ExecutablePath() const {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return QCoreApplication::applicationFilePath().toStdWString();
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::filesystem::path SystemPlaces::WindowsDirectory() const {
  wchar_t directory[MAX_PATH + 1] = {};
  const UINT length = ::GetWindowsDirectoryW(directory, MAX_PATH + 1);
  if (length == 0 || length > MAX_PATH) return L"C:\\WINDOWS";
  return std::wstring(directory, length);
}

std::filesystem::path SystemPlaces::BesideDirectory() const {
  std::filesystem::path userData;
  wchar_t* roaming = nullptr;
  if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming) == S_OK) {
    userData = std::filesystem::path(roaming) / L"Vantrosel";
  }
  ::CoTaskMemFree(roaming);
  return ProfileDirectory(ExecutablePath().parent_path(), userData);
}
#else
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
#endif

}  // namespace vantrosel
